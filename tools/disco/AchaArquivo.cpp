/*
 * Resolves a disc-style name to a real path by walking down from the root one component at a time.
 * AchaArquivo splits the name and Componente matches each part in the folder reached so far, so a
 * miss at any level ends the search with nullopt. The directory calls report through error codes.
 */
#include "tools/disco/AchaArquivo.h"

#include <algorithm>
#include <vector>

namespace tz::disco {

namespace {

std::string Minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The entry of a folder whose name equals `nome` without regard to case; the exact name wins,
// then the first in name order, so the answer never depends on the order the folder lists.
std::optional<std::filesystem::path> Componente(const std::filesystem::path& pasta,
                                                const std::string& nome) {
    std::error_code erro;
    if (std::filesystem::exists(pasta / nome, erro)) return pasta / nome;
    std::vector<std::string> achados;
    const std::string procurado = Minusculas(nome);
    // A folder that cannot be opened gives the end iterator, so nothing is gathered and the answer
    // is nullopt.
    for (std::filesystem::directory_iterator it(pasta, erro), fim; !erro && it != fim;
         it.increment(erro)) {
        const std::string n = it->path().filename().string();
        if (Minusculas(n) == procurado) achados.push_back(n);
    }
    if (achados.empty()) return std::nullopt;
    return pasta / *std::min_element(achados.begin(), achados.end());
}

}  // namespace

std::optional<std::filesystem::path> AchaArquivo(const std::filesystem::path& raiz,
                                                 const std::string& nome) {
    std::vector<std::string> partes;
    std::string parte;
    for (char c : nome) {
        // Empty parts are dropped: "/ge//a.wav" gives "ge" and "a.wav", still looked up under the
        // root.
        if (c == '\\' || c == '/') {
            if (!parte.empty()) partes.push_back(parte);
            parte.clear();
        } else {
            parte += c;
        }
    }
    if (!parte.empty()) partes.push_back(parte);
    if (partes.empty()) return std::nullopt;
    std::filesystem::path atual = raiz;
    for (size_t i = 0; i < partes.size(); ++i) {
        auto achado = Componente(atual, partes[i]);
        const bool ultimo = i + 1 == partes.size();
        // Only the last part gets a second try: "JOGO.EXE" is looked up whole, then as "JOGO". The
        // length test keeps a bare ".exe" from becoming an empty name.
        if (!achado && ultimo && partes[i].size() > 4 &&
            Minusculas(partes[i].substr(partes[i].size() - 4)) == ".exe")
            achado = Componente(atual, partes[i].substr(0, partes[i].size() - 4));
        if (!achado) return std::nullopt;
        atual = *achado;
    }
    std::error_code erro;
    if (!std::filesystem::is_regular_file(atual, erro)) return std::nullopt;
    return atual;
}

}  // namespace tz::disco
