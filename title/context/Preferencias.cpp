#include "title/context/Preferencias.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/CaminhoDisco.h"
#include "platform/Dialogos.h"
#include "platform/Registro.h"
#include "platform/sound/TMediaPlayer.h"
#include "title/context/FimPrograma.h"
#include "title/context/Info.h"

namespace tz {

namespace fs = std::filesystem;

namespace {

// With the error code overload, a path that cannot be examined counts as no folder instead of
// raising.
bool PastaExiste(const std::string& pasta) {
    std::error_code erro;
    return !pasta.empty() && fs::is_directory(fs::path(pasta), erro);
}

}  // namespace

template <class F>
auto Preferencias::Protegido(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const ErroRegistro& e) {
        FalhaRegistro(e);
    }
}

void Preferencias::FalhaRegistro(const ErroRegistro& e) {
    // The store is never repaired here: the message names the settings' place, so that the
    // person who looks after the machine knows what to mend, and says when the disk is full.
    std::string texto = TextoErroRegistro;
    if (dynamic_cast<const ErroRegistroDiscoCheio*>(&e) != nullptr)
        texto += std::string("\n") + registro::TextoDiscoCheio;
    const std::string local = registro_ ? registro_->Local(registro::ChaveTiraluz) : "";
    if (!local.empty()) texto += "\n" + local;
    servicos_.Dialogos.Mensagem(texto, "Encerrar", "Tiraluz 1");
    throw FimPrograma(TextoErroRegistro);
}

Preferencias::Preferencias(ServicosTitulo& servicos) : servicos_(servicos) {
    Protegido([&] {
        // The settings' object first: a failure names their place.
        registro_ = servicos_.CriaRegistro();
        registro_->DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);

        auto sistema = servicos_.CriaRegistro();
        sistema->DefineRaiz(ChaveRaiz::HKEY_LOCAL_MACHINE);
        if (!sistema->AbreChave(registro::ChaveVersaoAtual, false)) throw ErroRegistro("");
        diretorioProgramas_ = sistema->LeTexto(registro::ValorProgramFilesDir);

        if (!registro_->AbreChave(registro::ChaveTiraluz, true)) throw ErroRegistro("");

        faltaVideo_ = !registro_->ValorExiste(registro::ValorFormatoVideo);
        if (!faltaVideo_) {
            // Only the two formats exist; anything else written by hand (another number, a
            // word) shows as the first, and the file stays as it is.
            const int32_t v = LeInteiroOu(*registro_, registro::ValorFormatoVideo, 0);
            Controles.rgVideo = (v == 1) ? 1 : 0;
        }
        faltaInverte_ = !registro_->ValorExiste(registro::ValorInverterCanais);
        if (!faltaInverte_)
            Controles.cbAudio = LeInteiroOu(*registro_, registro::ValorInverterCanais, 0) != 0;
        // Out of the scale (written by hand) counts as its nearest end; a word as no limit.
        if (registro_->ValorExiste(registro::ValorVolumeMaximo))
            Controles.VolumeMaximo =
                std::clamp(LeInteiroOu(*registro_, registro::ValorVolumeMaximo, 10), 1, 10);
        faltaDiretorio_ = !registro_->ValorExiste(registro::ValorDiretorio);
        if (!faltaDiretorio_) {
            Controles.ebDiretorio = registro_->LeTexto(registro::ValorDiretorio);
            faltaDiretorio_ = !PastaExiste(Controles.ebDiretorio);
        }
    });
    Controles.AbasVisiveis = !FaltaValor();
    Controles.PaginaAtiva = PaginaPreferencias::Video;
    videoAoAbrir_ = Controles.rgVideo;
    inverteAoAbrir_ = Controles.cbAudio;
    volumeMaximoAoAbrir_ = Controles.VolumeMaximo;
    diretorioAoAbrir_ = Controles.ebDiretorio;
}

Preferencias::~Preferencias() = default;

// Trailing separators go first so that the join has just one: "C:\Programs\" gives
// "C:\Programs/Quorvane/Tiraluz 1". The size test keeps a path that is a single separator from
// becoming empty.
std::string Preferencias::DiretorioPadrao() const {
    std::string base = diretorioProgramas_;
    while (base.size() > 1 && (base.back() == '/' || base.back() == '\\')) base.pop_back();
    return base + "/Quorvane/Tiraluz 1";
}

