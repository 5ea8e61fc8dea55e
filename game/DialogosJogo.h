#pragma once

#include <string>

namespace tz {

// The game's forms as its main window opens them. Every call but MostraCapa is modal and
// returns when the form has closed.
class DialogosJogo {
  public:
    virtual ~DialogosJogo() = default;

    // The black cover over the whole screen while the scene loads, and its end.
    virtual void MostraCapa() = 0;
    virtual void FechaCapa() = 0;
    // The message form: the text, the window's caption and the button's.
    virtual void MostraMensagem(const std::string& texto, const std::string& titulo,
                                const std::string& botao) = 0;
    // The password dialog, showing `texto`; on return `texto` holds what the edit box holds.
    // 1 "Ok", 2 "Cancelar" (or Esc), 3 "Reiniciar o Jogo".
    virtual int Senha(std::string& texto) = 0;
    // The exit confirmation: 1 "Sim", 2 "Não".
    virtual int Sair() = 0;
    // The help page over the whole screen, until Esc or F1.
    virtual void Ajuda() = 0;
};

}  // namespace tz
