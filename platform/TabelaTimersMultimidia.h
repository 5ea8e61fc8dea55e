#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/Mensagens.h"
#include "platform/ServicoTimerMultimidia.h"

namespace tz {

class TMultimediaTimer;

// What the multimedia timers of one program share: the table of live timers (at most 10,
// numbered 1..10 in the order they were created), the device's capabilities, the service and
// the queue their ticks are posted to. The program's main object owns it and keeps it alive
// longer than every timer created on it.
class TabelaTimersMultimidia {
  public:
    static constexpr int MaxTimers = 10;

    TabelaTimersMultimidia(ServicoTimerMultimidia& servico, FilaMensagens& fila)
        : servico_(servico), fila_(fila) {}
    TabelaTimersMultimidia(const TabelaTimersMultimidia&) = delete;
    TabelaTimersMultimidia& operator=(const TabelaTimersMultimidia&) = delete;

    int NumTimers() const { return numTimers_; }
    // Entry k (1..NumTimers).
    TMultimediaTimer* Timer(int k) const { return timers_.at(static_cast<size_t>(k - 1)); }
    const CapacidadesTimer& Capacidades() const { return capacidades_; }
    ServicoTimerMultimidia& Servico() { return servico_; }
    FilaMensagens& Fila() { return fila_; }

  private:
    friend class TMultimediaTimer;

    // The first timer reads the capabilities and raises the system resolution. Raises an
    // error when the table is full.
    void Adiciona(TMultimediaTimer* timer);
    // The entries after it move down; the last one gone ends the raised resolution.
    void Remove(TMultimediaTimer* timer);
    // Runs on the service's thread: posts WM_TIMER to each enabled timer of the event.
    void Callback(uint32_t idEvento);

    ServicoTimerMultimidia& servico_;
    FilaMensagens& fila_;
    CapacidadesTimer capacidades_;
    std::array<TMultimediaTimer*, MaxTimers> timers_{};
    int numTimers_ = 0;
    // The service's thread reads the table and the timers' event and enabled state; the
    // program's thread changes them under this lock.
    std::mutex trava_;
};

}  // namespace tz
