/*
 * Plays media through one device driver at a time, made by a provider according to the device type
 * or the file's extension. Commands first require an open device, then pass the work to the
 * driver, and a nonzero code from it is kept in erro_ and thrown as an exception. Two flags hold
 * the state the driver is not asked for: pausado_, and pendente_, which says that the current play
 * still owes a notification. Starting a play opens a new session in guarda_, so an end reported
 * late by an earlier play is ignored. Interrupted plays get their notification through the queue,
 * not inside the command that cut them.
 */
#include "platform/sound/TMediaPlayer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/DiscoArquivos.h"

namespace tz {

namespace {

// The extension is compared in lower case, so "Tema.MID" gives ".mid" and the sequencer; a name
// with no extension, or an unlisted one, gives dtOther and leaves it to the provider whether a
// driver exists.
TMPDeviceTypes TipoPelaExtensao(const std::string& arquivo) {
    std::string ext = std::filesystem::path(arquivo).extension().string();
    // tolower is undefined for negative values other than EOF, so the characters of accented names
    // must pass as unsigned char.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".mid" || ext == ".midi" || ext == ".rmi") return TMPDeviceTypes::dtSequencer;
    if (ext == ".wav") return TMPDeviceTypes::dtWaveAudio;
    if (ext == ".avi") return TMPDeviceTypes::dtAVIVideo;
    if (ext == ".mpg" || ext == ".mpeg") return TMPDeviceTypes::dtDigitalVideo;
    return TMPDeviceTypes::dtOther;
}

}  // namespace

TMediaPlayer::TMediaPlayer(ProvedorDriversMidia& provedor, FilaAvisos& avisos)
    : provedor_(provedor), avisos_(avisos) {}

TMediaPlayer::~TMediaPlayer() {
    if (driver_) driver_->Fecha();
}

std::string TMediaPlayer::TextoErro(int codigo) {
    using namespace erros_midia;
    switch (codigo) {
        case Nenhum:
            return "O comando especificado foi executado.";
        case DispositivoInvalido:
            return "O dispositivo de mídia não está aberto.";
        case DriverAusente:
            return "Não há driver para o tipo de dispositivo especificado.";
        case FuncaoNaoSuportada:
            return "O dispositivo de mídia não aceita o comando especificado.";
        case ArquivoNaoEncontrado:
            return "Não foi possível encontrar o arquivo especificado. Verifique se o caminho e "
                   "o nome do arquivo estão corretos.";
        case ExtensaoSemDispositivo:
            return "A extensão do arquivo especificado não tem nenhum dispositivo associado.";
        case DispositivoNaoPronto:
            return "O dispositivo não está pronto. Verifique se há um disco com faixas de áudio.";
        case FormatoTempoInvalido:
            return "O formato de tempo especificado não é válido para este dispositivo.";
        case ForaDoIntervalo:
            return "O valor especificado está fora do intervalo permitido para o comando.";
        case ArquivoInvalido:
            return "O arquivo especificado não pode ser tocado pelo dispositivo de mídia. O "
                   "arquivo pode estar danificado ou em formato incorreto.";
        case ArquivoNecessario:
            return "É necessário um nome de arquivo válido.";
        default:
            return "Erro desconhecido do dispositivo de mídia (" + std::to_string(codigo) + ").";
    }
}

// Only the two codes that concern the file itself have a text with its name; other codes, or an
// empty name, fall back to the general text.
std::string TMediaPlayer::TextoErroArquivo(int codigo, const std::string& arquivo) {
    if (arquivo.empty()) return TextoErro(codigo);
    if (codigo == erros_midia::ArquivoInvalido)
        return "O arquivo " + arquivo +
               " não pode ser tocado pelo dispositivo de mídia. O arquivo pode estar danificado "
               "ou em formato incorreto.";
    if (codigo == erros_midia::ArquivoNaoEncontrado)
        return "Não foi possível encontrar o arquivo " + arquivo +
               ". Verifique se o caminho e o nome do arquivo estão corretos.";
    return TextoErro(codigo);
}

std::string TMediaPlayer::ErrorMessage() const {
    // A file the device refuses or cannot find is named, so that the user knows which one is
    // damaged: the one the device names (a track of the disc), else the one opened.
    const std::string doDriver = driver_ ? driver_->ArquivoErro() : std::string();
    return TextoErroArquivo(erro_, doDriver.empty() ? FileName : doDriver);
}

// The code is stored before the throw because ErrorMessage builds its text from erro_. A zero code
// is stored too, so a command that succeeds clears the previous error.
void TMediaPlayer::Confere(int codigo) {
    erro_ = codigo;
    if (codigo != 0) throw ErroMidia(codigo, ErrorMessage());
}

// Confere throws here, so callers may use driver_ without testing it once this returns.
void TMediaPlayer::ExigeAberto() {
    if (!driver_) Confere(erros_midia::DispositivoInvalido);
}

// The value is set on delivery, not on posting: with two notifications queued, each OnNotify reads
// its own.
void TMediaPlayer::PostaNotificacao(TMPNotifyValues valor) {
    avisos_.Posta(guarda_.SeVivo([this, valor] {
        notifyValue_ = valor;
        if (OnNotify) OnNotify(*this);
    }));
}

// The session ends even when nothing is pending, so that the end of the old play cannot touch the
// state of the next one.
void TMediaPlayer::EncerraPendente(TMPNotifyValues valor) {
    guarda_.EncerraSessao();
    if (!pendente_) return;
    pendente_ = false;
    PostaNotificacao(valor);
}

void TMediaPlayer::Open() {
    if (driver_) Close();
    TMPDeviceTypes tipo = DeviceType;
    if (tipo == TMPDeviceTypes::dtAutoSelect) {
        if (FileName.empty()) Confere(erros_midia::ArquivoNecessario);
        tipo = TipoPelaExtensao(FileName);
    }
    // The driver stays local until the file has opened: a failure throws with driver_ still null,
    // and the player is left closed.
    auto driver = provedor_.CriaDriver(tipo);
    if (!driver) {
        // DeviceType is tested and not tipo, which no longer says dtAutoSelect: the error blames
        // the extension only when the extension made the choice.
        Confere(DeviceType == TMPDeviceTypes::dtAutoSelect ? erros_midia::ExtensaoSemDispositivo
                                                           : erros_midia::DriverAusente);
    }
    driver->DefineDisplay(Display);
    const int codigo = driver->Abre(FileName);
    if (codigo == erros_midia::ArquivoNaoEncontrado) {
        // This case has its own exception type and bypasses Confere, so the code must be stored by
        // hand.
        erro_ = codigo;
        throw ErroAberturaArquivo(FileName);
    }
    Confere(codigo);
    driver_ = std::move(driver);
    pausado_ = false;
}

void TMediaPlayer::Close() {
    if (!driver_) return;
    // The device goes away with its pending notification: nothing is left to report on.
    guarda_.EncerraSessao();
    pendente_ = false;
    driver_->Fecha();
    driver_.reset();
    pausado_ = false;
    erro_ = 0;
}

void TMediaPlayer::Inicia() {
    // The driver posts this when the play reaches its end; it runs with the other
    // notifications on the program's thread.
    auto aoTerminar = [this, marca = guarda_.NovaSessao()] {
        if (!marca.Vale()) return;
        pausado_ = false;
        if (!pendente_) return;
        // Cleared before OnNotify runs, because the handler may call Play, which sets the flag for
        // the new play.
        pendente_ = false;
        notifyValue_ = TMPNotifyValues::nvSuccessful;
        if (OnNotify) OnNotify(*this);
    };
    Confere(driver_->Toca(aoTerminar));
}

void TMediaPlayer::Play() {
    ExigeAberto();
    EncerraPendente(TMPNotifyValues::nvSuperseded);
    // Only a device standing stopped at its end goes back to 0; one that was paused or stopped
    // midway keeps its position.
    if (AutoRewind && !pausado_ && !driver_->Tocando() && driver_->NoFim()) {
        Confere(driver_->Posiciona(0));
    }
    pausado_ = false;
    Inicia();
    // Set only after Inicia returns, so a play that fails to start throws first and owes no
    // notification. This relies on the end being posted: run inside Toca, it would find the flag
    // still false.
    pendente_ = Notify;
}

void TMediaPlayer::Pause() {
    ExigeAberto();
    // A second Pause resumes; with nothing playing, the call has no effect.
    if (pausado_) {
        Resume();
        return;
    }
    if (!driver_->Tocando()) return;
    Confere(driver_->Pausa());
    pausado_ = true;
}

void TMediaPlayer::Resume() {
    ExigeAberto();
    if (!pausado_) return;
    // The notified play goes on: its notification stays pending across the pause.
    const bool pendente = pendente_;
    pausado_ = false;
    Inicia();
    // A notification already owed survives even if Notify is now false, and a Notify turned on
    // during the pause adds one to a play that had none.
    pendente_ = pendente || Notify;
}

void TMediaPlayer::Stop() {
    ExigeAberto();
    // The driver stops first: if it refuses, the exception leaves the pending notification in
    // place.
    Confere(driver_->Para());
    pausado_ = false;
    EncerraPendente(TMPNotifyValues::nvAborted);
}

void TMediaPlayer::Rewind() {
    SetPosition(0);
}

void TMediaPlayer::SetPosition(int64_t posicao) {
    ExigeAberto();
    // The position is checked before anything is stopped, so a refused value throws while the
    // current play goes on, its notification still pending. An accepted one leaves the device
    // stopped there, even if it was playing.
    Confere(driver_->ConferePosicao(posicao));
    Confere(driver_->Para());
    pausado_ = false;
    EncerraPendente(TMPNotifyValues::nvAborted);
    Confere(driver_->Posiciona(posicao));
}

void TMediaPlayer::Step() {
    ExigeAberto();
    // The pending play is aborted before the driver moves, so its notification goes out even when
    // the step then fails.
    EncerraPendente(TMPNotifyValues::nvAborted);
    pausado_ = false;
    Confere(driver_->Passo(Frames));
}

void TMediaPlayer::Back() {
    ExigeAberto();
    EncerraPendente(TMPNotifyValues::nvAborted);
    pausado_ = false;
    Confere(driver_->Passo(-Frames));
}

// The queries from here on do not throw when no device is open: they answer 0, milliseconds or
// mpNotReady.
int64_t TMediaPlayer::Position() const {
    return driver_ ? driver_->Posicao() : 0;
}

int64_t TMediaPlayer::Length() const {
    return driver_ ? driver_->Comprimento() : 0;
}

TMPTimeFormats TMediaPlayer::TimeFormat() const {
    return driver_ ? driver_->FormatoTempo() : TMPTimeFormats::tfMilliseconds;
}

void TMediaPlayer::SetTimeFormat(TMPTimeFormats formato) {
    ExigeAberto();
    Confere(driver_->DefineFormatoTempo(formato));
}

int TMediaPlayer::Tracks() const {
    return driver_ ? driver_->Faixas() : 0;
}

int64_t TMediaPlayer::TrackPosition(int faixa) const {
    return driver_ ? driver_->InicioFaixa(faixa) : 0;
}

int64_t TMediaPlayer::TrackLength(int faixa) const {
    return driver_ ? driver_->ComprimentoFaixa(faixa) : 0;
}

TMPModes TMediaPlayer::Mode() const {
    if (!driver_) return TMPModes::mpNotReady;
    if (pausado_) return TMPModes::mpPaused;
    return driver_->Tocando() ? TMPModes::mpPlaying : TMPModes::mpStopped;
}

// Tries the file on a temporary player, which opens and closes it without playing, so the caller
// gets a plain yes or no in place of the exceptions of Open.
bool AbreSemErro(ProvedorDriversMidia& provedor, FilaAvisos& avisos, const std::string& arquivo) {
    if (!EhArquivoDisco(arquivo)) return false;
    try {
        TMediaPlayer player(provedor, avisos);
        player.AutoRewind = false;
        player.FileName = arquivo;
        player.Open();
        if (player.Error() != 0) return false;
        player.Close();
        return true;
    } catch (...) {
        // The question is only whether the file opens; any failure answers it.
        return false;
    }
}

}  // namespace tz
