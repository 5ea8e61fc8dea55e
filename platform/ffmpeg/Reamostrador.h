#pragma once

#include <cstdint>
#include <vector>

#include "platform/ffmpeg/ObjetosFFmpeg.h"

namespace tz {

// Converts interleaved or planar samples of any format, rate and channel count to interleaved
// stereo floats at the mixer's rate. Mono is heard from both speakers at full level; more than
// two channels are mixed down.
class Reamostrador {
  public:
    Reamostrador() = default;
    ~Reamostrador();
    Reamostrador(const Reamostrador&) = delete;
    Reamostrador& operator=(const Reamostrador&) = delete;

    // Rates a sound may have; past them a file is taken as damaged.
    static constexpr int TaxaMinima = 1000;
    static constexpr int TaxaMaxima = 384000;

    // False when the converter refuses the format or the rate is out of bounds; the converter
    // is then off until the next Configura.
    bool Configura(AVSampleFormat formato, const AVChannelLayout& canais, int taxaEntrada,
                   int taxaSaida);
    bool Configurado() const { return swr_ != nullptr; }
    // Forgets the converter and what it held (after a seek).
    void Desliga();
    // Appends the converted samples of `quadros` input frames (null drains the converter).
    bool Converte(const uint8_t* const* entrada, int quadros, std::vector<float>& saida);

    // Appends one decoded frame. A frame of another sample format, rate, channel count or
    // layout than the converter was built for (only a damaged file or an odd encoder changes
    // them mid-way) rebuilds the converter, after what the old one still held: the sound
    // plays on as the file has it. False when the frame's kind cannot be converted.
    bool ConverteQuadro(const AVFrame& quadro, int taxaSaida, std::vector<float>& saida);

  private:
    bool Aceita(const AVFrame& quadro, int taxaSaida) const;

    ContextoSwr swr_;
    AVChannelLayout canais_{};  // the input's, as the frames give it
    AVSampleFormat formato_ = AV_SAMPLE_FMT_NONE;
    int taxaEntrada_ = 0;
    int taxaSaida_ = 0;
};

}  // namespace tz
