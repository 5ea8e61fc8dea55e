/*
 * Builds, animates and silences the sprites of a screen by working directly on the stage's
 * objects.
 */
#include "SpritesTela.h"

#include <memory>

#include "engine/TObjTimer.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"

namespace tz {

TzSprite* CriaSprite(TzBox& Palco, TzSprite& Modelo, const std::string& Frame, int32_t X, int32_t Y,
                     int16_t Cursor, const std::string& Dica, int32_t DicaX, int32_t DicaY) {
    auto s = std::make_unique<TzSprite>();
    s->UsaFramesDe(Modelo);
    s->DefineTransparente(true);
    s->DefineCursor(Cursor);
    s->AchaFrame(Frame);
    // The point belongs to the frame, so the frame has to be chosen before the sprite is placed by
    // it.
    s->PosicionaPonto("0", X, Y);
    if (!Dica.empty()) {
        s->ShowHint = true;
        s->Hint = Dica;
        s->PosDica = Ponto{DicaX, DicaY};
    }
    return Palco.Adiciona(std::move(s));
}

// The sprite is placed again after each frame, which keeps point "0" still when frames differ in
// size. The call blocks for about Quantos x Ms: 8 frames of 50 ms hold the program for 400 ms.
void AnimaSprite(TzBox& Palco, Relogio& Relogio, TzSprite& Sprite, const std::string& Prefixo,
                 int Quantos, int32_t X, int32_t Y, uint32_t Ms) {
    for (int i = 1; i <= Quantos; ++i) {
        Sprite.AchaFrame(Prefixo + std::to_string(i));
        Sprite.PosicionaPonto("0", X, Y);
        Palco.AtualizaAlterados();
        Palco.CopiaParaTela();
        Espera(Relogio, Ms);
    }
}

void DesligaCliques(TzBox& Palco) {
    for (int i = 0; i < Palco.NumObjetos(); ++i) {
        TzObjetoGrafico* o = Palco.Objeto(i);
        o->OnClick = nullptr;
        o->OnDblClick = nullptr;
    }
}

}  // namespace tz
