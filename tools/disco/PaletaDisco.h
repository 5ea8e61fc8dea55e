#pragma once

#include <QColor>
#include <array>
#include <cstdint>

#include "engine/TzPAL.h"

namespace tz::disco {

// One of the disc's fixed 256-colour palettes. Every title screen shares the title palette,
// because sprites and movies are shown in the stage palette of the background they play over;
// the installer panel has a palette of its own.
class PaletaDisco {
  public:
    // Index kept out of every drawing: sprite frames put it in their top-left pixel and
    // wherever they are to be left out.
    static constexpr uint8_t IndiceChave = 255;

    static const PaletaDisco& Titulo();
    static const PaletaDisco& Instalador();
    static const PaletaDisco& Jogo();

    const std::array<EntradaPaleta, 256>& Cores() const { return cores_; }
    const EntradaPaleta* Dados() const { return cores_.data(); }
    QColor Cor(uint8_t indice) const;

  private:
    // The 6 x 6 x 6 colour cube fills 0..215; the art's own colours follow, then the key.
    PaletaDisco(const std::array<uint32_t, 39>& proprias);
    std::array<EntradaPaleta, 256> cores_{};
};

}  // namespace tz::disco
