#pragma once

#include <memory>

#include "platform/sound/FonteWave.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Som.h"
#include "platform/sound/SomDecodificado.h"

namespace tz {

// The simple sound service on our mixer: one slot for the whole program, shared by file
// sounds and memory sounds, on the wave line. Files are turned into samples by `decodifica`.
class SomWave : public Som {
  public:
    SomWave(Mixer& mixer, DecodificadorSom decodifica)
        : mixer_(mixer), decodifica_(std::move(decodifica)) {}
    ~SomWave() override { Para(); }

    void TocaArquivo(const std::string& caminho) override;
    void TocaMemoria(std::span<const uint8_t> imagem, bool repete) override;
    void Para() override;
    bool Tocando() const override { return atual_ && !atual_->Terminou(); }

  private:
    void Toca(std::span<const uint8_t> imagem, bool repete);

    Mixer& mixer_;
    const DecodificadorSom decodifica_;
    std::shared_ptr<FonteWave> atual_;
};

}  // namespace tz
