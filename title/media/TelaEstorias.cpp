#include "TelaEstorias.h"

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

// Panel, (no title), stop, pause, rewind, play, fast forward, end poll. Unlike the song
// films, a film stepped to its end hides the panel.
constexpr tTelaComandosFilme::LinhaEstado Estados[4] = {
    {false, false, false, false, false, true, true, false},  // stopped
    {true, false, true, true, true, false, true, true},      // playing
    {true, false, true, true, true, true, true, false},      // paused
    {false, false, true, false, true, false, false, false},  // at the end
};

constexpr int32_t CornetaX = 192, CornetaY = 386;
constexpr int32_t VoltaX = 459, VoltaY = 375;
// Steps are a thirtieth of the film.
constexpr int Divisor = 30;

}  // namespace

tTelaEstorias::tTelaEstorias(TInfo& info) : tTelaComandosFilme(info, Estados, RetanguloEstoria) {
    Ocupa ocupa(Ocupada);
    // The first checks come often, to redraw the stage once the film shows its picture.
    Relogio->SetInterval(1);
    CriaCorneta(CornetaX, CornetaY);
    BotaoVolta = CriaSprite("Volt_0", VoltaX, VoltaY, crEmFrente, "Tela principal ", 30, -20);
    BotaoMais = CriaBotao("Mais", 262, 452, "", 0, 0);
    BotaoMenos = CriaBotao("Meno", 177, 463, "", 0, 0);
    BotaoParar = CriaBotao("Stop", 34, 50, "Interromper ", 60, 0);
    BotaoPausa = CriaBotao("Paus", 20, 104, "Pausa ", 60, 0);
    BotaoRecuar = CriaBotao("Rew", 20, 163, "Recuar ", 60, 0);
    BotaoTocar = CriaBotao("Play", 29, 221, "Tocar ", 60, 0);
    BotaoAvancar = CriaBotao("Fast", 19, 281, "Avançar ", 60, 0);

    LigaComandos();
    BotaoVolta->OnClick = [this](TzObjetoGrafico&) { Volta(); };
    Tocador->Frames = 30;
    EstadoInicial();
}

tTelaEstorias::~tTelaEstorias() = default;

std::string tTelaEstorias::ArquivoEstoria() const {
    return Info.CaminhoArquivoTela("_vc", 0, ".avi");
}

bool tTelaEstorias::AbreFilmeTela() {
    return AbreArquivo(ArquivoEstoria());
}

void tTelaEstorias::PoeNoRetangulo() {
    PainelVideo->SetBounds(RetanguloEstoria.Left, RetanguloEstoria.Top, RetanguloEstoria.Width,
                           RetanguloEstoria.Height);
    ExibicaoNoPainel();
    AtualizaPainel();
}

bool tTelaEstorias::TocaFilmeTela() {
    if (!FilmeAberto) return false;
    PoeNoRetangulo();
    if (!Toca()) return false;
    PainelVideo->Visible = true;
    AtualizaPainel();
    return true;
}

void tTelaEstorias::RecuaTela() {
    if (!FilmeAberto) return;
    Tocador->Frames = Tocador->Length() / Divisor;
    try {
        Tocador->Back();
    } catch (const ErroMidia&) {
        // 282 before the start: the caller tests it.
    }
}

bool tTelaEstorias::AvancaTela() {
    if (!FilmeAberto) {
        if (!AbreFilmeTela()) return false;
        PoeNoRetangulo();
    }
    Tocador->Frames = Tocador->Length() / Divisor;
    try {
        Tocador->Step();
    } catch (const ErroMidia&) {
        // 282 past the end: the caller tests it.
    }
    return true;
}

void tTelaEstorias::TiqueRelogio() {
    Relogio->SetEnabled(false);
    const int64_t posicao = Tocador->Position();
    if (posicao >= Tocador->Length()) {
        Parar();
        // A check that found the screen busy comes again.
        if (Estado == Tocando) Relogio->SetEnabled(true);
        return;
    }
    if (posicao == 2) {
        // The film shows its picture by now: the whole stage once more around it.
        TzBox& palco = *Info.Palco;
        palco.AplicaPaleta();
        palco.Redesenha();
        palco.CopiaParaTela();
        Relogio->SetInterval(1000);
    }
    Relogio->SetEnabled(true);
}

void tTelaEstorias::Volta() {
    SaiPara(Mensagem{mensagens::WM_QUARTO, -1, 0, 0}, "Volt_", VoltaX, VoltaY);
}

}  // namespace tz
