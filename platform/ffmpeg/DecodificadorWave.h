#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/sound/SomDecodificado.h"

namespace tz {

// Decodes a whole wave file held in memory: PCM of 8 and 16 bits, mono or stereo, by our own
// reader; every compressed wave format FFmpeg knows (ADPCM, mu-law, a-law, GSM, MP3, ...)
// through it. Any rate is resampled to `taxa`; mono goes to both channels at full level, more
// than two channels are mixed down. Nothing is returned for a file that is no wave file, is
// cut short, has a rate outside 1000..384000 Hz or cannot be decoded.
std::optional<SomDecodificado> DecodificaWave(std::span<const uint8_t> arquivo, int taxa);

}  // namespace tz
