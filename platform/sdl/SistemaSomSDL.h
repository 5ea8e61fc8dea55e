#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "platform/sdl/SaidaSDL.h"
#include "platform/sound/FilaAvisos.h"
#include "platform/sound/MixerSoftware.h"
#include "platform/sound/SomWave.h"

namespace tz {

// The sound of a program: the mixer, its output, the wave-sound slot and the notification
// queue of the media devices. One per program, owned by its main object. The program wires
// Avisos().DefineAoPostar to its message queue; a thread of ours gathers the sources that
// ended so that their notifications are posted without waiting for the program to ask.
class SistemaSomSDL {
  public:
    explicit SistemaSomSDL(DecodificadorSom decodifica,
                           int quadrosPorPeriodo = SaidaSDL::QuadrosPorPeriodo);
    ~SistemaSomSDL();
    SistemaSomSDL(const SistemaSomSDL&) = delete;
    SistemaSomSDL& operator=(const SistemaSomSDL&) = delete;

    MixerSoftware& Mixer() { return mixer_; }
    Som& Sons() { return *som_; }
    FilaAvisos& Avisos() { return avisos_; }
    SaidaSDL& Saida() { return *saida_; }

  private:
    FilaAvisos avisos_;
    MixerSoftware mixer_;
    std::unique_ptr<SaidaSDL> saida_;
    std::unique_ptr<SomWave> som_;
    std::thread carteiro_;
    std::atomic<bool> parar_{false};
};

}  // namespace tz
