#pragma once

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <cstdint>
#include <vector>

namespace tz {

// Converts interleaved or planar samples of any format, rate and channel count to interleaved
// floats at the mixer's rate, one channel (kept as is) or two.
class Reamostrador {
  public:
    Reamostrador() = default;
    ~Reamostrador();
    Reamostrador(const Reamostrador&) = delete;
    Reamostrador& operator=(const Reamostrador&) = delete;

    // Rates a wave file may have; past them a file is taken as damaged.
    static constexpr int TaxaMinima = 1000;
    static constexpr int TaxaMaxima = 384000;

    // False when the converter refuses the format or the rate is out of bounds.
    bool Configura(AVSampleFormat formato, const AVChannelLayout& canais, int taxaEntrada,
                   int taxaSaida);
    int CanaisSaida() const { return canaisSaida_; }
    // Appends the converted samples of `quadros` input frames (null drains the converter).
    bool Converte(const uint8_t* const* entrada, int quadros, std::vector<float>& saida);

  private:
    SwrContext* swr_ = nullptr;
    int canaisSaida_ = 0;
    int taxaEntrada_ = 0;
    int taxaSaida_ = 0;
};

}  // namespace tz
