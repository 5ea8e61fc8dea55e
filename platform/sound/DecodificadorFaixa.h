#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tz {

// One audio track file, decoded piece by piece into the mixer's samples (interleaved stereo
// floats at the rate it was opened for). Used by one thread at a time.
class DecodificadorFaixa {
  public:
    virtual ~DecodificadorFaixa() = default;

    // The track's length in frames at the output rate, as the file tells it (exact for plain
    // PCM; the container's figure for compressed files).
    virtual int64_t Quadros() const = 0;
    // Writes up to `quadros` frames into `saida`; fewer only at the end of the file or on a
    // read or decode error (Falhou tells which), 0 once there is nothing more.
    virtual size_t Le(float* saida, size_t quadros) = 0;
    virtual bool Falhou() const = 0;
    // Skips `quadros` frames from the current place; false when the file ends or fails first.
    // Decoding and dropping them is always exact; a decoder that can seek exactly does so.
    virtual bool Salta(int64_t quadros);
};

// Opens a track file for decoding at `taxa`; null when it cannot be read or is not a track
// the decoder knows. The program hands in FFmpeg's; a test may hand in its own.
using AbreFaixa =
    std::function<std::unique_ptr<DecodificadorFaixa>(const std::string& caminho, int taxa)>;

}  // namespace tz
