#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/sound/DecodificadorFaixa.h"
#include "platform/sound/FilaAvisos.h"
#include "platform/sound/GuardaVida.h"
#include "platform/sound/Mixer.h"

namespace tz {

// The voice player: plays the wave file `Arquivo` on the mixer's wave line, from its start,
// with pause and restart. Positions in milliseconds, counted from the samples handed to the
// mixer, so that the position reaches the duration exactly when the last one went out.
//
// The file is never read whole: a thread of the play decodes it a piece at a time into a ring
// that holds `Pedacos` pieces of `QuadrosPedaco` frames at the mixer's rate (1.86 s at
// 44.1 kHz), so that a play starts at once and takes the same memory at any length.
//
// Used on the program's thread. AoIniciar, AoPausar, AoRetomar and AoParar never run inside
// the call that caused them: they are posted to the notification queue and run when the
// program delivers it, in the order of what happened. Each start that succeeded is followed by
// exactly one AoParar: from Para, or when the file has played to its end.
class Reprodutor {
  public:
    static constexpr size_t QuadrosPedaco = 4096;
    static constexpr size_t Pedacos = 20;

    // `abre` opens the file for decoding at the mixer's rate (the program hands in FFmpeg's).
    Reprodutor(Mixer& mixer, FilaAvisos& avisos, AbreFaixa abre);
    // Stops a play under way; its events are no longer delivered.
    ~Reprodutor();
    Reprodutor(const Reprodutor&) = delete;
    Reprodutor& operator=(const Reprodutor&) = delete;

    std::string Arquivo;

    std::function<void()> AoIniciar;
    std::function<void()> AoPausar;
    std::function<void()> AoRetomar;
    std::function<void()> AoParar;

    // Opens the file and plays it from its start. Does nothing while playing or paused. False,
    // with Erro(), when the file cannot be read or is no wave that plays.
    bool Inicia();
    // Pause holds the position; Retoma goes on from it. Each does nothing in the other state.
    void Pausa();
    void Retoma();
    // Does nothing when stopped.
    void Para();

    bool Tocando() const;
    bool Pausado() const { return pausado_; }
    // Of the wave last started: where it is (it stays where a stop left it), and its length:
    // the file's own figure until the decoding reaches its end, then the frames it really gave.
    int64_t Posicao() const;
    int64_t Duracao() const;
    const std::string& Erro() const { return erro_; }

    class Fonte;

  private:
    void Posta(std::function<void()> Reprodutor::*evento);
    void Termina();
    void Solta();

    Mixer& mixer_;
    FilaAvisos& avisos_;
    const AbreFaixa abre_;
    GuardaVida guarda_;  // numbers the plays, so that a late end of an old one is ignored
    std::shared_ptr<Fonte> fonte_;
    bool aberto_ = false;  // playing or paused
    bool pausado_ = false;
    int64_t quadros_ = 0;  // of the wave last stopped, at the mixer's rate
    int64_t parado_ = 0;   // frames out when it stopped
    std::string erro_;
};

}  // namespace tz
