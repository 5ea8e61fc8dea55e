#include "FiguraCursor.h"

#include <cmath>

#include "base/HostPalco.h"

namespace tz {

namespace {

// The disc fills the 24 x 24 corner at the top left, so that the hot spots of the arrows
// (the top, right and left of the disc) fall on its rim.
constexpr double Centro = 11.5;
constexpr double Raio = 12.0;
constexpr double RaioInterno = 9.9;

// Whether the pixel centre lies on an arrow pointing along (dx, dy) from the disc's centre.
bool NaSeta(double rx, double ry, double dx, double dy) {
    const double u = rx * dx + ry * dy;   // towards the tip
    const double v = -rx * dy + ry * dx;  // across
    if (u >= 1.0 && u <= 9.5) return std::abs(v) <= (9.5 - u) * 7.0 / 8.5;
    return u >= -8.0 && u < 1.0 && std::abs(v) <= 2.5;
}

}  // namespace

bool FiguraCursor::Desenha(int16_t id, FiguraCursor& figura) {
    double dx = 0, dy = 0;
    FiguraCursor f;
    switch (id) {
        case cursores::crProibido:
        case cursores::crEmFrente:
            dx = 0, dy = -1, f.HotX = 11, f.HotY = 0;
            break;
        case cursores::crDireita:
            dx = 1, dy = 0, f.HotX = 23, f.HotY = 11;
            break;
        case cursores::crEsquerda:
            dx = -1, dy = 0, f.HotX = 0, f.HotY = 12;
            break;
        default:
            return false;
    }
    const bool barra = id == cursores::crProibido;
    for (int y = 0; y < Lado; ++y) {
        for (int x = 0; x < Lado; ++x) {
            const double rx = x + 0.5 - Centro;
            const double ry = y + 0.5 - Centro;
            const double d = std::hypot(rx, ry);
            if (d > Raio) continue;
            bool branco = d > RaioInterno || NaSeta(rx, ry, dx, dy);
            if (barra && d <= RaioInterno && std::abs(rx) <= 9.0) {
                // The no-entry bar lies across the arrow, cut out of it by a black outline.
                const double a = std::abs(ry - 2.0);
                if (a <= 2.0)
                    branco = true;
                else if (a <= 3.0)
                    branco = false;
            }
            const uint32_t bit = 1u << (31 - x);
            f.Mascara[y] |= bit;
            if (!branco) f.Preto[y] |= bit;
        }
    }
    figura = f;
    return true;
}

}  // namespace tz
