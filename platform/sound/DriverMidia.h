#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/HostPalco.h"

namespace tz {

// Media device types of the media player; automatic selection picks one by the file's
// extension.
enum class TMPDeviceTypes {
    dtAutoSelect,
    dtAVIVideo,
    dtCDAudio,
    dtDAT,
    dtDigitalVideo,
    dtMMMovie,
    dtOther,
    dtOverlay,
    dtScanner,
    dtSequencer,
    dtVCR,
    dtVideodisc,
    dtWaveAudio
};

enum class TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };

// Units of positions and lengths. tfMSF packs minutes, seconds and CD frames (75 a second) into
// the lowest three bytes; tfTMSF packs track, minutes, seconds and CD frames into the four,
// counted from the start of that track.
enum class TMPTimeFormats {
    tfMilliseconds,
    tfHMS,
    tfMSF,
    tfFrames,
    tfSMPTE24,
    tfSMPTE25,
    tfSMPTE30,
    tfSMPTE30Drop,
    tfBytes,
    tfSamples,
    tfTMSF
};

// Error codes the player reports, as the media devices of the period numbered them.
namespace erros_midia {
constexpr int Nenhum = 0;
constexpr int DispositivoInvalido = 257;  // no device open
constexpr int DriverAusente = 266;        // no driver for this device type
constexpr int FuncaoNaoSuportada = 274;
constexpr int ArquivoNaoEncontrado = 275;
constexpr int DispositivoNaoPronto = 276;  // no disc, or a disc without audio tracks
constexpr int ExtensaoSemDispositivo = 281;
constexpr int ForaDoIntervalo = 282;
constexpr int FormatoTempoInvalido = 293;
constexpr int ArquivoInvalido = 296;
constexpr int ArquivoNecessario = 304;
}  // namespace erros_midia

// One kind of media device behind TMediaPlayer (the sequencer, the CD audio; video later).
// Every call runs on the program's thread and returns an error code (0 for success).
// Positions and lengths are in the device's time unit (milliseconds for the sequencer).
class DriverMidia {
  public:
    virtual ~DriverMidia() = default;

    virtual int Abre(const std::string& arquivo) = 0;
    // The window a video device shows its pictures in (through the window's film panel); given
    // before Abre, null for none. Devices without pictures ignore it.
    virtual void DefineDisplay(HostPalco* janela) { (void)janela; }
    virtual void Fecha() = 0;
    // Plays from the current position to the end. `aoTerminar` is kept until the play ends by
    // itself, and is then posted to the notification queue; a stop, pause, seek or new play
    // drops it without calling it.
    virtual int Toca(std::function<void()> aoTerminar) = 0;
    virtual int Pausa() = 0;
    virtual int Para() = 0;
    virtual int Posiciona(int64_t posicao) = 0;
    virtual int Passo(int64_t quadros) = 0;
    virtual int64_t Posicao() const = 0;
    virtual int64_t Comprimento() const = 0;
    // Whether a play is under way (false once it reached the end, even before the
    // notification was delivered).
    virtual bool Tocando() const = 0;

    // The unit of positions and lengths. A device with one unit keeps milliseconds and refuses
    // the others with 293.
    virtual TMPTimeFormats FormatoTempo() const { return TMPTimeFormats::tfMilliseconds; }
    virtual int DefineFormatoTempo(TMPTimeFormats formato) {
        return formato == TMPTimeFormats::tfMilliseconds ? erros_midia::Nenhum
                                                         : erros_midia::FormatoTempoInvalido;
    }
    // 0 when Posiciona would accept `posicao`, else the error it would give; asked before a
    // seek stops a play.
    virtual int ConferePosicao(int64_t posicao) const {
        return posicao < 0 || posicao > Comprimento() ? erros_midia::ForaDoIntervalo
                                                      : erros_midia::Nenhum;
    }
    // Whether the position is at the end of the media.
    virtual bool NoFim() const { return Posicao() >= Comprimento(); }
    // Devices with tracks (the CD): how many, and a track's start and length (tracks count
    // from 1) in the current unit; 0 for a device without tracks or a track it does not have.
    virtual int Faixas() const { return 0; }
    virtual int64_t InicioFaixa(int faixa) const {
        (void)faixa;
        return 0;
    }
    virtual int64_t ComprimentoFaixa(int faixa) const {
        (void)faixa;
        return 0;
    }
    // The file the last refused command was about, when it is not the one opened (a track of
    // the disc); empty for the file opened.
    virtual std::string ArquivoErro() const { return {}; }
};

// Hands out the drivers the platform has, by device type; null for a type it lacks.
class ProvedorDriversMidia {
  public:
    virtual ~ProvedorDriversMidia() = default;
    virtual std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes tipo) = 0;
};

}  // namespace tz
