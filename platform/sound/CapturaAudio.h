#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tz {

// Where captured samples go: called on the capture device's own thread, with the samples in
// the format asked for. Must not block: the device waits for nobody.
class ReceptorCaptura {
  public:
    virtual ~ReceptorCaptura() = default;
    virtual void Recebe(const uint8_t* amostras, size_t bytes) = 0;
};

// The sound input, the system's default microphone. One capture at a time.
class CapturaAudio {
  public:
    struct Formato {
        int Taxa = 22050;
        int Canais = 2;
        int Bits = 8;  // 8: unsigned bytes; 16: signed, little-endian
    };

    virtual ~CapturaAudio() = default;
    // Opens the input in `formato` and starts it; `receptor` receives everything captured
    // until Fecha. False, with Erro(), when there is no input to open.
    virtual bool Abre(const Formato& formato, ReceptorCaptura& receptor) = 0;
    // Stops the input; once it returns the receiver is not called again.
    virtual void Fecha() = 0;
    virtual std::string Erro() const = 0;
};

}  // namespace tz
