#pragma once

#include <memory>

#include "platform/Mixer.h"
#include "platform/Som.h"
#include "platform/sdl/FonteWave.h"

namespace tz {

// The simple sound service on our mixer: one slot for the whole program, shared by file
// sounds and memory sounds, on the wave line.
class SomWave : public Som {
  public:
    explicit SomWave(Mixer& mixer) : mixer_(mixer) {}
    ~SomWave() override { Para(); }

    void TocaArquivo(const std::string& caminho) override;
    void TocaMemoria(std::span<const uint8_t> imagem, bool repete) override;
    void Para() override;
    bool Tocando() const override { return atual_ && !atual_->Terminou(); }

  private:
    void Toca(std::span<const uint8_t> imagem, bool repete);

    Mixer& mixer_;
    std::shared_ptr<FonteWave> atual_;
};

}  // namespace tz
