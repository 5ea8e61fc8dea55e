#pragma once

#include <cstdint>

#include "base/Geometria.h"

namespace tz {

// The window a film is drawn into: a rectangle laid over part of the stage, hidden until a
// film plays. Its place is kept from the stage's top-left corner; the window receives it in
// its own coordinates. The video device draws the picture scaled to its display rectangle,
// which is given relative to the panel.
struct TPainelVideo {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Visible = false;
    // The colour behind the picture, 0xRRGGBB.
    uint32_t Cor = 0x000000;
    Retangulo RetanguloExibicao;

    void SetBounds(int32_t left, int32_t top, int32_t largura, int32_t altura) {
        Left = left;
        Top = top;
        Width = largura;
        Height = altura;
    }
    Retangulo Area() const { return {Left, Top, Width, Height}; }
};

}  // namespace tz
