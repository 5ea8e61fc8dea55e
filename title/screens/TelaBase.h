#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Erros.h"
#include "engine/TzObjetoGrafico.h"
#include "title/context/FimPrograma.h"

namespace tz {

class TInfo;
class TTimer;
class tSpriteVazio;

// The base of every screen of the title program. The main window builds one screen at a time,
// frees it before building the next and forwards keys to it through the five operations
// below. Construction loads the screen's background (Pasta + Letra + "_bg00.bmp") onto the
// stage; destruction clears the stage's objects.
class tTelaBase {
  public:
    explicit tTelaBase(TInfo& info);
    virtual ~tTelaBase();
    // The screens that exist now: the main window keeps it at one at most.
    static int Vivas() { return vivas_; }
    tTelaBase(const tTelaBase&) = delete;
    tTelaBase& operator=(const tTelaBase&) = delete;

    // The context; not owned.
    TInfo& Info;
    // Set while an operation that must not run twice at once is under way: engine calls may
    // handle pending messages, so a key or a click can come in the middle of one.
    bool Ocupada = false;

    // The main window's key operations, in this order; all do nothing here.
    virtual void Avanca() {}
    virtual void Recua() {}
    virtual void Volta() {}
    virtual void AoAumentarVolume() {}
    virtual void AoDiminuirVolume() {}

    // Called by the main window once the screen is the current one: what the screen starts
    // then (the opening plays its first film). Nothing here.
    virtual void Inicia() {}
    // The two screens the main window's key rules name: on help, Esc goes back while Backspace
    // and F1 do nothing; during the opening, key releases are ignored.
    virtual bool EhAjuda() const { return false; }
    virtual bool EhAbertura() const { return false; }

    // The main window calls this for every mouse button pressed on it, over the stage or not
    // (Button is mbLeft, mbRight or mbMiddle), before the stage hands the press to its
    // objects. The screens that hook the main window's mouse-down answer here.
    virtual void MousePressionado(int Button) { (void)Button; }

  protected:
    // Sets the busy flag for the length of an operation, whatever way it ends.
    struct Ocupa {
        explicit Ocupa(bool& f) : flag(f) { flag = true; }
        ~Ocupa() { flag = false; }
        Ocupa(const Ocupa&) = delete;
        Ocupa& operator=(const Ocupa&) = delete;
        bool& flag;
    };

    // An invisible hot spot with a cursor, a click handler and a hint placed relative to the
    // spot's corner; the stage owns it.
    void CriaSpriteVazio(tSpriteVazio*& Spot, int32_t X, int32_t Y, int32_t Largura, int32_t Altura,
                         int16_t Cursor, TEventoNotifica AoClicar, const std::string& Dica,
                         int32_t DicaX, int32_t DicaY);
    // The tick handler of one of the screen's own timers: the stage is in use while it runs,
    // so that a screen message handled inside it (by a message pump or a modal form) waits for
    // the main window instead of freeing this screen under the tick.
    std::function<void(TTimer&)> NoTique(std::function<void()> Tique);
    // Plays a wave file of the disc; a new sound cuts the one playing.
    void TocaSom(const std::string& Arquivo);

    // Shows an error that ends the program and ends it: the message box, then the program
    // stops at once. Raises FimPrograma, so that nothing of the failed operation goes on.
    [[noreturn]] void EncerraComMensagem(const std::string& Texto, const std::string& Titulo);
    // For the screens' own timers, whose ticks run outside the main window's handlers: an
    // error raised in one is shown and ends the program as theirs do.
    void ErroNoTique(const std::exception& e);

  private:
    // Counts the screen from its construction's start to its end, however either ends.
    struct Viva {
        Viva() { ++vivas_; }
        ~Viva() { --vivas_; }
        Viva(const Viva&) = delete;
        Viva& operator=(const Viva&) = delete;
    };
    static inline int vivas_ = 0;
    Viva viva_;
};

}  // namespace tz