// The file name is appended directly, so diretorioPrograma must end in a separator. When the
// sample film does not open, a stored choice of 1 is set to 0 both in the control and in the
// store, so the next start reads 0.
void Preferencias::PreparaVideo(const std::string& diretorioPrograma) {
    diretorioPrograma_ = diretorioPrograma;
    Controles.rgVideoHabilitado =
        TestaVideo(CaminhoDisco::Resolve(diretorioPrograma + "ab\\aba_vc00.mpg"));
    if (Controles.rgVideo == 1 && !Controles.rgVideoHabilitado) {
        Controles.rgVideo = 0;
        Protegido([&] {
            registro_->EscreveInteiro(registro::ValorFormatoVideo, 0);
            faltaVideo_ = !registro_->ValorExiste(registro::ValorFormatoVideo);
        });
    }
}

bool Preferencias::TestaVideo(const std::string& arquivo) {
    return AbreSemErro(servicos_.DriversMidia, servicos_.Avisos, arquivo);
}

// The flags are tested in page order, so repeated calls walk the user through video, audio and
// folder as each one is answered. With nothing missing, page and focus stay as they are.
void Preferencias::MostraPaginaFaltante() {
    PaginaPreferencias p;
    if (faltaVideo_)
        p = PaginaPreferencias::Video;
    else if (faltaInverte_)
        p = PaginaPreferencias::Audio;
    else if (faltaDiretorio_)
        p = PaginaPreferencias::Diretorio;
    else
        return;
    Controles.PaginaAtiva = p;
    // The radio group takes no focus while disabled; the page keeps it then.
    if (p != PaginaPreferencias::Video || Controles.rgVideoHabilitado) Controles.Foco = p;
}

void Preferencias::FormActivate() {
    if (!FaltaValor()) return;
    if (faltaDiretorio_) {
        Controles.ebDiretorio = DiretorioPadrao();
        // The copy moves along with the proposed folder. Otherwise Ok on the video page would see
        // the proposal as a change and write a folder the user has not been shown yet.
        diretorioAoAbrir_ = Controles.ebDiretorio;
    }
    MostraPaginaFaltante();
}

// Cancelling lets the form close with settings still missing; the caller can tell by FaltaValor
// and Cancelado.
bool Preferencias::FormClose() {
    if (!FaltaValor() || cancelado_) return true;
    MostraPaginaFaltante();
    return false;
}

void Preferencias::MudaPagina(PaginaPreferencias nova) {
    Controles.Foco = Controles.PaginaAtiva;
    Controles.PaginaAtiva = nova;
    Controles.Foco = nova;
}

void Preferencias::bOkClick() {
    const PaginaPreferencias ativa = Controles.PaginaAtiva;
    bool pastaVazia = false;
    Protegido([&] {
        if ((faltaVideo_ && ativa == PaginaPreferencias::Video) ||
            Controles.rgVideo != videoAoAbrir_) {
            registro_->EscreveInteiro(registro::ValorFormatoVideo, Controles.rgVideo);
            faltaVideo_ = !registro_->ValorExiste(registro::ValorFormatoVideo);
        }
        if ((faltaInverte_ && ativa == PaginaPreferencias::Audio) ||
            Controles.cbAudio != inverteAoAbrir_) {
            registro_->EscreveBooleano(registro::ValorInverterCanais, Controles.cbAudio);
            faltaInverte_ = !registro_->ValorExiste(registro::ValorInverterCanais);
        }
        if (Controles.VolumeMaximo != volumeMaximoAoAbrir_) {
            Controles.VolumeMaximo = std::clamp(Controles.VolumeMaximo, 1, 10);
            registro_->EscreveInteiro(registro::ValorVolumeMaximo, Controles.VolumeMaximo);
            volumeMaximoAoAbrir_ = Controles.VolumeMaximo;
        }
        if ((faltaDiretorio_ && ativa == PaginaPreferencias::Diretorio) ||
            Controles.ebDiretorio != diretorioAoAbrir_) {
            registro_->EscreveTexto(registro::ValorDiretorio, Controles.ebDiretorio);
            if (Controles.ebDiretorio.empty()) {
                pastaVazia = true;
                return;
            }
            if (!PastaExiste(Controles.ebDiretorio)) {
                // A folder that cannot be made is asked for again at the next start.
                std::error_code erro;
                fs::create_directories(fs::path(Controles.ebDiretorio), erro);
            }
            faltaDiretorio_ = !registro_->ValorExiste(registro::ValorDiretorio);
        }
    });
    // A folder without a name cannot be made: the value is written, the flag stays as it was.
    if (pastaVazia) servicos_.Dialogos.Mensagem("Não é possível criar o diretório .", "Ok", "Erro");
}

}  // namespace tz
