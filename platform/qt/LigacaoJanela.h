#pragma once

#include <utility>

#include "platform/qt/JanelaPalco.h"

namespace tz {

// The stage window bound to a program's stage and main window for as long as this lives: the
// stage hears the mouse, the main window the keys and the window's changes, and the errors
// their handlers raise go to `aoErro`. Unbinding hides the window first, so that no event
// reaches an object on its way out. Every program's start-up binds its window this way.
class LigacaoJanela {
  public:
    LigacaoJanela(JanelaPalco& janela, DestinoMouse* palco, ReceptorJanela* receptor,
                  TratadorErro aoErro)
        : janela_(janela) {
        janela_.AoErro = std::move(aoErro);
        janela_.DefinePalco(palco);
        janela_.DefineReceptor(receptor);
    }
    ~LigacaoJanela() {
        janela_.hide();
        janela_.DefineReceptor(nullptr);
        janela_.DefinePalco(nullptr);
        janela_.AoErro = nullptr;
    }
    LigacaoJanela(const LigacaoJanela&) = delete;
    LigacaoJanela& operator=(const LigacaoJanela&) = delete;

  private:
    JanelaPalco& janela_;
};

}  // namespace tz
