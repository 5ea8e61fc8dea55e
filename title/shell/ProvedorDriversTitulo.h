#pragma once

#include <memory>

#include "platform/DriverMidia.h"

namespace tz {

class FilaAvisos;
class Mixer;

// The media devices of the title program on this machine: the sequencer (MIDI through
// FluidSynth into the mixer). The video and CD-audio devices are not here yet; a file of
// theirs reports that its device has no driver.
class ProvedorDriversTitulo : public ProvedorDriversMidia {
  public:
    ProvedorDriversTitulo(Mixer& mixer, FilaAvisos& avisos) : mixer_(mixer), avisos_(avisos) {}
    std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes tipo) override;

  private:
    Mixer& mixer_;
    FilaAvisos& avisos_;
};

}  // namespace tz
