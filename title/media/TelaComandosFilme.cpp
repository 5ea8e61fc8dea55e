/*
 * Drives one film from its transport buttons as a machine of four states. A click reaches an
 * operation, which takes the Ocupada flag, moves the player and ends in MudaEstado; that applies
 * the state's row of the table, so the buttons, the panel and the poll timer change together.
 * Changes of the panel come back through AoMudarPainel, which keeps the hot spot and the objects
 * under the panel in step with it. A derived constructor makes its buttons first, then calls
 * LigaComandos, then EstadoInicial.
 */
#include "TelaComandosFilme.h"

#include "KitMidia.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "platform/Dialogos.h"
#include "platform/TTimer.h"
#include "platform/sound/TMediaPlayer.h"
#include "title/context/Info.h"
#include "title/screens/SpriteBotao.h"
#include "title/screens/SpriteVazio.h"

namespace tz {

// The table is kept by reference, so it must outlive the screen; a table of static duration does.
tTelaComandosFilme::tTelaComandosFilme(TInfo& info, const LinhaEstado (&estados)[4],
                                       Retangulo retangulo)
    : tTelaBaseFilmes(info), tKitMidia(info, Ocupada), estados_(estados), retangulo_(retangulo) {
    Relogio = std::make_unique<TTimer>(Info.Servicos.Relogio);
    Relogio->SetEnabled(false);
    Relogio->AoErro = [this](const std::exception& e) { ErroNoTique(e); };
    CarregaQuadros(Info.CaminhoArquivoTela("_an", 0, ".spr"));
}

tTelaComandosFilme::~tTelaComandosFilme() {
    // With this set, AoMudarPainel takes the panel as not covering the stage and returns before
    // drawing.
    destruindo_ = true;
    DesligaCliques(*Info.Palco);
    FechaFilme();
    // The stage is cleared right after: the panel hides, nothing is drawn and no message is
    // handled while the screen is going away.
    PainelVideo->Visible = false;
    Relogio->SetEnabled(false);
    Relogio->SetOnTimer(nullptr);
    Relogio.reset();
    Quadros.reset();
}

// Needs the buttons already made. The volume buttons pass true because no row of the table enables
// them; the transport buttons pass false because the MudaEstado that ends each operation sets
// them.
void tTelaComandosFilme::LigaComandos() {
    LigaBotao(
        BotaoMais, [this] { PedeVolume('+'); }, true);
    LigaBotao(
        BotaoMenos, [this] { PedeVolume('-'); }, true);
    LigaBotao(
        BotaoParar, [this] { Parar(); }, false);
    LigaBotao(
        BotaoPausa, [this] { Pausar(); }, false);
    LigaBotao(
        BotaoRecuar, [this] { Retroceder(); }, false);
    LigaBotao(
        BotaoTocar, [this] { Tocar(); }, false);
    LigaBotao(
        BotaoAvancar, [this] { Adiantar(); }, false);
    // The panel is laid over the stage: a hot spot of its size takes its mouse, on top of
    // everything else, with the stage's own cursor and no hint.
    CriaSpriteVazio(AreaPainel, 0, 0, 0, 0, cursores::crDefault, nullptr, "", 0, 0);
    AreaPainel->ShowHint = false;
    AreaPainel->DefineVisivel(false);
    AreaPainel->OnDblClick = [this](TzObjetoGrafico&) { DuploCliquePainel(); };
    Relogio->SetOnTimer(NoTique([this] { TiqueRelogio(); }));
}

void tTelaComandosFilme::EstadoInicial() {
    AplicaEstado(Parado);
    Info.Palco->Redesenha();
    Info.Palco->CopiaParaTela();
}

void tTelaComandosFilme::MudaEstado(uint8_t estado) {
    AplicaEstado(estado);
    TzBox& palco = *Info.Palco;
    palco.Redesenha();
    palco.CopiaParaTela();
    // The operations still hold Ocupada here, so a click handled among these messages is turned
    // away by their guards.
    palco.ProcessaMensagens();
}

// The timer stops first and starts again only for a row that polls, after the panel and buttons
// are set. The mask keeps the index within the four rows. Titulo is null on a screen without a
// title.
void tTelaComandosFilme::AplicaEstado(uint8_t estado) {
    Relogio->SetEnabled(false);
    const LinhaEstado& l = estados_[estado & 3];
    PainelVideo->Visible = l.Painel;
    if (Titulo != nullptr) Titulo->DefineVisivel(l.Titulo);
    BotaoParar->Habilita(l.Parar);
    BotaoPausa->Habilita(l.Pausa);
    BotaoRecuar->Habilita(l.Recuar);
    BotaoTocar->Habilita(l.Tocar);
    BotaoAvancar->Habilita(l.Avancar);
    Estado = estado;
    AtualizaPainel();
    if (l.Relogio) Relogio->SetEnabled(true);
}

void tTelaComandosFilme::AoMudarPainel() {
    const TPainelVideo& p = *PainelVideo;
    if (AreaPainel != nullptr) {
        AreaPainel->Left = p.Left;
        AreaPainel->Top = p.Top;
        AreaPainel->Width = p.Width;
        AreaPainel->Height = p.Height;
        AreaPainel->Visible = p.Visible;
    }
    TzBox& palco = *Info.Palco;
    // The panel covers only when it reaches all four edges of the stage: a rectangle starting at
    // (135, 12) fails at once, while the one DuploCliquePainel sets from (0, 0) with the stage's
    // size passes.
    const bool cobre = !destruindo_ && p.Visible && p.Left <= 0 && p.Top <= 0 &&
                       p.Left + p.Width >= palco.Width() && p.Top + p.Height >= palco.Height();
    // Only a change between covering and not covering goes further; other moves of the panel need
    // no redraw here.
    if (cobre == cobrindo_) return;
    cobrindo_ = cobre;
    if (cobre) {
        for (int i = 0; i < palco.NumObjetos(); ++i) {
            TzObjetoGrafico* o = palco.Objeto(i);
            // Objects already hidden stay out of cobertos_, so uncovering does not show what the
            // state hides, such as the title during play.
            if (o == AreaPainel || !o->Visible) continue;
            o->DefineVisivel(false);
            cobertos_.push_back(o);
        }
    } else {
        for (TzObjetoGrafico* o : cobertos_) o->DefineVisivel(true);
        cobertos_.clear();
        if (destruindo_) return;
        palco.Redesenha();
        palco.CopiaParaTela();
    }
}

void tTelaComandosFilme::Tocar() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    if (Estado == Parado) AbreFilmeTela();
    // A film the device refused has been reported once; playing would open it again.
    const bool tocou = FilmeAberto && TocaFilmeTela();
    // After a failure the same state's row is applied again, which enables the play button that
    // the click disabled.
    MudaEstado(tocou ? uint8_t{Tocando} : Estado);
}

