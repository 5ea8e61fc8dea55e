#include "TelaBaseFilmes.h"

#include <filesystem>

#include "engine/TzBox.h"
#include "platform/Dialogos.h"
#include "platform/sound/TMediaPlayer.h"
#include "title/context/Info.h"

namespace tz {

namespace {

bool Existe(const std::string& arquivo) {
    std::error_code erro;
    return std::filesystem::is_regular_file(arquivo, erro);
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
    PainelVideo = std::make_unique<TPainelVideo>();
    PainelVideo->Visible = false;
    PainelVideo->Moldura = false;
    PainelVideo->Cor = Info.FormatoVideo == 1 ? 0x008000 : 0x000000;
}

tTelaBaseFilmes::~tTelaBaseFilmes() {
    PainelVideo.reset();
    Tocador.reset();
}

std::string tTelaBaseFilmes::ArquivoFilme() const {
    return Info.CaminhoArquivo(TInfo::CodigosMusica[Info.Musica < 10 ? Info.Musica : 0], 'a', "_vc",
                               0, Info.ExtensaoVideo());
}

std::string tTelaBaseFilmes::ArquivoFilmeNumero(int n) const {
    return Info.CaminhoArquivoTela("_vc", n, Info.ExtensaoVideo());
}

bool tTelaBaseFilmes::ErroDispositivo(const std::string& texto) {
    Info.Servicos.Dialogos.Mensagem(texto, "Encerrar", "Tiraluz 1");
    return false;
}

bool tTelaBaseFilmes::AbreFilme() {
    if (FilmeAberto) return false;
    Tocador->FileName = ArquivoFilme();
    if (!Existe(Tocador->FileName)) return false;
    try {
        Tocador->Open();
    } catch (const ErroMidia&) {
        return ErroDispositivo(Tocador->ErrorMessage());
    }
    FilmeAberto = true;
    return true;
}

void tTelaBaseFilmes::FechaFilme() {
    if (!FilmeAberto) return;
    if (Tocador->Aberto()) {
        Tocador->Stop();
        Tocador->Close();
    }
    FilmeAberto = false;
}

void tTelaBaseFilmes::PosicionaVideo() {
    const RetanguloPainel& r = RetanguloVideo[Info.FormatoVideo == 1 ? 1 : 0];
    const TzBox& palco = *Info.Palco;
    PainelVideo->SetBounds(palco.Left + r.X, palco.Top + r.Y, r.W, r.H);
    PainelVideo->RetanguloExibicao = {0, 0, PainelVideo->Width, PainelVideo->Height};
}

bool tTelaBaseFilmes::TocaFilme() {
    if (!FilmeAberto) AbreFilme();
    if (!FilmeAberto) return false;
    PosicionaVideo();
    try {
        Tocador->Play();
    } catch (const ErroMidia&) {
        return ErroDispositivo(Tocador->ErrorMessage());
    }
    PainelVideo->Visible = true;
    return true;
}

bool tTelaBaseFilmes::TocaFilmeNumero(int n) {
    const std::string arquivo = ArquivoFilmeNumero(n);
    if (!Existe(arquivo)) return false;
    Tocador->FileName = arquivo;
    try {
        Tocador->Open();
        PainelVideo->RetanguloExibicao = {0, 0, PainelVideo->Width, PainelVideo->Height};
        Tocador->Play();
    } catch (const ErroMidia&) {
        return ErroDispositivo(Tocador->ErrorMessage());
    }
    return true;
}

void tTelaBaseFilmes::Passo(int Divisor, int Sentido) {
    if (Divisor <= 0) return;
    const int64_t quadros = Tocador->Length() / Divisor;
    try {
        Tocador->SetPosition(Tocador->Position() + Sentido * quadros);
    } catch (const ErroMidia&) {
        // The code stays in the player (282 past either end) for the caller to test.
    }
}

void tTelaBaseFilmes::AvancaQuadros(int Divisor) {
    if (!FilmeAberto) AbreFilme();
    if (!FilmeAberto) return;
    Passo(Divisor, 1);
    PosicionaVideo();
}

void tTelaBaseFilmes::RecuaQuadros(int Divisor) {
    if (!FilmeAberto) return;
    Passo(Divisor, -1);
    PosicionaVideo();
}

}  // namespace tz
