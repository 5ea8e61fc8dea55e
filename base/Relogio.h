#pragma once

#include <cstdint>
#include <functional>

namespace tz {

// The clock of a program: a millisecond tick counter that wraps, a sleep, and periodic timers
// whose ticks are delivered on the program's own thread between its other messages.
class Relogio {
  public:
    virtual ~Relogio() = default;

    virtual uint32_t Tique() const = 0;
    // Blocks the thread without handling messages.
    virtual void Dorme(uint32_t ms) = 0;

    // Starts a periodic timer; returns its identifier (> 0), or 0 when the platform refuses.
    // A timer whose ticks fall due while the thread is busy is delivered once when the thread
    // next handles messages.
    virtual int IniciaTemporizador(uint32_t intervaloMs, std::function<void()> aoTique) = 0;
    // Stops a timer; no further tick of it is delivered. Unknown identifiers are ignored.
    virtual void ParaTemporizador(int id) = 0;
};

}  // namespace tz
