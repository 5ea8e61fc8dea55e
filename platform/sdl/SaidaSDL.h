#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/MixerSoftware.h"
#include "platform/sound/SaidaAudio.h"

namespace tz {

// The one output stream: SDL's audio device pulls the mix, 16-bit stereo at the mixer's rate.
// Without a device that opens, a thread of ours pulls it at the same pace into nothing, so
// that sounds still end and notifications still come while the program runs silent.
class SaidaSDL : public SaidaAudio {
  public:
    // 1024 frames: 23 ms a period at 44.1 kHz, small enough for a click to follow the
    // mouse, large enough not to break up on a busy machine.
    static constexpr int QuadrosPorPeriodo = 1024;

    explicit SaidaSDL(MixerSoftware& mixer, int quadrosPorPeriodo = QuadrosPorPeriodo);
    ~SaidaSDL() override;
    SaidaSDL(const SaidaSDL&) = delete;
    SaidaSDL& operator=(const SaidaSDL&) = delete;

    // The first entry is the system's default device.
    std::vector<std::string> Dispositivos() const override;
    int Dispositivo() const override { return indice_; }
    bool SelecionaDispositivo(int indice) override;

    bool ComSom() const { return dispositivo_ != 0; }
    int QuadrosPeriodo() const { return quadrosObtidos_; }
    std::string Driver() const;

  private:
    static void Chamada(void* dados, uint8_t* fluxo, int bytes);
    bool IniciaDriver();
    bool Abre(int indice);
    void Fecha();
    void IniciaRelogioMudo();
    void ParaRelogioMudo();

    MixerSoftware& mixer_;
    const int quadrosPedidos_;
    int quadrosObtidos_;
    bool sdlIniciado_ = false;
    uint32_t dispositivo_ = 0;
    int indice_ = -1;
    std::thread mudo_;
    std::atomic<bool> pararMudo_{false};
};

}  // namespace tz
