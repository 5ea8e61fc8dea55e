#pragma once

#include <cstdint>
#include <functional>

#include "base/RelatoErro.h"
#include "base/Relogio.h"

namespace tz {

// A periodic timer that is a plain object: its ticks come from the program's clock on the
// program's own thread, between other messages.
class TObjTimer {
  public:
    using Evento = std::function<void(TObjTimer& Sender)>;

    explicit TObjTimer(Relogio& relogio) : relogio_(relogio) {}
    virtual ~TObjTimer();
    TObjTimer(const TObjTimer&) = delete;
    TObjTimer& operator=(const TObjTimer&) = delete;

    bool Enabled() const { return enabled_; }
    uint32_t Interval() const { return interval_; }
    const Evento& OnTimer() const { return onTimer_; }

    void SetEnabled(bool v);
    void SetInterval(uint32_t v);
    void SetOnTimer(Evento e);
    // Runs on each tick; calls OnTimer.
    virtual void Timer();

    TratadorErro AoErro;
    bool Rodando() const { return id_ != 0; }

  private:
    void UpdateTimer();
    void Tique();

    Relogio& relogio_;
    bool enabled_ = false;
    uint32_t interval_ = 1000;
    Evento onTimer_;
    int id_ = 0;
};

// Returns when the clock's tick counter has advanced by at least `ms` since the call. It
// handles no messages; it sleeps in short steps rather than spinning.
void Espera(Relogio& relogio, uint32_t ms);

}  // namespace tz
