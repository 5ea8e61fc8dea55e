#pragma once

#include <cstdint>

namespace tz {

// A rectangle as left, top, width and height: the stage's marked areas, an object's last area,
// the bands a window's changed rectangles are swept into.
struct Retangulo {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    bool Vazio() const { return Width <= 0 || Height <= 0; }
    friend bool operator==(const Retangulo&, const Retangulo&) = default;
};

struct Ponto {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const Ponto&, const Ponto&) = default;
};

}  // namespace tz
