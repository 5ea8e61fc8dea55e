#pragma once

#include <cstdint>
#include <vector>

#include "tools/disco/Wave.h"

namespace tz::disco {

// A small additive synthesiser that mixes notes and noise sweeps into one mono track.
class Sintetizador {
  public:
    enum class Timbre { Sino, Flauta, Marimba };

    explicit Sintetizador(double segundos, uint32_t taxa = 22050);

    // A note by its MIDI number (60 = middle C), starting and lasting the given seconds.
    void Nota(int midi, double inicio, double duracao, double volume, Timbre timbre);
    // Filtered noise whose brightness moves from one cutoff to the other: a soft whoosh.
    void Sopro(double inicio, double duracao, double volume, double corteInicial, double corteFinal,
               uint32_t semente);
    // Peaks at 80% of full scale, then 16-bit samples.
    SomPcm Termina() const;

  private:
    uint32_t taxa_;
    std::vector<double> mistura_;
};

// The disc's sounds.
SomPcm SomPlim();
SomPcm SomTransicao(int numero);
SomPcm SomDespedida();
SomPcm SomAbertura();

}  // namespace tz::disco
