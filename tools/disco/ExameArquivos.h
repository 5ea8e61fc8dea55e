#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tz::disco {

// Checks of the disc's formats beyond what the engine's loaders look at. Each takes the whole
// file in memory and returns an empty text when the file is sound, or says what is wrong.

// A bitmap the engine can show: 8 bits per pixel, uncompressed, stored bottom-up, with all of
// its pixel rows present.
struct InfoBmp {
    int32_t Largura = 0, Altura = 0;
    uint32_t Cores = 0;
};
std::string ExaminaBmp(const uint8_t* dados, size_t tamanho, InfoBmp& info);

// A movie whose records all lie whole inside the file, in frame order and below the frame
// count (a record out of order or past the count would never be shown).
struct InfoZmv {
    struct Registro {
        uint32_t Quadro = 0;
        uint16_t Areas = 0;
        uint32_t Bytes = 0;
        bool Mostrado = true;  // the player reaches it
    };
    uint32_t Largura = 0, Altura = 0, NumQuadros = 0;
    uint16_t Cores = 0;
    std::vector<Registro> Registros;
};
std::string ExaminaZmv(const uint8_t* dados, size_t tamanho, InfoZmv& info);
// The same movie as the player takes it, for a tool that shows what the player shows: only what
// the player refuses to open is an error; whatever it plays past (no palette, records it never
// reaches, a cut last record, pixels that run out) is one line of `avisos` each.
std::string ExaminaZmvComoTocador(const uint8_t* dados, size_t tamanho, InfoZmv& info,
                                  std::vector<std::string>& avisos);

// A PNG picture whose chunks all lie whole inside the file, from its header to its end.
struct InfoPng {
    uint32_t Largura = 0, Altura = 0;
};
std::string ExaminaPng(const uint8_t* dados, size_t tamanho, InfoPng& info);

}  // namespace tz::disco
