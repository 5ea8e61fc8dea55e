/*
 * Turns what the recording forms were given into a path, checks names and paths for forbidden
 * characters, and offers a wait that keeps the host's messages flowing.
 */
#include "title/context/DialogosGravacao.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "base/HostPalco.h"
#include "base/Relogio.h"

namespace tz {

namespace {

std::string Maiusculas(std::string s) {
    // The lambda takes unsigned char because toupper is undefined for the negative values a plain
    // char can hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool SemNenhum(const std::string& texto, std::string_view proibidos) {
    return texto.find_first_of(proibidos) == std::string::npos;
}

}  // namespace

std::string ParteNome(const std::string& caminho) {
    const size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

std::string NomeArquivo(const std::string& pasta, const std::string& nome) {
    std::string caminho = pasta + "/" + nome;
    // Each search starts over after one erased separator, so longer runs shrink too: "a///b"
    // becomes "a//b", then "a/b".
    for (size_t p; (p = caminho.find("//")) != std::string::npos;) caminho.erase(p, 1);
    if (!ParteNome(caminho).empty() && Maiusculas(caminho).find(".WAV") == std::string::npos)
        caminho += ".wav";
    return caminho;
}

bool NomeValido(const std::string& nome) {
    return SemNenhum(nome, "\\/:*?\"<>|'");
}

bool CaminhoValido(const std::string& caminho) {
    return SemNenhum(caminho, "\\*?\"<>|'");
}

void AguardaMensagens(Relogio& relogio, HostPalco& host, uint32_t ms) {
    const uint32_t inicio = relogio.Tique();
    for (;;) {
        host.ProcessaMensagens();
        // Read after the messages are handled, so time spent in their handlers counts towards the
        // wait.
        if (relogio.Tique() - inicio > ms) return;
        relogio.Dorme(1);
    }
}

}  // namespace tz
