#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Tipos.h"
#include "base/DestinoMouse.h"

namespace tz {

class TzBox;
class TzObjetoGrafico;

// Event types; `Sender` is the object that raised the event.
using TEventoMouseMove =
    std::function<void(TzObjetoGrafico& Sender, uint32_t Shift, int32_t X, int32_t Y)>;
using TEventoMouseBotao =
    std::function<void(TzObjetoGrafico& Sender, int Button, uint32_t Shift, int32_t X, int32_t Y)>;
using TEventoNotifica = std::function<void(TzObjetoGrafico& Sender)>;

// The base of everything that lives on a stage: a rectangle, visibility, a changed flag, a
// cursor, a hint and seven mouse events. It is not a window: the stage decides what the mouse
// is over and calls the virtual event operations, whose base forms call the callbacks.
class TzObjetoGrafico {
  public:
    TzObjetoGrafico() = default;
    virtual ~TzObjetoGrafico() = default;
    TzObjetoGrafico(const TzObjetoGrafico&) = delete;
    TzObjetoGrafico& operator=(const TzObjetoGrafico&) = delete;

    int32_t Left = 0;
    int32_t Top = 0;
    std::string Nome;
    Retangulo UltimaArea;
    bool Visible = true;
    TzBox* Box = nullptr;
    int16_t Cursor = 0;
    bool ShowHint = false;
    std::string Hint;
    Ponto PosDica{10, 10};
    TEventoMouseMove OnMouseMove;
    TEventoMouseBotao OnMouseDown;
    TEventoMouseBotao OnMouseUp;
    TEventoNotifica OnClick;
    TEventoNotifica OnDblClick;
    TEventoNotifica OnMouseEnter;
    TEventoNotifica OnMouseLeave;
    int32_t Frame = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Alterado = false;
    bool Pressionado = false;

    virtual void MouseMove(TzObjetoGrafico& Sender, uint32_t Shift, int32_t X, int32_t Y);
    virtual void MouseDown(TzObjetoGrafico& Sender, int Button, uint32_t Shift, int32_t X,
                           int32_t Y);
    virtual void MouseUp(TzObjetoGrafico& Sender, int Button, uint32_t Shift, int32_t X, int32_t Y);
    virtual void Click(TzObjetoGrafico& Sender);
    virtual void DblClick(TzObjetoGrafico& Sender);
    virtual void MouseEnter(TzObjetoGrafico& Sender);
    virtual void MouseLeave(TzObjetoGrafico& Sender);
    // Called once the object has been given its stage.
    virtual void AoConectar() {}
    virtual void DefineFrame(int32_t Indice);
    virtual int32_t NumFrames() const { return 1; }
    // Records the area to be covered and clears the changed flag; subclasses then paint.
    virtual void Desenha(TzBox& box);
    virtual Retangulo AreaDesenhada() const { return UltimaArea; }

    void DefineCursor(int16_t c);
    void DefineVisivel(bool v);
    void MarcaAlterado() { Alterado = true; }
    void DefineBox(TzBox* box);

    Retangulo Area() const { return {Left, Top, Width, Height}; }
    // Whether the point (stage pixels) lies on the visible object.
    bool Contem(int32_t x, int32_t y) const {
        return Visible && x >= Left && x <= Left + Width - 1 && y >= Top && y <= Top + Height - 1;
    }
};

}  // namespace tz
