/*
 * Makes buttons that swap between two borrowed frames as the mouse acts on them. Configura
 * prepares a button and gives it to the stage; afterwards the mouse handlers run the base
 * behaviour and then pass a frame name to Mostra, which redraws at once. The enabled flag gates
 * those frame changes and picks the cursor.
 */
#include "SpriteBotao.h"

#include <memory>

#include "engine/TzBox.h"

namespace tz {

tSpriteBotao* tSpriteBotao::Configura(TzSprite& Modelo, int32_t X, int32_t Y,
                                      const std::string& FrameSolto,
                                      const std::string& FramePressionado, int16_t CursorHabilitado,
                                      int16_t CursorDesabilitado, TzBox& Palco,
                                      const std::string& Dica, int32_t DicaX, int32_t DicaY) {
    auto b = std::make_unique<tSpriteBotao>();
    b->UsaFramesDe(Modelo);
    b->frameSolto_ = FrameSolto;
    b->framePressionado_ = FramePressionado;
    b->AchaFrame(b->frameSolto_);
    // Point "0" is looked up after the rest frame is selected, since X and Y place that frame's
    // point.
    b->PosicionaPonto("0", X, Y);
    b->cursorHabilitado_ = CursorHabilitado;
    b->cursorDesabilitado_ = CursorDesabilitado;
    b->DefineCursor(b->cursorHabilitado_);
    b->DefineTransparente(true);
    b->ShowHint = !Dica.empty();
    if (b->ShowHint) {
        b->Hint = Dica;
        b->PosDica = Ponto{DicaX, DicaY};
    }
    b->palco_ = &Palco;
    // The move empties b, so from here the button is reached through the pointer the stage
    // returns.
    tSpriteBotao* botao = Palco.Adiciona(std::move(b));
    botao->Habilita(true);
    return botao;
}

void tSpriteBotao::Habilita(bool Habilitado) {
    habilitado_ = Habilitado;
    DefineCursor(habilitado_ ? cursorHabilitado_ : cursorDesabilitado_);
}

void tSpriteBotao::Mostra(const std::string& frame) {
    AchaFrame(frame);
    // Without a stage, as before Configura sets one, only the frame changes.
    if (palco_ == nullptr) return;
    palco_->AtualizaAlterados();
    palco_->CopiaParaTela();
}

void tSpriteBotao::MouseDown(TzObjetoGrafico& Sender, int Button, uint32_t Shift, int32_t X,
                             int32_t Y) {
    TzSprite::MouseDown(Sender, Button, Shift, X, Y);
    if (habilitado_) Mostra(framePressionado_);
}

void tSpriteBotao::MouseUp(TzObjetoGrafico& Sender, int Button, uint32_t Shift, int32_t X,
                           int32_t Y) {
    TzSprite::MouseUp(Sender, Button, Shift, X, Y);
    if (habilitado_) Mostra(frameSolto_);
}

void tSpriteBotao::MouseEnter(TzObjetoGrafico& Sender) {
    TzSprite::MouseEnter(Sender);
    // Pressed frame only when a held press comes back onto the button; plain hovering keeps the
    // rest frame.
    if (habilitado_ && Pressionado) Mostra(framePressionado_);
}

void tSpriteBotao::MouseLeave(TzObjetoGrafico& Sender) {
    TzSprite::MouseLeave(Sender);
    if (habilitado_) Mostra(frameSolto_);
}

}  // namespace tz
