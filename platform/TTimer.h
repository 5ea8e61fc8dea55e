#pragma once

#include <cstdint>
#include <exception>
#include <functional>

#include "base/RelatoErro.h"
#include "base/Relogio.h"

namespace tz {

// The window timer of the class library: enabled from creation, 1000 ms, no handler. It runs
// while it is enabled, has a non-zero interval and a handler; its ticks come from the
// program's clock on the program's own thread, between other messages.
class TTimer {
  public:
    using Evento = std::function<void(TTimer& Sender)>;

    explicit TTimer(Relogio& relogio) : relogio_(relogio) {}
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    bool Enabled() const { return enabled_; }
    uint32_t Interval() const { return interval_; }
    // Each setter restarts the period when the value changes (the handler always).
    void SetEnabled(bool v);
    void SetInterval(uint32_t v);
    void SetOnTimer(Evento e);

    // How an error raised by the handler is reported; the timer goes on either way.
    TratadorErro AoErro;
    bool Rodando() const { return id_ != 0; }

  private:
    void Atualiza();
    void Tique();

    Relogio& relogio_;
    bool enabled_ = true;
    uint32_t interval_ = 1000;
    Evento onTimer_;
    int id_ = 0;
};

}  // namespace tz
