#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/TzBMP.h"
#include "engine/TzPAL.h"

namespace tz::disco {

// Turns a true-colour picture into 8-bit indices of a fixed palette: each pixel takes the
// nearest entry (ties go to the lower index), so the same picture always gives the same bytes.
// Pixels that are more than half transparent take the key index, which no opaque pixel gets.
class Quantizador {
  public:
    Quantizador(const std::array<EntradaPaleta, 256>& cores, int indiceChave);

    // Colours already placed, kept between pictures of one series (a movie's frames share
    // most of theirs). Only speeds the work up: the result never depends on it.
    class Memoria {
      public:
        Memoria() : vistos_(1u << 16) {}

      private:
        friend class Quantizador;
        struct Visto {
            uint32_t Rgb = 0xFFFFFFFFu;  // no colour: the top byte is never set
            uint8_t Indice = 0;
        };
        std::vector<Visto> vistos_;
    };

    TzBMP Quantiza(const QImage& imagem) const;
    TzBMP Quantiza(const QImage& imagem, Memoria& memoria) const;
    uint8_t MaisProxima(uint32_t rgb) const;

  private:
    std::array<EntradaPaleta, 256> cores_;
    int chave_;
    // The entries as plain integers, for the search.
    std::array<int32_t, 256> r_{}, g_{}, b_{};
};

}  // namespace tz::disco
