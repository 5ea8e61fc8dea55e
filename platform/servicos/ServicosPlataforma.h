#pragma once

#include <memory>

#include "platform/Mensagens.h"
#include "platform/qt/FilaMensagensQt.h"
#include "platform/qt/JanelaPalco.h"
#include "platform/qt/RelogioQt.h"
#include "platform/qt/TraducoesQt.h"
#include "platform/sdl/CapturaSDL.h"
#include "platform/sdl/SistemaSomSDL.h"
#include "platform/servicos/ProvedorDriversPlataforma.h"
#include "platform/sound/DecodificadorFaixa.h"

namespace tz {

// The services every program of the disc runs on, built from this machine's backends: the
// message queue, the clock, the sound with its devices, and the stage window. Built once by each
// program's main after its single-instance check, while the application object exists.
class ServicosPlataforma {
  public:
    // The message on which the sound devices' notifications are delivered on the program's
    // thread, between its other messages.
    static constexpr uint32_t MensagemAvisosSom = mensagens::WM_USER + 1000;

    ServicosPlataforma();
    ~ServicosPlataforma();
    ServicosPlataforma(const ServicosPlataforma&) = delete;
    ServicosPlataforma& operator=(const ServicosPlataforma&) = delete;

    // Qt's own texts in Portuguese, for every form and dialog of the program.
    TraducoesQt Traducoes;
    FilaMensagensQt Fila;
    RelogioQt Relogio;
    SistemaSomSDL Som;
    ProvedorDriversPlataforma Drivers;
    // The recorder's microphone, on the sound system above (and closed before it).
    CapturaSDL Captura;

    // The decoder the voice player reads the recordings with, a piece at a time.
    static AbreFaixa AbreGravacao();

    // The stage window over a logical area of the screen's size, titled; enlarged unless the
    // user asked for the `original` 1:1 presentation.
    static std::unique_ptr<JanelaPalco> CriaJanela(const char* titulo, TamanhoHost areaLogica,
                                                   bool original);
    // Shows the window full screen and returns once it is on the screen (3 s at most): a first
    // screen that draws inside a busy wait would otherwise show nothing.
    static void MostraEEspera(JanelaPalco& janela);

    // The user's choice of the original 1:1 presentation (a value of the title's settings, which
    // the game follows too). False when it is missing or the store cannot be read: the program's
    // own reading of its settings reports such a store.
    static bool ApresentacaoOriginal();

  private:
    IdReceptor carteiro_ = 0;
};

}  // namespace tz
