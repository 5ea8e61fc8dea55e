/*
 * Pulls the track file names out of a CUE sheet's text in one forward pass. Each line is isolated
 * first, so that a damaged one cannot spill into the next.
 */
#include "platform/cdio/FolhaCue.h"

#include <cctype>

namespace tz {

namespace {

bool Espaco(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<std::string> ArquivosDaFolha(const std::string& folha) {
    std::vector<std::string> nomes;
    const size_t fim = folha.size() < FolhaMaxima ? folha.size() : FolhaMaxima;
    size_t i = 0;
    while (i < fim && nomes.size() < FaixasMaximas) {
        size_t linhaFim = i;
        while (linhaFim < fim && folha[linhaFim] != '\n' && folha[linhaFim] != '\r') ++linhaFim;
        size_t p = i;
        while (p < linhaFim && Espaco(folha[p])) ++p;
        const char* palavra = "FILE";
        size_t k = 0;
        while (k < 4 && p + k < linhaFim &&
               std::toupper(static_cast<unsigned char>(folha[p + k])) == palavra[k])
            ++k;
        // The blank after the keyword is required: "FILENAME x" is no FILE line.
        if (k == 4 && p + 4 < linhaFim && Espaco(folha[p + 4])) {
            p += 4;
            while (p < linhaFim && Espaco(folha[p])) ++p;
            std::string nome;
            if (p < linhaFim && folha[p] == '"') {
                // A closing quote beyond this line does not count; the name then stays empty and
                // is dropped below.
                const size_t aspas = folha.find('"', p + 1);
                if (aspas != std::string::npos && aspas < linhaFim)
                    nome = folha.substr(p + 1, aspas - p - 1);
            } else {
                size_t q = p;
                while (q < linhaFim && !Espaco(folha[q])) ++q;
                nome = folha.substr(p, q - p);
            }
            if (!nome.empty() && nome.find('\0') == std::string::npos) nomes.push_back(nome);
        }
        // With CR LF endings this stops on the LF, which reads as an empty line and yields
        // nothing.
        i = linhaFim + 1;
    }
    return nomes;
}

}  // namespace tz
