#pragma once

#include <memory>

#include "platform/sound/DriverMidia.h"

namespace tz {

class FilaAvisos;
class Mixer;

// The media devices of this machine: the sequencer (MIDI through FluidSynth into the mixer) and
// the CD audio on the disc's track files (decoded by FFmpeg into the mixer's CD line) and
// the video device for AVI and MPEG films (FFmpeg, the sound into the mixer's wave line).
// A file of a device that has no driver here is reported as such by the media player.
class ProvedorDriversPlataforma : public ProvedorDriversMidia {
  public:
    ProvedorDriversPlataforma(Mixer& mixer, FilaAvisos& avisos) : mixer_(mixer), avisos_(avisos) {}
    std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes tipo) override;

  private:
    Mixer& mixer_;
    FilaAvisos& avisos_;
};

}  // namespace tz
