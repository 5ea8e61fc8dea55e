#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tz {

// The simple sound service: one sound at a time for the whole program, shared by file sounds
// and memory sounds. Every call returns at once; the sound plays on its own.
class Som {
  public:
    virtual ~Som() = default;

    // Plays a wave file; a new sound cuts the one playing. A file that is missing or is no
    // playable wave stops the current sound and plays nothing.
    virtual void TocaArquivo(const std::string& caminho) = 0;
    // Plays a whole wave file held in memory without interrupting: while another sound plays
    // the request is dropped. With `repete` the sound loops until stopped. The image is not
    // kept: the caller may free it at once.
    virtual void TocaMemoria(std::span<const uint8_t> imagem, bool repete) = 0;
    // Stops whatever sound plays.
    virtual void Para() = 0;
    virtual bool Tocando() const = 0;
};

}  // namespace tz
