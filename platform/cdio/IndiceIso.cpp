#include "platform/cdio/IndiceIso.h"

#include <algorithm>

namespace tz {

bool IndiceIso::PastaCabe(uint32_t setor, uint32_t tamanho, uint32_t setores) {
    const uint64_t fim = uint64_t(setor) + (uint64_t(tamanho) + 2047) / 2048;
    return tamanho > 0 && tamanho <= TamanhoMaximoPasta && fim <= setores;
}

bool IndiceIso::Le(LeDiretorio le, uint32_t setores) {
    std::lock_guard<std::mutex> t(trava_);
    le_ = std::move(le);
    setores_ = setores;
    pastas_.clear();
    total_ = 0;
    rockRidge_ = false;
    Pasta& raiz = pastas_[""];
    raiz.CaminhoIso = "/";
    return Garante("") != nullptr && pastas_[""].Lida;
}

IndiceIso::Pasta* IndiceIso::Garante(const std::string& nome) {
    const auto it = pastas_.find(nome);
    if (it == pastas_.end()) return nullptr;
    Pasta& p = it->second;
    if (p.Lida) return &p;
    p.Lida = true;
    std::vector<Registro> registros;
    if (p.Profundidade > ProfundidadeMaxima || !le_(p.CaminhoIso, registros)) {
        // A folder that cannot be read is empty; the root unread is no disc.
        if (nome.empty()) p.Lida = false;
        return nome.empty() ? nullptr : &p;
    }
    for (const Registro& r : registros) {
        if (total_ >= EntradasMaximas) break;
        if (r.Nome.empty() || r.Nome == "." || r.Nome == ".." ||
            r.Nome.find('/') != std::string::npos || r.Nome.find('\0') != std::string::npos)
            continue;
        rockRidge_ = rockRidge_ || r.RockRidge;
        const std::string proprio = r.RockRidge ? r.Nome : NomeSemVersao(r.Nome);
        // A second record of one name (a multi-extent file, a damaged directory) adds nothing.
        if (p.Entradas.count(proprio) != 0) continue;
        // A folder that lies outside the disc or claims more than any real one is left out:
        // libiso9660 would allocate what it claims.
        if (r.Pasta && !PastaCabe(r.Setor, r.Tamanho, setores_)) continue;
        const TipoEntrada tipo = r.Pasta ? TipoEntrada::Pasta : TipoEntrada::Arquivo;
        p.Entradas[proprio] = {tipo, r.Setor, r.Tamanho};
        p.PorDobrado.emplace(DobraNome(proprio), proprio);
        p.PorCortado.emplace(NomeCortado83(proprio), proprio);
        p.NomeIso[proprio] = r.Nome;
        p.Lista.push_back({proprio, tipo});
        ++total_;
    }
    // The subfolders, known now, are read when asked for.
    const std::string caminhoIso = p.CaminhoIso;
    const int profundidade = p.Profundidade;
    std::vector<std::pair<std::string, Entrada>> filhas;
    for (const auto& [n, e] : p.Entradas)
        if (e.Tipo == TipoEntrada::Pasta) filhas.emplace_back(n, e);
    std::map<std::string, std::string> nomesIso = p.NomeIso;
    for (const auto& [n, e] : filhas) {
        Pasta& f = pastas_[nome.empty() ? n : nome + "/" + n];
        f.CaminhoIso = caminhoIso + nomesIso[n] + "/";
        f.Setor = e.Setor;
        f.Tamanho = e.Tamanho;
        f.Profundidade = profundidade + 1;
    }
    return &pastas_.find(nome)->second;
}

std::optional<std::string> IndiceIso::GrafiaSemTrava(const std::string& nome) {
    std::string atual;
    for (const std::string& parte : ComponentesNome(nome)) {
        Pasta* p = Garante(atual);
        if (p == nullptr) return std::nullopt;
        std::string achado;
        if (p->Entradas.count(parte) != 0) {
            achado = parte;
        } else if (const auto d = p->PorDobrado.find(DobraNome(parte)); d != p->PorDobrado.end()) {
            achado = d->second;
        } else if (const auto c = p->PorCortado.find(NomeCortado83(parte));
                   cortados_ && c != p->PorCortado.end()) {
            achado = c->second;
        } else {
            return std::nullopt;
        }
        atual += (atual.empty() ? "" : "/") + achado;
    }
    return atual;
}

std::optional<std::string> IndiceIso::Grafia(const std::string& nome) {
    std::lock_guard<std::mutex> t(trava_);
    return GrafiaSemTrava(nome);
}

std::optional<IndiceIso::Entrada> IndiceIso::Acha(const std::string& nome) {
    std::lock_guard<std::mutex> t(trava_);
    const auto g = GrafiaSemTrava(nome);
    if (!g) return std::nullopt;
    if (g->empty()) return Entrada{TipoEntrada::Pasta, 0, 0};
    const size_t barra = g->rfind('/');
    const std::string pasta = barra == std::string::npos ? "" : g->substr(0, barra);
    const std::string proprio = barra == std::string::npos ? *g : g->substr(barra + 1);
    return pastas_.find(pasta)->second.Entradas.find(proprio)->second;
}

std::vector<EntradaDisco> IndiceIso::Lista(const std::string& pasta) {
    std::lock_guard<std::mutex> t(trava_);
    const auto g = GrafiaSemTrava(pasta);
    if (!g) return {};
    Pasta* p = Garante(*g);
    return p == nullptr ? std::vector<EntradaDisco>{} : p->Lista;
}

bool IndiceIso::TemRockRidge() {
    std::lock_guard<std::mutex> t(trava_);
    return rockRidge_;
}

}  // namespace tz
