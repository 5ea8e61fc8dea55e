#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/ServicoTimerMultimidia.h"

namespace tz {

// The multimedia timer service on threads of its own: one thread per event, sleeping to
// absolute deadlines on the monotonic clock, so that a late wake-up does not push the
// following ticks back. When the thread falls more than a period behind (the machine was
// stalled) the missed ticks are skipped, not fired in a burst.
class ServicoTimerThread : public ServicoTimerMultimidia {
  public:
    ServicoTimerThread() = default;
    ~ServicoTimerThread() override;
    ServicoTimerThread(const ServicoTimerThread&) = delete;
    ServicoTimerThread& operator=(const ServicoTimerThread&) = delete;

    CapacidadesTimer Capacidades() override { return {}; }
    // The monotonic clock already has the resolution asked for: nothing to raise.
    void IniciaPeriodo(uint32_t) override {}
    void TerminaPeriodo(uint32_t) override {}
    uint32_t CriaEvento(uint32_t atrasoMs, uint32_t resolucaoMs, Callback callback) override;
    void MataEvento(uint32_t idEvento) override;

  private:
    struct Evento {
        std::thread fio;
        std::mutex trava;
        std::condition_variable acorda;
        bool parar = false;
    };
    static void Roda(Evento& e, uint32_t id, uint32_t periodoMs, Callback callback);

    std::mutex trava_;
    std::map<uint32_t, std::unique_ptr<Evento>> eventos_;
    uint32_t proximoId_ = 1;
};

}  // namespace tz
