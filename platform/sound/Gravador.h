#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sound/AnelQuadros.h"
#include "platform/sound/CapturaAudio.h"
#include "platform/sound/EscritorWave.h"
#include "platform/sound/FilaAvisos.h"
#include "platform/sound/GuardaVida.h"
#include "platform/sound/Mixer.h"

namespace tz {

// The voice recorder: records the microphone into the wave file `Arquivo` while it runs.
// Captured samples wait in `NumBuffers` buffers of `TamanhoBuffer` bytes; a thread of its own
// writes each full buffer to the file, so that the file on disc is a whole wave up to its last
// written buffer at every moment. The microphone line's volume and mute of the mixer apply.
//
// Used on the program's thread. AoIniciar, AoParar and AoFalhar never run inside the call
// that caused them: they are posted to the notification queue and run when the program
// delivers it. Each start that succeeded is followed by exactly one AoParar; when the file
// stopped taking samples (a full disc), AoFalhar with the message comes just before it and the
// recording has already stopped.
class Gravador : private ReceptorCaptura {
  public:
    Gravador(CapturaAudio& captura, const Mixer& mixer, FilaAvisos& avisos);
    // Stops a recording under way; its events are no longer delivered.
    ~Gravador() override;
    Gravador(const Gravador&) = delete;
    Gravador& operator=(const Gravador&) = delete;

    // The recording's format and buffers, read when it starts.
    int Bits = 8;
    int Canais = 2;
    int Taxa = 22050;
    size_t TamanhoBuffer = 4096;
    int NumBuffers = 20;
    std::string Arquivo;

    std::function<void()> AoIniciar;
    std::function<void()> AoParar;
    std::function<void(const std::string& mensagem)> AoFalhar;

    // Opens the microphone and creates the file. Does nothing while recording. False, with
    // Erro(), when there is no microphone or the file cannot be created; an existing file of
    // that name is left as it was when the microphone is missing.
    bool Inicia();
    // Writes what was captured and closes the file. Does nothing when not recording.
    void Para();

    bool Gravando() const { return gravando_; }
    // Milliseconds of sound in the file so far.
    int64_t Posicao() const;
    // The last failure, for the caller to show.
    const std::string& Erro() const { return erro_; }

  private:
    void Recebe(const uint8_t* amostras, size_t bytes) override;
    void Escreve();
    void Encerra(bool avisar);

    CapturaAudio& captura_;
    const Mixer& mixer_;
    FilaAvisos& avisos_;
    GuardaVida guarda_;  // numbers the recordings, so that a late notice of an old one is ignored
    bool gravando_ = false;
    std::string erro_;
    EscritorWave escritor_;
    // The settings of the recording under way, as it started.
    size_t bloco_ = 2;
    int bits_ = 8;
    size_t quadrosBuffer_ = 2048;
    int bytesPorSegundo_ = 44100;

    // The capture thread writes the ring, the writer thread reads it; made at each start, for
    // the recording's frame size.
    std::unique_ptr<AnelQuadros<uint8_t>> anel_;
    std::atomic<bool> descartar_{false};  // after a failed write nothing more is kept
    // The writer thread waits for a whole buffer or the stop; the program's thread stops it.
    std::mutex trava_;
    std::condition_variable temBuffer_;
    bool parar_ = false;
    std::string falha_;
    std::thread escritora_;
};

}  // namespace tz
