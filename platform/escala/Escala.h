#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Geometria.h"

namespace tz::escala {

// The pixels a window shows, 0xAARRGGBB with the alpha at 0xFF (what Qt calls QRgb).
using Pixel = uint32_t;
constexpr Pixel Preto = 0xFF000000u;

inline int64_t DivideAbaixo(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline int64_t DivideAcima(int64_t a, int64_t b) {
    return -DivideAbaixo(-a, b);
}

// n pixels from s to d, which do not overlap.
void CopiaPixels(Pixel* __restrict d, const Pixel* __restrict s, size_t n);

// n indices to pixels through the table `cores` (256 entries), in the widest registers the
// processor has.
void ConverteIndices(Pixel* __restrict d, const uint8_t* __restrict s, int32_t n,
                     const Pixel* __restrict cores);

// Window columns [i0, i1) of one row of an enlarged or reduced picture from one row of the
// picture it shows: window column i shows s[mapa[i] + deslocamento] (the map gives the logical
// column, the offset turns it into the row's) and is written to d[i - i0]. With a whole factor
// k the columns from `inicioBloco` on come in blocks of k that show one pixel each, written
// with wide stores; k = 0 is a fraction, and the map alone is followed. With `d2` (the next
// window row, which shows the same picture row; only at k = 2) the same pixels go there too.
// The row is made of indices into `cores`, or of pixels already.
void LinhaAmpliada(Pixel* __restrict d, Pixel* __restrict d2, const uint8_t* __restrict s,
                   const int32_t* mapa, int32_t i0, int32_t i1, int32_t deslocamento, int32_t k,
                   int32_t inicioBloco, const Pixel* __restrict cores);
void LinhaAmpliada(Pixel* __restrict d, Pixel* __restrict d2, const Pixel* __restrict s,
                   const int32_t* mapa, int32_t i0, int32_t i1, int32_t deslocamento, int32_t k,
                   int32_t inicioBloco);

// Rectangles, which may overlap, as the bands of their union: between two consecutive top or
// bottom edges, the spans the rectangles crossing the band give, left to right; a band with
// the same spans as the one right above it extends that one. The rectangles come back sorted
// by their top edges. Empty rectangles count for nothing.
std::vector<Retangulo> UneRetangulos(std::vector<Retangulo>& retangulos);

}  // namespace tz::escala
