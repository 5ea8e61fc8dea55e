/*
 * Turns a name as the programs write it into a path by first swapping the separators and then
 * looking the components up, either in the mounted image that holds the name or in the machine's
 * folders. ResolvePrograma runs that lookup up to twice, testing each result for existence.
 * Nothing is kept between calls.
 */
#include "platform/CaminhoDisco.h"

#include <algorithm>

#include "base/DiscoArquivos.h"

namespace tz {

std::string CaminhoDisco::Barras(const std::string& caminho) {
    std::string r = caminho;
    std::replace(r.begin(), r.end(), '\\', '/');
    return r;
}

bool CaminhoDisco::MesmoNome(const std::string& a, const std::string& b) {
    return DobraNome(a) == DobraNome(b);
}

std::string CaminhoDisco::Resolve(const std::string& caminho) {
    const std::string barras = Barras(caminho);
    if (barras.empty()) return barras;
    std::string r;
    if (auto m = MontagensDisco::Acha(barras)) {
        // Inside a mounted disc image its own lookup finds the names.
        r = m->Raiz;
        const std::string dentro = m->Disco->Procura(m->Relativo);
        if (!dentro.empty()) r += "/" + dentro;
    } else {
        const bool absoluto = barras.front() == '/';
        r = (absoluto ? "/" : "") + DiscoPasta(absoluto ? "/" : "").Procura(barras);
    }
    // A trailing separator names a folder: keep it, DiretorioPrograma-style names rely on it.
    if (barras.back() == '/' && (r.empty() || r.back() != '/')) r += '/';
    return r;
}

std::string CaminhoDisco::ResolvePrograma(const std::string& caminho) {
    const std::string r = Resolve(caminho);
    if (TipoArquivoDisco(r) != TipoEntrada::Nenhuma) return r;
    const std::string barras = Barras(caminho);
    // The length test keeps a bare ".exe" from being cut to an empty name; "Jogo1\balunze.exe" is
    // retried as "Jogo1/balunze".
    if (barras.size() > 4 && DobraNome(barras.substr(barras.size() - 4)) == ".exe") {
        const std::string sem = Resolve(barras.substr(0, barras.size() - 4));
        if (TipoArquivoDisco(sem) != TipoEntrada::Nenhuma) return sem;
    }
    // Neither form exists: the path keeps its extension.
    return r;
}

}  // namespace tz
