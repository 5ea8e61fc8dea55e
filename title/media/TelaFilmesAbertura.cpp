/*
 * Plays the opening's films one after another by polling: a one-second timer tick compares the
 * player's position with its length. Inicia starts the first film, and a tick that finds the film
 * finished closes it and starts the next; when none can play, the closing animation runs. Both
 * ways out, a left click and the end of the animation, post WM_SORTEIA_QUARTO, and ligada_ cuts
 * the mouse off once either has begun.
 */
#include "TelaFilmesAbertura.h"

#include <string>

#include "engine/TObjTimer.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "platform/Dialogos.h"
#include "platform/TTimer.h"
#include "platform/sound/TMediaPlayer.h"
#include "title/context/Info.h"
#include "title/context/MensagensTela.h"

namespace tz {

tTelaFilmesAbertura::tTelaFilmesAbertura(TInfo& info) : tTelaBaseFilmes(info) {
    PainelVideo->SetBounds(160, 120, 320, 240);
    PainelVideo->Visible = true;
    AtualizaPainel();
    Numero = 0;
    Relogio = std::make_unique<TTimer>(Info.Servicos.Relogio);
    Relogio->SetEnabled(false);
    Relogio->SetInterval(1000);
    Relogio->SetOnTimer(NoTique([this] { FimDoFilme(); }));
    Relogio->AoErro = [this](const std::exception& e) { ErroNoTique(e); };
    ligada_ = true;
}

tTelaFilmesAbertura::~tTelaFilmesAbertura() {
    // The timer's callbacks hold this, so the timer is stopped and its tick handler dropped before
    // it is destroyed.
    ligada_ = false;
    Relogio->SetEnabled(false);
    Relogio->SetOnTimer(nullptr);
    Relogio.reset();
}

// Numero moves on only after a film has started: with films 0 and 1 present, the third call finds
// no film 2 and goes to the closing part.
void tTelaFilmesAbertura::TocaProximoFilme() {
    Relogio->SetEnabled(false);
    if (TocaFilmeNumero(Numero)) {
        Relogio->SetEnabled(true);
        ++Numero;
        return;
    }
    Encerramento();
}

// The films are over (or one could not play): the closing animation. It runs to its end
// without handling any message, as a busy wait on the clock.
void tTelaFilmesAbertura::Encerramento() {
    ligada_ = false;
    PainelVideo->Visible = false;
    AtualizaPainel();
    TzBox& palco = *Info.Palco;
    palco.Fundo.CarregaArquivo(Info.CaminhoArquivoTela("_bg", 1, ".bmp"), &palco.Paleta);

    auto sprite = std::make_unique<TzSprite>();
    sprite->CarregaArquivo(Info.CaminhoArquivoTela("_an", 1, ".spr"));
    sprite->DefineTransparente(true);
    sprite->DefineCursor(0);
    sprite->AchaFrame("Aber_4");
    sprite->PosicionaPonto("0", PontoX, PontoY);
    // The stage owns the sprite from here on; animacao is not used after LimpaObjetos.
    TzSprite* animacao = palco.Adiciona(std::move(sprite));

    palco.AplicaPaleta();
    palco.Redesenha();
    palco.CopiaParaTela();
    ::tz::Relogio& relogio = Info.Servicos.Relogio;
    Espera(relogio, 100);
    TocaSom(Info.CaminhoArquivoTela("_ts", 1, ".wav"));
    // 45 frames: 5 to 14, then 0 to 14 twice, then 0 to 4.
    for (int i = 5; i <= 49; ++i) {
        animacao->AchaFrame("Aber_" + std::to_string(i % 15));
        animacao->PosicionaPonto("0", PontoX, PontoY);
        palco.AtualizaAlterados();
        palco.CopiaParaTela();
        Espera(relogio, 67);
    }
    Espera(relogio, 2000);
    palco.LimpaObjetos();
    Info.Servicos.Fila.Posta(Info.Principal, Mensagem{mensagens::WM_SORTEIA_QUARTO, 0, 0, 0});
}

// The timer stays off while the tick works, and comes back on only if the film is still running or
// another one starts.
void tTelaFilmesAbertura::FimDoFilme() {
    Relogio->SetEnabled(false);
    if (Tocador->Position() < Tocador->Length()) {
        Relogio->SetEnabled(true);
        return;
    }
    Tocador->Stop();
    Tocador->Close();
    TocaProximoFilme();
}

void tTelaFilmesAbertura::MousePressionado(int Button) {
    if (ligada_) AoClicar(Button);
}

void tTelaFilmesAbertura::AoClicar(int Button) {
    Relogio->SetEnabled(false);
    if (Tocador->Aberto()) {
        Tocador->Stop();
        Tocador->Close();
    }
    if (Button == mbLeft) {
        Info.Servicos.Fila.Posta(Info.Principal, Mensagem{mensagens::WM_SORTEIA_QUARTO, 0, 0, 0});
        // Without this a second click would post the message again.
        ligada_ = false;
    } else if (Button == mbRight) {
        TocaProximoFilme();
    }
}

}  // namespace tz
