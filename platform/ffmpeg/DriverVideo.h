#pragma once

#include <memory>
#include <string>
#include <thread>

#include "platform/sound/DriverMidia.h"
#include "platform/sound/FilaAvisos.h"
#include "platform/sound/Mixer.h"

namespace tz {

// The video device of the media player, for AVI and MPEG films: demuxes and decodes on a worker
// thread of its own, sends the film's sound to the mixer's wave line and hands each picture to
// the program's thread (through the notification queue), where it goes to the display window's
// film panel. Positions and lengths in frames.
//
// Pictures follow the sound: a frame is shown when the samples the mixer takes reach its time
// (by the monotonic clock when the film has no sound, or once its sound has run out). Seeks and
// steps take effect at once for Posicao; the picture follows from the worker. A film cut short
// or damaged ends at its last good picture, with the length corrected to it.
class DriverVideo : public DriverMidia {
  public:
    DriverVideo(Mixer& mixer, FilaAvisos& avisos);
    ~DriverVideo() override;
    DriverVideo(const DriverVideo&) = delete;
    DriverVideo& operator=(const DriverVideo&) = delete;

    int Abre(const std::string& arquivo) override;
    void DefineDisplay(HostPalco* janela) override;
    void Fecha() override;
    int Toca(std::function<void()> aoTerminar) override;
    int Pausa() override { return Para(); }
    int Para() override;
    int Posiciona(int64_t posicao) override;
    int Passo(int64_t quadros) override;
    int64_t Posicao() const override;
    int64_t Comprimento() const override;
    bool Tocando() const override;

    // For measurements: whether the film's clock runs on the sound, and the sound's own clock
    // now: the film time of the sample the mixer takes (seconds).
    double RelogioSom() const;
    bool PeloSom() const;
    double QuadrosPorSegundo() const;

    struct Estado;  // shared with the worker, the sound source and the posted pictures

  private:
    Mixer& mixer_;
    FilaAvisos& avisos_;
    std::shared_ptr<Estado> e_;
    std::thread trabalhador_;
};

}  // namespace tz
