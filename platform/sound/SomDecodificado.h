#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tz {

// A sound ready for the mixer: interleaved stereo floats at the mixer's rate.
struct SomDecodificado {
    std::vector<float> Amostras;
    size_t Quadros() const { return Amostras.size() / 2; }
};

// Turns a whole wave file held in memory into the mixer's samples at rate `taxa`; nothing for a
// file it cannot decode. The program chooses the decoder (ours with FFmpeg's codecs, or a test's).
using DecodificadorSom =
    std::function<std::optional<SomDecodificado>(std::span<const uint8_t> arquivo, int taxa)>;

}  // namespace tz
