/*
 * Walks a disc's directory tree once, through a callback that reads one directory, and answers
 * name lookups from memory afterwards. Le empties the index and starts the recursion in LePasta,
 * which files each entry under its full name relative to the root ("" is the root itself). Two
 * more maps lead from folded and from cut names back to that spelling; Grafia tries them in turn,
 * and Acha relies on it.
 */
#include "platform/cdio/IndiceIso.h"

#include <algorithm>

namespace tz {

std::string IndiceIso::CortaVersao(const std::string& nome) {
    std::string r = nome;
    const size_t ponto = r.rfind(';');
    if (ponto != std::string::npos &&
        std::all_of(r.begin() + static_cast<std::ptrdiff_t>(ponto) + 1, r.end(),
                    [](unsigned char c) { return c >= '0' && c <= '9'; }))
        r.resize(ponto);
    if (r.size() > 1 && r.back() == '.') r.pop_back();
    return r;
}

// Cuts each component by itself: "LongFileName.jpeg" becomes "LongFile.jpe" before folding.
std::string IndiceIso::Corta83(const std::string& nome) {
    std::string r;
    for (const std::string& parte : ComponentesNome(nome)) {
        const size_t ponto = parte.rfind('.');
        std::string base = parte.substr(0, ponto);
        std::string ext = ponto == std::string::npos ? "" : parte.substr(ponto + 1);
        if (base.size() > 8) base.resize(8);
        if (ext.size() > 3) ext.resize(3);
        r += (r.empty() ? "" : "/") + base + (ext.empty() ? "" : "." + ext);
    }
    return DobraNome(r);
}

bool IndiceIso::PastaCabe(uint32_t setor, uint32_t tamanho, uint32_t setores) {
    // Summed in 64 bits so that a huge sector cannot wrap round. A started sector counts whole:
    // 2049 bytes at sector 20 end at 22.
    const uint64_t fim = uint64_t(setor) + (uint64_t(tamanho) + 2047) / 2048;
    return tamanho > 0 && tamanho <= TamanhoMaximoPasta && fim <= setores;
}

bool IndiceIso::Le(const LeDiretorio& le, uint32_t setores) {
    setores_ = setores;
    entradas_.clear();
    porDobrado_.clear();
    porCortado_.clear();
    pastas_.clear();
    visitadas_.clear();
    rockRidge_ = false;
    std::vector<Registro> raiz;
    if (!le("/", raiz)) return false;
    entradas_[""] = {TipoEntrada::Pasta, 0, 0};
    LePasta(le, "/", "", 0);
    return true;
}

void IndiceIso::LePasta(const LeDiretorio& le, const std::string& caminhoIso,
                        const std::string& nome, int profundidade) {
    std::vector<Registro> registros;
    if (profundidade > ProfundidadeMaxima || !le(caminhoIso, registros)) return;
    // A std::map reference stays valid while the recursion below adds other folders.
    std::vector<EntradaDisco>& lista = pastas_[nome];
    for (const Registro& r : registros) {
        if (entradas_.size() >= EntradasMaximas) return;
        if (r.Nome.empty() || r.Nome == "." || r.Nome == ".." ||
            r.Nome.find('/') != std::string::npos || r.Nome.find('\0') != std::string::npos)
            continue;
        rockRidge_ = rockRidge_ || r.RockRidge;
        const std::string proprio = r.RockRidge ? r.Nome : CortaVersao(r.Nome);
        const std::string completo = nome.empty() ? proprio : nome + "/" + proprio;
        // A second record of one name (a multi-extent file, a damaged directory) adds nothing.
        if (entradas_.count(completo) != 0) continue;
        const TipoEntrada tipo = r.Pasta ? TipoEntrada::Pasta : TipoEntrada::Arquivo;
        entradas_[completo] = {tipo, r.Setor, r.Tamanho};
        // emplace keeps the first owner, so of two names that fold or cut alike the earlier record
        // wins.
        porDobrado_.emplace(DobraNome(completo), completo);
        porCortado_.emplace(Corta83(completo), completo);
        lista.push_back({proprio, tipo});
        if (!r.Pasta) continue;
        // A directory that points back at one being read would loop for ever.
        if (!PastaCabe(r.Setor, r.Tamanho, setores_) || !visitadas_.insert(r.Setor).second)
            continue;
        // The callback needs the name as the record gave it, version included; the index goes by
        // the trimmed one.
        LePasta(le, caminhoIso + r.Nome + "/", completo, profundidade + 1);
    }
}

// The pointer leads into the maps, so it holds only until the next Le.
const std::string* IndiceIso::Grafia(const std::string& nome) const {
    const auto e = entradas_.find(nome);
    if (e != entradas_.end()) return &e->first;
    const auto d = porDobrado_.find(DobraNome(nome));
    if (d != porDobrado_.end()) return &d->second;
    if (!cortados_) return nullptr;
    const auto c = porCortado_.find(Corta83(nome));
    return c == porCortado_.end() ? nullptr : &c->second;
}

const IndiceIso::Entrada* IndiceIso::Acha(const std::string& nome) const {
    const std::string* n = Grafia(nome);
    // This find cannot miss: LePasta adds to the other maps only names already in entradas_.
    return n == nullptr ? nullptr : &entradas_.find(*n)->second;
}

// Takes the folder exactly as the index spells it, without folding; an unknown or unread one gives
// an empty list.
std::vector<EntradaDisco> IndiceIso::Lista(const std::string& pasta) const {
    const auto p = pastas_.find(pasta);
    return p == pastas_.end() ? std::vector<EntradaDisco>{} : p->second;
}

}  // namespace tz
