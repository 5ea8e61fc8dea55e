#pragma once

#include <array>
#include <cstdint>

namespace tz {

// A 32 x 32 monochrome pointer: a mask of the pixels shown and, among them, those in black
// (the rest are white); row y is one word, x = 0 in its highest bit.
struct FiguraCursor {
    static constexpr int Lado = 32;
    std::array<uint32_t, Lado> Mascara{};
    std::array<uint32_t, Lado> Preto{};
    int32_t HotX = 0;
    int32_t HotY = 0;

    bool Opaco(int x, int y) const { return (Mascara[y] >> (31 - x)) & 1u; }
    bool Branco(int x, int y) const { return Opaco(x, y) && !((Preto[y] >> (31 - x)) & 1u); }

    // The title program's four pointers (crProibido, crDireita, crEsquerda, crEmFrente): a
    // black disc with a white rim and a white arrow whose tip is the hot spot. False, with
    // `figura` untouched, for any other id.
    static bool Desenha(int16_t id, FiguraCursor& figura);
};

}  // namespace tz
