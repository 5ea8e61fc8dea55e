#pragma once

#include <cstdint>
#include <functional>

namespace tz {

// What the multimedia timer device reports of itself, in milliseconds.
struct CapacidadesTimer {
    uint32_t PeriodoMinimo = 1;
    uint32_t PeriodoMaximo = 1000000;
};

// The system's multimedia timer service: periodic events whose callback runs on a thread of
// the service, not on the program's thread.
class ServicoTimerMultimidia {
  public:
    using Callback = std::function<void(uint32_t idEvento)>;

    virtual ~ServicoTimerMultimidia() = default;

    virtual CapacidadesTimer Capacidades() = 0;
    // Raises the system timer resolution to `periodo` until the matching TerminaPeriodo.
    virtual void IniciaPeriodo(uint32_t periodo) = 0;
    virtual void TerminaPeriodo(uint32_t periodo) = 0;
    // Starts a periodic event: the first call after `atrasoMs`, then every `atrasoMs`.
    // Returns its identifier (> 0), or 0 when the service refuses.
    virtual uint32_t CriaEvento(uint32_t atrasoMs, uint32_t resolucaoMs, Callback callback) = 0;
    // Stops an event. When it returns no call of that event runs any more, unless it was
    // called from that event's own callback. Unknown identifiers are ignored.
    virtual void MataEvento(uint32_t idEvento) = 0;
};

}  // namespace tz
