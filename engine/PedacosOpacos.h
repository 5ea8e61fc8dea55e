#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "MemoriaAlinhada.h"

namespace tz {

// A picture laid out for fast keyed drawing: the pieces of its rows, Largura pixels each,
// that hold a pixel not of the key colour, their pixels one after another, each with its
// place in a destination whose rows are LinhaDestino bytes apart. A row is cut into pieces
// from its start; when its width is no multiple of the piece, its last piece ends at the
// row's end and overlaps the one before (drawing a piece twice changes nothing). Drawing it
// reads only the pieces, in one stream, and touches only the destination's pieces: on a
// picture that is largely key, far fewer bytes than the picture, and no branch per run of
// pixels.
struct PedacosOpacos {
    static constexpr int32_t Largura = 32;

    uint8_t Chave = 0;
    uint32_t LinhaDestino = 0;
    // Per piece: row * LinhaDestino + first column.
    std::vector<uint32_t> Destinos;
    // Per row, and once more past the last: the index of the row's first piece.
    std::vector<uint32_t> InicioLinha;
    // The pieces' pixels, Largura bytes each, in the order of Destinos.
    BytesAlinhados Pixels;

    // Builds the layout of a w x h picture with rows `linha` bytes apart for Chave and
    // LinhaDestino. False, and nothing kept, where it does not apply (see TzBMP::Pedacos).
    bool Monta(const uint8_t* bits, size_t linha, int32_t w, int32_t h);
};

}  // namespace tz
