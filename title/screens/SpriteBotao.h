#pragma once

#include <cstdint>
#include <string>

#include "engine/TzSprite.h"

namespace tz {

class TzBox;

// A two-image button: the rest frame, and the pressed frame while the mouse button is held on
// it. It borrows the frames of a template sprite, which its screen owns.
class tSpriteBotao : public TzSprite {
  public:
    // Creates a button on the template's frames with its rest frame's point "0" at (X, Y),
    // adds it to the stage (which owns it from then on), enables it and returns it. No hint is
    // shown when the hint text is empty. A frame name the template lacks raises ErroUso.
    static tSpriteBotao* Configura(TzSprite& Modelo, int32_t X, int32_t Y,
                                   const std::string& FrameSolto,
                                   const std::string& FramePressionado, int16_t CursorHabilitado,
                                   int16_t CursorDesabilitado, TzBox& Palco,
                                   const std::string& Dica, int32_t DicaX, int32_t DicaY);
    void Habilita(bool Habilitado);
    bool Habilitado() const { return habilitado_; }

    void MouseDown(TzObjetoGrafico& Sender, int Button, uint32_t Shift, int32_t X,
                   int32_t Y) override;
    void MouseUp(TzObjetoGrafico& Sender, int Button, uint32_t Shift, int32_t X,
                 int32_t Y) override;
    void MouseEnter(TzObjetoGrafico& Sender) override;
    void MouseLeave(TzObjetoGrafico& Sender) override;

  private:
    void Mostra(const std::string& frame);

    int16_t cursorHabilitado_ = 0;
    int16_t cursorDesabilitado_ = 0;
    bool habilitado_ = false;
    std::string framePressionado_;
    std::string frameSolto_;
    TzBox* palco_ = nullptr;
};

}  // namespace tz
