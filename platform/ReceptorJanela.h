#pragma once

#include <cstdint>
#include <string>

namespace tz {

// What the window that shows the stage tells the program that owns it: keys (virtual-key
// codes of Teclado.h with the `teclas` bits of HostPalco.h), the characters they type,
// activation, and the user's wish to close it. Every call comes on the GUI thread.
class ReceptorJanela {
  public:
    virtual ~ReceptorJanela() = default;

    virtual void TeclaAbaixo(uint16_t tecla, uint32_t shift) {
        (void)tecla;
        (void)shift;
    }
    virtual void TeclaAcima(uint16_t tecla, uint32_t shift) {
        (void)tecla;
        (void)shift;
    }
    // The character a key typed, in UTF-8 (control characters included: "\b", "\x1b").
    virtual void Caractere(const std::string& caractere) { (void)caractere; }
    // A mouse button pressed anywhere on the window (mbLeft, mbRight or mbMiddle), before the
    // stage hands the press to its objects.
    virtual void BotaoAbaixo(int botao) { (void)botao; }
    virtual void Ativada() {}
    virtual void Desativada() {}
    // The user asked to close the window (its close box, the window manager); false keeps
    // it open, as a program does that closes itself by its own message.
    virtual bool PodeFechar() { return true; }
};

}  // namespace tz
