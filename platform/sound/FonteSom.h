#pragma once

#include <cstddef>

namespace tz {

// Something the mixer plays: a wave sound, the music, a film's sound, a CD track.
// Samples are interleaved stereo floats (-1..1) at the mixer's rate.
class FonteSom {
  public:
    virtual ~FonteSom() = default;

    // Runs on the audio thread with the mixer locked: must not block, allocate or call out.
    // Writes up to `quadros` frames into `saida` and returns how many it wrote; fewer than
    // asked means the source has ended and the mixer lets it go.
    virtual size_t Preenche(float* saida, size_t quadros) = 0;

    // Called once after the source ended by itself (never when it was disconnected), on a
    // thread of ours that is never the audio thread.
    virtual void AoTerminar() {}
};

}  // namespace tz
