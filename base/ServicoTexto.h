#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Fonte.h"
#include "base/HostPalco.h"

namespace tz {

// A line of text as a mask: Largura x Altura bytes, row by row, 255 where a glyph covers the
// pixel and 0 elsewhere (no shades: text on an 8-bit surface is not smoothed).
struct MascaraTexto {
    int32_t Largura = 0;
    int32_t Altura = 0;
    std::vector<uint8_t> Cobertura;
    bool Coberto(int32_t x, int32_t y) const {
        return Cobertura[static_cast<size_t>(y) * static_cast<size_t>(Largura) +
                         static_cast<size_t>(x)] >= 128;
    }
};

// The platform's text output: measures one line (UTF-8) in a font and renders its glyphs.
class ServicoTexto {
  public:
    virtual ~ServicoTexto() = default;
    // Width of the text and height of the font's cell; an empty text is 0 wide.
    virtual TamanhoHost Mede(const std::string& texto, const TFont& fonte) const = 0;
    // The glyphs with the cell's top-left corner at (0, 0), of the size Mede gives.
    virtual MascaraTexto Desenha(const std::string& texto, const TFont& fonte) const = 0;
};

}  // namespace tz
