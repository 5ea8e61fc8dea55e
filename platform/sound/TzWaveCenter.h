#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/Som.h"

namespace tz {

class TzWaveCenter;

// One sound effect held whole in memory, byte for byte as the file on disc, so that playing
// it never touches the disc.
class tzWaveBuffer {
  public:
    // Reads the file; raises the file-open error when it cannot be opened or read.
    tzWaveBuffer(TzWaveCenter& centro, const std::string& caminho);
    // A buffer without a sound: playing it plays nothing, stopping it stops as any does.
    explicit tzWaveBuffer(TzWaveCenter& centro) : Centro(centro) {}
    tzWaveBuffer(const tzWaveBuffer&) = delete;
    tzWaveBuffer& operator=(const tzWaveBuffer&) = delete;

    void CarregaWave(const std::string& caminho);
    // Plays without interrupting: dropped while any other sound plays.
    void Toca(bool loop);
    // Stops whatever sound the program plays, not only this one.
    void Para();

    TzWaveCenter& Centro;
    std::vector<uint8_t> Dados;
};

// Owns the sound effects of the game. A buffer lives as long as the centre lists it.
class TzWaveCenter {
  public:
    TzWaveCenter(Som& som, const void* dono);
    ~TzWaveCenter();
    TzWaveCenter(const TzWaveCenter&) = delete;
    TzWaveCenter& operator=(const TzWaveCenter&) = delete;

    // The new buffer stays the centre's; the caller keeps a reference only. On a file error
    // nothing is added.
    tzWaveBuffer& NovoBuffer(const std::string& caminho);
    // A buffer without a sound, in the place of one whose file could not be read.
    tzWaveBuffer& NovoBufferMudo();
    // Takes a buffer off the list and hands it to the caller, who then owns it; raises
    // "Erro no Clearchild do WaveCenter" for a buffer the centre does not list.
    std::unique_ptr<tzWaveBuffer> Clearchild(const tzWaveBuffer& buffer);

    Som& Servico() { return som_; }

    const void* Dono;
    std::vector<std::unique_ptr<tzWaveBuffer>> Buffers;

  private:
    Som& som_;
};

}  // namespace tz
