/*
 * Builds the song film screen on the shared transport machine and adds what is its own: the title
 * of the current song, the buttons that change song, and the links to the karaoke, the search and
 * the room. Changing song and leaving both close the film and pass through the stopped state. A
 * link plays its animation and then posts a message to the main window, which carries the screen
 * change.
 */
#include "TelaFilmes.h"

#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "platform/TTimer.h"
#include "platform/sound/TMediaPlayer.h"
#include "title/context/Info.h"
#include "title/context/MensagensTela.h"
#include "title/screens/SpriteBotao.h"

namespace tz {

namespace {

using cursores::crEmFrente;

// What shows and what acts in each state: panel, title, stop, pause, rewind, play, fast
// forward, end poll.
constexpr tTelaComandosFilme::LinhaEstado Estados[4] = {
    {false, true, false, false, false, true, true, false},  // stopped
    {true, false, true, true, true, false, true, true},     // playing
    {true, false, true, true, true, true, true, false},     // paused
    {true, false, true, false, true, false, false, false},  // at the end
};

// The panel's own place under MPEG, which the double click returns it to.
constexpr Retangulo RetanguloMpeg{135, 12, 448, 336};

constexpr int32_t CornetaX = 105, CornetaY = 378;
// The links' points are constants because the exit animation must run exactly where the resting
// sprite was placed.
constexpr int32_t VoltaX = 401, VoltaY = 370;
constexpr int32_t KaraokeX = 221, KaraokeY = 356;
constexpr int32_t PesquisaX = 494, PesquisaY = 400;

}  // namespace

// Every hint ends with a blank, which keeps a little room after the text in the hint window.
tTelaFilmes::tTelaFilmes(TInfo& info) : tTelaComandosFilme(info, Estados, RetanguloMpeg) {
    Relogio->SetInterval(10);
    const std::string musica = std::to_string(Info.Musica);
    CriaCorneta(CornetaX, CornetaY);
    BotaoVolta = CriaSprite("Volt_0", VoltaX, VoltaY, crEmFrente, "Tela principal ", 30, -20);
    Karaoke = CriaSprite("Kara_0", KaraokeX, KaraokeY, crEmFrente, "Karaokê ", 30, -20);
    Pesquisa = CriaSprite("Pesq_0", PesquisaX, PesquisaY, crEmFrente, "Pesquisa ", 30, -20);
    // The title has one frame per song: song 3 rests on "Tit_3".
    Titulo = CriaSprite("Tit_" + musica, TituloX, TituloY, 0, "", 0, 0);
    BotaoMais = CriaBotao("Mais", 173, 446, "", 0, 0);
    BotaoMenos = CriaBotao("Meno", 88, 456, "", 0, 0);
    BotaoParar = CriaBotao("Stop", 31, 14, "Interromper ", 60, 0);
    BotaoPausa = CriaBotao("Paus", 17, 68, "Pausa ", 60, 0);
    BotaoAnterior = CriaBotao("PvTr", 31, 125, "Anterior ", 60, 0);
    BotaoRecuar = CriaBotao("Rewi", 17, 182, "Recuar ", 60, 0);
    BotaoTocar = CriaBotao("Play", 26, 241, "Tocar ", 60, 0);
    BotaoAvancar = CriaBotao("FFor", 16, 300, "Avançar ", 60, 0);
    BotaoProximo = CriaBotao("NxTr", 32, 355, "Próximo ", 60, 0);

    // The buttons must exist by now: LigaComandos attaches their clicks and EstadoInicial enables
    // or disables them.
    LigaComandos();
    BotaoVolta->OnClick = [this](TzObjetoGrafico&) { Volta(); };
    Karaoke->OnClick = [this](TzObjetoGrafico&) { VaiKaraoke(); };
    Pesquisa->OnClick = [this](TzObjetoGrafico&) { VaiPesquisa(); };
    // The table of states has no column for these two, so LigaBotao itself must enable them again.
    LigaBotao(
        BotaoAnterior, [this] { Recua(); }, true);
    LigaBotao(
        BotaoProximo, [this] { Avanca(); }, true);
    EstadoInicial();
}

tTelaFilmes::~tTelaFilmes() = default;

// A step is a 25th of the film, 100 for a length of 2500. With no film open nothing happens.
void tTelaFilmes::RecuaTela() {
    RecuaQuadros(25);
}

bool tTelaFilmes::AvancaTela() {
    AvancaQuadros(25);
    // AvancaQuadros returns nothing, so the flag tells whether a film is open. A step past the end
    // still gives true, and the caller tests the player's error.
    return FilmeAberto;
}

void tTelaFilmes::TiqueRelogio() {
    // The timer is left running, so when a busy screen makes Parar return at once, the next tick
    // tries again.
    if (Tocador->Position() >= Tocador->Length()) Parar();
}

void tTelaFilmes::TrocaMusica(int Passo) {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    // Must come before AbreFilme, which refuses to open while FilmeAberto is set.
    FechaFilme();
    // Adding 10 keeps the remainder from going negative: from song 0 a step of -1 gives 9, and
    // from song 9 a step of 1 gives 0.
    const int indice = (Info.Musica + Passo + 10) % 10;
    Info.DefineMusica(static_cast<uint8_t>(indice));
    // The saved message names the screen as it now is, so that leaving help comes back to
    // this song.
    Info.UltimaMensagem.WParam = indice;
    Titulo->AchaFrame("Tit_" + std::to_string(indice));
    // Point "0" belongs to the frame, so the title is placed again after its frame changes.
    Titulo->PosicionaPonto("0", TituloX, TituloY);
    // The new film is opened at once but not played. If it fails, the message is shown and the
    // screen still ends in the stopped state.
    if (AbreFilme()) {
        try {
            Tocador->Rewind();
        } catch (const ErroMidia&) {
            ErroDispositivo(Tocador->ErrorMessage());
        }
    }
    MudaEstado(Parado);
}

void tTelaFilmes::Avanca() {
    TrocaMusica(1);
}

void tTelaFilmes::Recua() {
    TrocaMusica(-1);
}

void tTelaFilmes::VaiKaraoke() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    TzBox& palco = *Info.Palco;
    FechaFilme();
    MudaEstado(Parado);
    palco.AtivaDicas(false);
    // Eleven frames held 67 ms each block for about 0.7 s, so the film is closed and the panel
    // hidden beforehand.
    Anima(*Karaoke, "Kara_", 11, KaraokeX, KaraokeY, 67);
    Info.Servicos.Fila.Posta(Info.Principal, Mensagem{mensagens::WM_KARAOKE, Info.Musica, 0, 0});
    palco.AtivaDicas(true);
}

void tTelaFilmes::VaiPesquisa() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    TzBox& palco = *Info.Palco;
    palco.AtivaDicas(false);
    FechaFilme();
    MudaEstado(Parado);
    // Twenty frames at 67 ms hold the screen for about 1.3 s; Ocupada stays set throughout.
    Anima(*Pesquisa, "Pesq_", 20, PesquisaX, PesquisaY, 67);
    Info.Servicos.Fila.Posta(Info.Principal, Mensagem{mensagens::WM_PESQUISA, Info.Musica, 0, 0});
    palco.AtivaDicas(true);
}

void tTelaFilmes::Volta() {
    SaiPara(Mensagem{mensagens::WM_QUARTO, Info.Quarto, 0, 0}, "Volt_", VoltaX, VoltaY);
}

}  // namespace tz
