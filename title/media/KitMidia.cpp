/*
 * Gives the screens a shared kit for building sprites and buttons on the stage, showing the
 * volume, running frame animations and leaving a screen. CarregaQuadros must come first, since the
 * kit's sprites and buttons take their frames from Quadros. The kit and its creator share one busy
 * flag, which holds back button clicks and volume requests. An exit runs ComecaSaida, then
 * TerminaSaida, which posts the message for the next screen.
 */
#include "KitMidia.h"

#include <memory>

#include "engine/TObjTimer.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "platform/TTimer.h"
#include "title/context/Info.h"
#include "title/context/MensagensTela.h"
#include "title/screens/SpriteBotao.h"

namespace tz {

TzSprite* CriaSprite(TzBox& Palco, TzSprite& Modelo, const std::string& Frame, int32_t X, int32_t Y,
                     int16_t Cursor, const std::string& Dica, int32_t DicaX, int32_t DicaY) {
    auto s = std::make_unique<TzSprite>();
    // The frames must be shared before AchaFrame, which looks the name up among them.
    s->UsaFramesDe(Modelo);
    s->DefineTransparente(true);
    s->DefineCursor(Cursor);
    s->AchaFrame(Frame);
    s->PosicionaPonto("0", X, Y);
    if (!Dica.empty()) {
        s->ShowHint = true;
        s->Hint = Dica;
        s->PosDica = Ponto{DicaX, DicaY};
    }
    // The stage takes ownership; the pointer returned is only for use while the object stays on
    // the stage.
    return Palco.Adiciona(std::move(s));
}

void AnimaSprite(TzBox& Palco, Relogio& Relogio, TzSprite& Sprite, const std::string& Prefixo,
                 int Quantos, int32_t X, int32_t Y, uint32_t Ms) {
    for (int i = 1; i <= Quantos; ++i) {
        Sprite.AchaFrame(Prefixo + std::to_string(i));
        // Placed again after each frame change, so that point "0" of the new frame lies at X, Y.
        Sprite.PosicionaPonto("0", X, Y);
        Palco.AtualizaAlterados();
        Palco.CopiaParaTela();
        Espera(Relogio, Ms);
    }
}

void DesligaCliques(TzBox& Palco) {
    // Covers all objects on the stage, also those the kit did not create.
    for (int i = 0; i < Palco.NumObjetos(); ++i) {
        TzObjetoGrafico* o = Palco.Objeto(i);
        o->OnClick = nullptr;
        o->OnDblClick = nullptr;
    }
}

tKitMidia::tKitMidia(TInfo& info, bool& ocupada) : info_(info), ocupada_(ocupada) {}

tKitMidia::~tKitMidia() = default;

void tKitMidia::CarregaQuadros(const std::string& arquivo) {
    Quadros = std::make_unique<TzSprite>();
    Quadros->CarregaArquivo(arquivo);
}

TzSprite* tKitMidia::CriaSprite(const std::string& Frame, int32_t X, int32_t Y, int16_t Cursor,
                                const std::string& Dica, int32_t DicaX, int32_t DicaY) {
    return ::tz::CriaSprite(*info_.Palco, *Quadros, Frame, X, Y, Cursor, Dica, DicaX, DicaY);
}

tSpriteBotao* tKitMidia::CriaBotao(const std::string& Nome, int32_t X, int32_t Y,
                                   const std::string& Dica, int32_t DicaX, int32_t DicaY) {
    return tSpriteBotao::Configura(*Quadros, X, Y, Nome + "_N", Nome + "_C", cursores::crEmFrente,
                                   cursores::crProibido, *info_.Palco, Dica, DicaX, DicaY);
}

void tKitMidia::CriaCorneta(int32_t X, int32_t Y) {
    cornetaX_ = X;
    cornetaY_ = Y;
    // The frame name carries the level, so volume 7 shows "Corn_7". The position is saved first
    // because MostraVolume places the sprite there again after each change of frame.
    Corneta = CriaSprite("Corn_" + std::to_string(info_.Volume), X, Y, 0, "Volume ", 30, -20);
}

void tKitMidia::MostraVolume() {
    Corneta->AchaFrame("Corn_" + std::to_string(info_.Volume));
    Corneta->PosicionaPonto("0", cornetaX_, cornetaY_);
}

void tKitMidia::RedesenhaVolume() {
    MostraVolume();
    info_.Palco->AtualizaTodos();
    info_.Palco->CopiaParaTela();
}

void tKitMidia::PedeVolume(char Tecla) {
    if (ocupada_) return;
    ocupada_ = true;
    // Clears the busy flag on leaving the function, even by an exception; otherwise later clicks
    // and volume keys would be ignored.
    const struct Libera {
        bool& f;
        ~Libera() { f = false; }
    } libera{ocupada_};
    RedesenhaVolume();
    info_.Servicos.Fila.Envia(info_.Principal, Mensagem{mensagens::WM_CHAR, Tecla, 0, 0});
}

void tKitMidia::Liga(TzObjetoGrafico* Objeto, std::function<void()> Acao) {
    Objeto->OnClick = [Acao = std::move(Acao)](TzObjetoGrafico&) { Acao(); };
}

void tKitMidia::LigaBotao(tSpriteBotao* Botao, std::function<void()> Acao, bool SempreLigado) {
    Botao->OnClick = [this, Botao, Acao = std::move(Acao), SempreLigado](TzObjetoGrafico&) {
        if (ocupada_ || !Botao->Habilitado()) return;
        // Disabled before the action runs, so a second click during it does nothing. Unless
        // SempreLigado is set, the button stays disabled until other code enables it.
        Botao->Habilita(false);
        Acao();
        if (SempreLigado) Botao->Habilita(true);
    };
}

void tKitMidia::Anima(TzSprite& Sprite, const std::string& Prefixo, int Quantos, int32_t X,
                      int32_t Y, uint32_t Ms) {
    AnimaSprite(*info_.Palco, info_.Servicos.Relogio, Sprite, Prefixo, Quantos, X, Y, Ms);
}

void tKitMidia::ComecaSaida(TTimer& relogio) {
    info_.Palco->AtivaDicas(false);
    relogio.SetEnabled(false);
    relogio.SetOnTimer(nullptr);
    // With the timer stopped and the handlers gone, neither a tick nor a click can start another
    // action during the exit animation.
    DesligaCliques(*info_.Palco);
}

void tKitMidia::TerminaSaida(const std::string& Prefixo, int32_t X, int32_t Y,
                             const Mensagem& Destino) {
    // BotaoVolta must exist by now. Its 15 frames at 33 ms take about half a second, and the
    // message is posted only after the last one.
    Anima(*BotaoVolta, Prefixo, 15, X, Y, 33);
    info_.Servicos.Fila.Posta(info_.Principal, Destino);
    // The stage is shared by all screens, so the hints turned off in ComecaSaida are turned on
    // again for the next one.
    info_.Palco->AtivaDicas(true);
}

}  // namespace tz
