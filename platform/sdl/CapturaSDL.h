#pragma once

#include <cstdint>
#include <string>

#include "platform/sound/CapturaAudio.h"

namespace tz {

// The system's default microphone through SDL. Stands on the sound system the output started
// (the same driver); where that found none, there is no microphone either.
class CapturaSDL : public CapturaAudio {
  public:
    // 1024 frames a period: 46 ms at 22,050 Hz.
    static constexpr int QuadrosPorPeriodo = 1024;

    CapturaSDL() = default;
    ~CapturaSDL() override;
    CapturaSDL(const CapturaSDL&) = delete;
    CapturaSDL& operator=(const CapturaSDL&) = delete;

    bool Abre(const Formato& formato, ReceptorCaptura& receptor) override;
    void Fecha() override;
    std::string Erro() const override { return erro_; }

  private:
    static void Chamada(void* dados, uint8_t* fluxo, int bytes);

    uint32_t dispositivo_ = 0;
    bool iniciouSom_ = false;
    ReceptorCaptura* receptor_ = nullptr;
    std::string erro_;
};

}  // namespace tz