// Also called by the poll at the film's end. While the screen is busy it returns with Estado
// unchanged, and the poll has to try again.
void tTelaComandosFilme::Parar() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    FechaFilme();
    MudaEstado(Parado);
}

void tTelaComandosFilme::Pausar() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    try {
        if (!FilmeAberto) {
            // Nothing to pause: the row of the state is set again.
        } else if (Estado == Tocando) {
            // Estado changes only after the device call returns: if Pause throws, the state stays
            // Tocando and its row is applied again.
            Tocador->Pause();
            Estado = Pausado;
        } else if (Estado == Pausado) {
            // A film paused by this button resumes; one that a step left still plays on from
            // where it stands.
            if (Tocador->Mode() == TMPModes::mpPaused)
                Tocador->Pause();
            else
                Tocador->Play();
            Estado = Tocando;
        }
    } catch (const ErroMidia&) {
        ErroDispositivo(Tocador->ErrorMessage());
    }
    MudaEstado(Estado);
}

// RecuaTela swallows the device's exception, so the result is read from the player's error code.
// With a length of 3000 and a divisor of 30 a step is 100; from position 60 it would pass the
// start, so the film is rewound instead, and a paused one becomes stopped.
void tTelaComandosFilme::Retroceder() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    RecuaTela();
    if (FilmeAberto && Tocador->Error() == erros_midia::ForaDoIntervalo) {
        try {
            Tocador->Rewind();
        } catch (const ErroMidia&) {
            ErroDispositivo(Tocador->ErrorMessage());
        }
        if (Estado == Pausado) Estado = Parado;
    }
    // A step leaves the film still, so a playing one is started again. From the end, stepping back
    // gives a paused film.
    if (Estado == Tocando)
        Toca();
    else if (Estado == NoFim)
        Estado = Pausado;
    MudaEstado(Estado);
}

void tTelaComandosFilme::Adiantar() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    // No film could be opened: the row is applied again so that the button comes back.
    if (!AvancaTela()) {
        MudaEstado(Estado);
        return;
    }
    if (Tocador->Error() == erros_midia::ForaDoIntervalo) {
        try {
            Tocador->SetPosition(Tocador->Length());
        } catch (const ErroMidia&) {
            ErroDispositivo(Tocador->ErrorMessage());
        }
        // Only a paused film moves to NoFim. One being played stays Tocando, which leaves stopping
        // to the poll.
        if (Estado == Pausado) Estado = NoFim;
    }
    // The stopped row of the table hides the panel, so a step from there goes to paused, which
    // shows the frame reached.
    if (Estado == Parado)
        Estado = Pausado;
    else if (Estado == Tocando)
        Toca();
    MudaEstado(Estado);
}

void tTelaComandosFilme::DuploCliquePainel() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    if (Info.FormatoVideo != 1) return;
    // The width tells which size is in use: 448 or 480 is the panel's own place and grows to the
    // stage, anything wider goes back. This relies on own rectangles no wider than 480 and a stage
    // wider than that.
    if (PainelVideo->Width > 480)
        PainelVideo->SetBounds(retangulo_.Left, retangulo_.Top, retangulo_.Width,
                               retangulo_.Height);
    else
        PainelVideo->SetBounds(0, 0, Info.Palco->Width(), Info.Palco->Height());
    ExibicaoNoPainel();
    AtualizaPainel();
}

void tTelaComandosFilme::SaiPara(const Mensagem& Destino, const std::string& Prefixo, int32_t X,
                                 int32_t Y) {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    ComecaSaida(*Relogio);
    FechaFilme();
    // The stopped row does not poll, so this leaves off the timer that ComecaSaida stopped.
    MudaEstado(Parado);
    TerminaSaida(Prefixo, X, Y, Destino);
}

}  // namespace tz
