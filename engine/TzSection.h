#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "MemoriaAlinhada.h"
#include "TzBMP.h"
#include "TzPAL.h"
#include "base/HostPalco.h"

namespace tz {

// The stage's off-screen picture: 8-bit pixels, rows top to bottom, a row exactly `Width`
// bytes (a multiple of 4), with a colour table equal to the shown palette. What reaches the
// screen is handed to the stage host as rectangles of this picture with this table.
class TzSection {
  public:
    TzSection();

    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    uint32_t NumCores() const { return numCores_; }
    const std::array<CorTabela, 256>& TabelaCores() const { return tabela_; }

    // New pixels for the current size and colour table; their contents start as index 0 and
    // must be redrawn by the caller.
    void Recria();
    // Takes the colour table from the shown entries of a palette, then Recria.
    void DefineTabelaCores(const TzPAL& paleta);
    // Width rounded up to a multiple of 4; both taken as unsigned 16-bit values.
    void DefineTamanho(uint32_t largura, uint32_t altura);

    void Desenha(int32_t x, int32_t y, int32_t w, int32_t h, const TzBMP& bmp, int32_t origemX,
                 int32_t origemY);
    void DesenhaTransparente(int32_t x, int32_t y, int32_t w, int32_t h, const TzBMP& bmp,
                             int32_t origemX, int32_t origemY, bool espelhado);

    uint8_t* Bits() { return bits_.data(); }
    const uint8_t* Bits() const { return bits_.data(); }
    uint8_t Pixel(uint32_t x, uint32_t y) const { return bits_[y * width_ + x]; }

    // This picture as the host sees it.
    ImagemIndexada Imagem() const;

  private:
    uint32_t width_ = 32;
    uint32_t height_ = 32;
    uint32_t numCores_ = 256;
    std::array<CorTabela, 256> tabela_{};
    BytesAlinhados bits_;
};

}  // namespace tz
