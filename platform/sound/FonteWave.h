#pragma once

#include <atomic>
#include <vector>

#include "platform/sound/FonteSom.h"

namespace tz {

// A decoded wave sound: played once, or over and over until it is disconnected.
class FonteWave : public FonteSom {
  public:
    FonteWave(std::vector<float> amostras, bool repete)
        : amostras_(std::move(amostras)), repete_(repete) {}

    size_t Preenche(float* saida, size_t quadros) override;
    void AoTerminar() override {}
    // Set on the audio thread when the last sample went out.
    bool Terminou() const { return terminou_.load(std::memory_order_acquire); }

  private:
    const std::vector<float> amostras_;
    const bool repete_;
    size_t pos_ = 0;  // in samples, audio thread only
    std::atomic<bool> terminou_{false};
};

}  // namespace tz
