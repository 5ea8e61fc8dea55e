// The disc checker's own readings of wave, bitmap, movie and PNG files from untrusted bytes, and
// the format tool's reading of movies as the player takes them: each must answer (sound or a
// reason) without reading past the bytes it was given.
#include <cstddef>
#include <cstdint>

#include "tools/disco/ExameArquivos.h"
#include "tools/disco/Wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    tz::disco::InfoWave wave;
    tz::disco::LeWave(dados, tamanho, wave);
    tz::disco::InfoBmp bmp;
    tz::disco::ExaminaBmp(dados, tamanho, bmp);
    tz::disco::InfoZmv zmv;
    tz::disco::ExaminaZmv(dados, tamanho, zmv);
    tz::disco::InfoPng png;
    tz::disco::ExaminaPng(dados, tamanho, png);
    std::vector<std::string> avisos;
    tz::disco::ExaminaZmvComoTocador(dados, tamanho, zmv, avisos);
    return 0;
}
