#include "TelaBaseFilmes.h"

#include <filesystem>

#include "base/DiscoArquivos.h"
#include "engine/TzBox.h"
#include "platform/Dialogos.h"
#include "platform/sound/TMediaPlayer.h"
#include "title/context/Info.h"

namespace tz {

namespace {

bool Existe(const std::string& arquivo) {
    return EhArquivoDisco(arquivo);
}

struct RetanguloPainel {
    int32_t X, Y, W, H;
};

// Where the film shows, from the stage's top-left corner, by video format.
constexpr RetanguloPainel RetanguloVideo[2] = {{194, 86, 320, 240}, {135, 12, 448, 336}};

}  // namespace

tTelaBaseFilmes::tTelaBaseFilmes(TInfo& info) : tTelaBase(info) {
    Tocador = Info.NovoMediaPlayer();
    // The screens rewind and poll themselves; the player never shows controls of its own.
    Tocador->AutoRewind = false;
    Tocador->Display = Info.Palco->Host();
    PainelVideo = std::make_unique<TPainelVideo>();
    PainelVideo->Visible = false;
    PainelVideo->Cor = Info.FormatoVideo == 1 ? 0x008000 : 0x000000;
    EnviaPainel();
}

tTelaBaseFilmes::~tTelaBaseFilmes() {
    // The film goes before the panel it shows in, and the panel leaves the window with the
    // screen.
    Tocador.reset();
    PainelVideo->Visible = false;
    EnviaPainel();
    PainelVideo.reset();
}

std::string tTelaBaseFilmes::ArquivoFilme() const {
    // Musica indexes the code table, so a value of 10 or more falls back to entry 0 instead of
    // reading past the songs.
    return Info.CaminhoArquivo(TInfo::CodigosMusica[Info.Musica < 10 ? Info.Musica : 0], 'a', "_vc",
                               0, Info.ExtensaoVideo());
}

std::string tTelaBaseFilmes::ArquivoFilmeNumero(int n) const {
    return Info.CaminhoArquivoTela("_vc", n, Info.ExtensaoVideo());
}

void tTelaBaseFilmes::EnviaPainel() {
    HostPalco* host = Info.Palco->Host();
    if (host == nullptr) return;
    const TzBox& palco = *Info.Palco;
    const TPainelVideo& p = *PainelVideo;
    PainelHost h;
    h.Area = p.Area();
    h.Area.Left += palco.Left;
    h.Area.Top += palco.Top;
    h.Visible = p.Visible;
    h.Cor = p.Cor;
    h.Exibicao = p.RetanguloExibicao;
    host->DefinePainel(h);
}

void tTelaBaseFilmes::AtualizaPainel() {
    EnviaPainel();
    AoMudarPainel();
}

bool tTelaBaseFilmes::ErroDispositivo(const std::string& texto) {
    Info.Servicos.Dialogos.Mensagem(texto, "Encerrar", "Tiraluz 1");
    return false;
}

bool tTelaBaseFilmes::AbreArquivo(const std::string& arquivo) {
    if (FilmeAberto) return false;
    Tocador->FileName = arquivo;
    // A film that is not there (or a folder in its place) is the device's "file not found",
    // shown as a film it refuses is.
    if (!Existe(Tocador->FileName))
        return ErroDispositivo(
            TMediaPlayer::TextoErroArquivo(erros_midia::ArquivoNaoEncontrado, arquivo));
    try {
        Tocador->Open();
    } catch (const ErroMidia&) {
        return ErroDispositivo(Tocador->ErrorMessage());
    }
    FilmeAberto = true;
    return true;
}

bool tTelaBaseFilmes::AbreFilme() {
    return AbreArquivo(ArquivoFilme());
}

void tTelaBaseFilmes::FechaFilme() {
    if (!FilmeAberto) return;
    // The flag is cleared before the device is touched, so it does not stay set if a command below
    // raises.
    FilmeAberto = false;
    if (Tocador->Aberto()) {
        try {
            Tocador->Stop();
        } catch (const ErroMidia&) {
            // A device that cannot stop is closed all the same.
        }
        Tocador->Close();
    }
}

void tTelaBaseFilmes::ExibicaoNoPainel() {
    PainelVideo->RetanguloExibicao = {0, 0, PainelVideo->Width, PainelVideo->Height};
}

// Format 1 gets the 448 x 336 place at (135, 12), any other value the 320 x 240 one at (194, 86).
// An enlarged panel also returns to this size.
void tTelaBaseFilmes::PosicionaVideo() {
    const RetanguloPainel& r = RetanguloVideo[Info.FormatoVideo == 1 ? 1 : 0];
    PainelVideo->SetBounds(r.X, r.Y, r.W, r.H);
    ExibicaoNoPainel();
    AtualizaPainel();
}

bool tTelaBaseFilmes::Toca() {
    try {
        Tocador->Play();
    } catch (const ErroMidia&) {
        return ErroDispositivo(Tocador->ErrorMessage());
    }
    return true;
}

// AbreFilme's result is not used, because it is false for a film that was open before. The panel
// appears only after the player has started, so a refused film leaves it as it was.
bool tTelaBaseFilmes::TocaFilme() {
    if (!FilmeAberto) AbreFilme();
    if (!FilmeAberto) return false;
    PosicionaVideo();
    if (!Toca()) return false;
    PainelVideo->Visible = true;
    AtualizaPainel();
    return true;
}

// FilmeAberto is not set here, so FechaFilme does nothing for a film opened only by this call.
bool tTelaBaseFilmes::TocaFilmeNumero(int n) {
    const std::string arquivo = ArquivoFilmeNumero(n);
    if (!Existe(arquivo)) return false;
    Tocador->FileName = arquivo;
    try {
        Tocador->Open();
    } catch (const ErroMidia&) {
        return ErroDispositivo(Tocador->ErrorMessage());
    }
    ExibicaoNoPainel();
    AtualizaPainel();
    return Toca();
}

void tTelaBaseFilmes::Passo(int Divisor, bool Frente) {
    if (Divisor <= 0) return;
    // The step is a fraction of the whole film: a length of 9000 and a divisor of 10 move 900. A
    // divisor of zero or less never reaches this division.
    Tocador->Frames = Tocador->Length() / Divisor;
    try {
        if (Frente)
            Tocador->Step();
        else
            Tocador->Back();
    } catch (const ErroMidia&) {
        // The code stays in the player (282 past either end) for the caller to test.
    }
}

// Stepping forward opens the film when needed, while RecuaQuadros does nothing without an open
// one, as there is nothing behind the start.
void tTelaBaseFilmes::AvancaQuadros(int Divisor) {
    if (!FilmeAberto) AbreFilme();
    if (!FilmeAberto) return;
    Passo(Divisor, true);
    PosicionaVideo();
}

void tTelaBaseFilmes::RecuaQuadros(int Divisor) {
    if (!FilmeAberto) return;
    Passo(Divisor, false);
    PosicionaVideo();
}

}  // namespace tz
