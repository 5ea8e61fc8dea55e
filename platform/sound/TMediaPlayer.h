#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Erros.h"
#include "platform/sound/DriverMidia.h"
#include "platform/sound/FilaAvisos.h"
#include "platform/sound/GuardaVida.h"

namespace tz {

enum class TMPNotifyValues { nvSuccessful, nvSuperseded, nvAborted, nvFailure };

// A media device command failed; `Codigo` is the player's error code.
class ErroMidia : public ErroTiraluz {
  public:
    ErroMidia(int codigo, const std::string& texto) : ErroTiraluz(texto), Codigo(codigo) {}
    int Codigo;
};

// The media player: one face for every media device (the sequencer for music, later the
// video and CD-audio devices), each a driver behind it. Invisible; used on the program's
// thread. A command that fails sets Error and ErrorMessage and raises ErroMidia (or the
// file-open error when Open does not find the file).
//
// Notification: a play started while Notify is set is followed by exactly one OnNotify, with
// NotifyValue nvSuccessful when it reaches the end, nvAborted when Stop, a seek or Close ends
// it first, nvSuperseded when another play replaces it. OnNotify never runs inside the
// command that caused it: it is posted to the notification queue and runs when the program
// delivers that queue.
class TMediaPlayer {
  public:
    TMediaPlayer(ProvedorDriversMidia& provedor, FilaAvisos& avisos);
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    TMPDeviceTypes DeviceType = TMPDeviceTypes::dtAutoSelect;
    std::string FileName;
    // Applies to the commands given while it is set.
    bool Notify = false;
    // Commands always complete before they return; kept for the callers that set it.
    bool Wait = false;
    // A play given at the end of the media starts again from its beginning.
    bool AutoRewind = true;
    // The frame count of one Step or Back.
    int64_t Frames = 1;
    std::function<void(TMediaPlayer& sender)> OnNotify;
    // Where a video device shows its pictures: the window's film panel (set before Open).
    HostPalco* Display = nullptr;

    void Open();
    void Close();
    void Play();
    // Pauses while playing, resumes while paused.
    void Pause();
    void Resume();
    void Stop();
    // Seeks to the start (stops a play under way).
    void Rewind();
    // `Frames` frames forward or back (devices with frames only). A step that would pass the
    // start or the end fails with 282 and leaves the position where it was.
    void Step();
    void Back();

    int64_t Position() const;
    void SetPosition(int64_t posicao);
    int64_t Length() const;
    // The unit of Position, Length and the track queries, kept by the open device
    // (milliseconds when none is open).
    TMPTimeFormats TimeFormat() const;
    void SetTimeFormat(TMPTimeFormats formato);
    // Devices with tracks: their number, and a track's start and length (from 1).
    int Tracks() const;
    int64_t TrackPosition(int faixa) const;
    int64_t TrackLength(int faixa) const;
    TMPModes Mode() const;
    int Error() const { return erro_; }
    // The text of Error; a file the device cannot play is named in it.
    std::string ErrorMessage() const;
    TMPNotifyValues NotifyValue() const { return notifyValue_; }
    bool Aberto() const { return driver_ != nullptr; }

    static std::string TextoErro(int codigo);
    // The same naming the file it is about, for the codes that concern a file (275, 296).
    static std::string TextoErroArquivo(int codigo, const std::string& arquivo);

  protected:
    // For the players built on this one that give several commands for one of their own and
    // leave the code of the one that matters.
    void DefineErro(int codigo) { erro_ = codigo; }

  private:
    void Confere(int codigo);
    void ExigeAberto();
    // Ends the notified play under way, if any, with the given value (posted).
    void EncerraPendente(TMPNotifyValues valor);
    void PostaNotificacao(TMPNotifyValues valor);
    void Inicia();

    ProvedorDriversMidia& provedor_;
    FilaAvisos& avisos_;
    std::unique_ptr<DriverMidia> driver_;
    int erro_ = 0;
    TMPNotifyValues notifyValue_ = TMPNotifyValues::nvSuccessful;
    bool pendente_ = false;  // a notified play awaits its notification
    bool pausado_ = false;
    GuardaVida guarda_;  // numbers the plays, so that a late end of an old one is ignored
};

// Whether `arquivo` is a regular file that a player of its kind opens without error; the player
// is closed again at once. The settings' video question asks it of the disc's test film.
bool AbreSemErro(ProvedorDriversMidia& provedor, FilaAvisos& avisos, const std::string& arquivo);

}  // namespace tz
