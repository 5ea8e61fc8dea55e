#pragma once

#include <algorithm>
#include <cstdint>

namespace tz {

// The part of a W x H block copy that lies both inside the destination and inside the source.
// A block that starts left of or above either picture loses the overhanging columns or rows
// and the other start moves by the same amount.
struct Recorte {
    int32_t X = 0, Y = 0;  // destination start
    int32_t OrigemX = 0, OrigemY = 0;
    int32_t W = 0, H = 0;

    bool Vazio() const { return W <= 0 || H <= 0; }

    static Recorte Calcula(int64_t x, int64_t y, int64_t w, int64_t h, int64_t larguraDestino,
                           int64_t alturaDestino, int64_t origemX, int64_t origemY,
                           int64_t larguraOrigem, int64_t alturaOrigem) {
        const int64_t cortaX = std::max<int64_t>({0, -x, -origemX});
        const int64_t cortaY = std::max<int64_t>({0, -y, -origemY});
        x += cortaX;
        origemX += cortaX;
        w -= cortaX;
        y += cortaY;
        origemY += cortaY;
        h -= cortaY;
        w = std::min({w, larguraDestino - x, larguraOrigem - origemX});
        h = std::min({h, alturaDestino - y, alturaOrigem - origemY});
        Recorte r;
        if (w <= 0 || h <= 0) return r;
        r.X = static_cast<int32_t>(x);
        r.Y = static_cast<int32_t>(y);
        r.OrigemX = static_cast<int32_t>(origemX);
        r.OrigemY = static_cast<int32_t>(origemY);
        r.W = static_cast<int32_t>(w);
        r.H = static_cast<int32_t>(h);
        return r;
    }
};

}  // namespace tz
