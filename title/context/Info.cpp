/*
 * Keeps the state a running title shares: the folder its files are under, the settings in force,
 * the stage, and the current screen and song. Construction settles the folder first, then the
 * settings, which are looked up with it, and builds the stage last, so a refused first-run dialog
 * leaves no stage behind. File paths are then composed from the folder and the current screen or
 * song, which must be set before asking for them. Both settings paths end the program through one
 * guarded call and an exception that unwinds the caller.
 */
#include "title/context/Info.h"

#include <cstdio>

#include "base/HostPalco.h"
#include "engine/TzBox.h"
#include "platform/CaminhoDisco.h"
#include "platform/sound/TMediaPlayer.h"
#include "title/context/DialogoPreferencias.h"
#include "title/context/FimPrograma.h"
#include "title/context/Preferencias.h"

namespace tz {

namespace {

// Keeps the final separator: "/opt/tz/prog" gives "/opt/tz/". A bare name gives an empty string,
// which leaves later paths relative to the working directory.
std::string PastaDe(const std::string& caminho) {
    const size_t fim = caminho.find_last_of("/\\");
    return fim == std::string::npos ? std::string() : caminho.substr(0, fim + 1);
}

}  // namespace

TInfo::TInfo(const std::string& caminhoPrograma, ServicosTitulo& servicos, IdReceptor principal,
             int32_t larguraCliente, int32_t alturaCliente, const std::string& pastaDisco)
    : Servicos(servicos),
      DiretorioPrograma(pastaDisco.empty() ? PastaDe(caminhoPrograma) : pastaDisco),
      Principal(principal) {
    // Paths are built by plain concatenation, so a folder given as "/mnt/cd" must become
    // "/mnt/cd/".
    if (!DiretorioPrograma.empty() && DiretorioPrograma.back() != '/') DiretorioPrograma += '/';
    Jogo = 0;
    LeConfiguracao();

    Palco = std::make_unique<TzBox>(Servicos.Relogio);
    Palco->DefineDC(&Servicos.Host);
    Palco->DefineCursorPadrao(cursores::crDefault);
    Palco->AtivaDicas(true);
    // Centres the stage: a client area 200 wider than it puts its left edge at 100, a narrower one
    // makes the edge negative.
    Palco->SetBounds((larguraCliente - LarguraPalco) / 2, (alturaCliente - AlturaPalco) / 2,
                     LarguraPalco, AlturaPalco);
}

TInfo::~TInfo() = default;

void TInfo::LeConfiguracao() {
    Preferencias p(Servicos);
    p.PreparaVideo(DiretorioPrograma);
    // The dialog opens only when a value is missing; complete settings start without a question.
    if (p.FaltaValor() && !Servicos.Preferencias.Executa(p)) {
        EncerraPrograma();
        throw FimPeloUsuario("Preferências canceladas");
    }
    FormatoVideo = p.Controles.rgVideo;
    InverteCanais = p.Controles.cbAudio;
    DiretorioGravacoes = p.Controles.ebDiretorio;
    VolumeMaximo = p.Controles.VolumeMaximo;
}

void TInfo::MostraPreferencias() {
    Palco->AtivaDicas(false);
    try {
        Preferencias p(Servicos);
        p.PreparaVideo(DiretorioPrograma);
        Servicos.Preferencias.Executa(p);
        // Whichever button closed it: the program goes on with what the controls show.
        FormatoVideo = p.Controles.rgVideo;
        InverteCanais = p.Controles.cbAudio;
        DiretorioGravacoes = p.Controles.ebDiretorio;
        if (VolumeMaximo != p.Controles.VolumeMaximo) {
            VolumeMaximo = p.Controles.VolumeMaximo;
            // Runs only on a real change, with the new maximum already stored for the callback to
            // read.
            if (AoMudarVolumeMaximo) AoMudarVolumeMaximo();
        }
    } catch (const FimPrograma&) {
        // The settings store failed and its message has been shown.
        EncerraPrograma();
        // Hints stay off on this path, since the program is ending.
        throw;
    }
    Palco->AtivaDicas(true);
}

std::string TInfo::ExtensaoVideo() const {
    // Every value but 1 selects the first extension.
    return ExtensoesVideo[FormatoVideo == 1 ? 1 : 0];
}

void TInfo::DefineTela(const std::string& pasta, char letra, const Mensagem& mensagem) {
    Pasta = pasta;
    Letra = letra;
    UltimaMensagem = mensagem;
}

void TInfo::DefineMusica(uint8_t indice) {
    Musica = indice;
}

std::string TInfo::DiretorioTela() const {
    return DiretorioPrograma + Pasta + "/";
}

std::string TInfo::DiretorioMusica() const {
    // An index past the table falls back to the first song's folder.
    return DiretorioPrograma + CodigosMusica[Musica < CodigosMusica.size() ? Musica : 0] + "/";
}

std::string TInfo::NomeArquivo(const std::string& pasta, char letra, const std::string& tipo,
                               int numero, const std::string& extensao) const {
    char digitos[16];
    // Pads to two digits without cutting longer numbers: "GE", 'E', "_bg", 0, ".bmp" give
    // "GE/GEE_bg00.bmp" under the program folder.
    std::snprintf(digitos, sizeof digitos, "%.2d", numero);
    return DiretorioPrograma + pasta + "/" + pasta + std::string(1, letra) + tipo + digitos +
           extensao;
}

std::string TInfo::CaminhoArquivo(const std::string& pasta, char letra, const std::string& tipo,
                                  int numero, const std::string& extensao) const {
    return CaminhoDisco::Resolve(NomeArquivo(pasta, letra, tipo, numero, extensao));
}

std::string TInfo::NomeArquivoTela(const std::string& tipo, int numero,
                                   const std::string& extensao) const {
    return NomeArquivo(Pasta, Letra, tipo, numero, extensao);
}

std::string TInfo::CaminhoArquivoTela(const std::string& tipo, int numero,
                                      const std::string& extensao) const {
    return CaminhoArquivo(Pasta, Letra, tipo, numero, extensao);
}

std::string TInfo::CaminhoDisco(const std::string& nome) const {
    return ::tz::CaminhoDisco::Resolve(DiretorioPrograma + nome);
}

std::unique_ptr<TMediaPlayer> TInfo::NovoMediaPlayer() const {
    return std::make_unique<TMediaPlayer>(Servicos.DriversMidia, Servicos.Avisos);
}

void TInfo::EncerraPrograma() {
    // The flag is raised before the callback, so a repeated or nested call does nothing.
    if (encerrando_) return;
    encerrando_ = true;
    if (AoEncerrar) AoEncerrar();
}

}  // namespace tz
