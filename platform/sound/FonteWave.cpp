/*
 * Feeds decoded interleaved stereo samples to the mixer by block copies, going back to the first
 * sample when it repeats.
 */
#include "platform/sound/FonteWave.h"

#include <algorithm>
#include <cstring>

namespace tz {

size_t FonteWave::Preenche(float* saida, size_t quadros) {
    const size_t total = amostras_.size();
    size_t feitos = 0;
    while (feitos < quadros) {
        if (pos_ >= total) {
            if (!repete_ || total == 0) break;
            pos_ = 0;
        }
        // Counts samples, two a frame: with 100 frames wanted and 60 samples left, it copies 60,
        // or 30 frames.
        const size_t n = std::min((quadros - feitos) * 2, total - pos_);
        std::memcpy(saida + 2 * feitos, amostras_.data() + pos_, n * sizeof(float));
        pos_ += n;
        feitos += n / 2;
    }
    if (feitos < quadros) terminou_.store(true, std::memory_order_release);
    return feitos;
}

}  // namespace tz
