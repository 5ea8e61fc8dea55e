#pragma once

#include <cstdint>
#include <span>

#include "TelaBase.h"

namespace tz {

// What the three room views share: the way to another screen with the click sound, and the
// short movie played over the room on the way to a song or the stories.
class tTelaQuarto : public tTelaBase {
  public:
    explicit tTelaQuarto(TInfo& info) : tTelaBase(info) {}

  protected:
    // The view's hot spots from PontosQuarto, in its order, each with its click's action.
    void CriaPontos(int32_t Vista, std::span<tSpriteVazio*> Pontos);
    // The click sound, then the message to the main window.
    void TrocaTela(uint32_t Mensagem, int64_t WParam);
    // Plays the room's transition movie NN = WParam (with its sound) on the stage, then posts
    // the message. A movie that cannot be opened or read ends the program with its message.
    void TransicaoFilme(uint32_t Mensagem, int64_t WParam);
    // Game n (1 or 2) starts when the program closes, which it does now.
    void IniciaJogo(int32_t Jogo);

  private:
    void ErroFilme(const std::string& Inicio, const std::string& Nome);
};

}  // namespace tz
