#pragma once

#include <cstdint>
#include <functional>

#include "base/Erros.h"
#include "base/RelatoErro.h"
#include "base/Relogio.h"

namespace tz {

// The one periodic timer of the house, under its two names: the engine's object timer
// (TObjTimer) and the platform's window timer (TTimer). `Remetente` is the class that gives
// the name, passed to the handler as its sender. The timer runs while it is enabled, has a
// non-zero interval and a handler; its ticks come from the program's clock on the program's
// own thread, between other messages. Each setter restarts the period when the value changes
// (the handler always).
template <class Remetente>
class NucleoTimer {
  public:
    using Evento = std::function<void(Remetente& Sender)>;

    virtual ~NucleoTimer() {
        if (id_ != 0) relogio_.ParaTemporizador(id_);
    }
    NucleoTimer(const NucleoTimer&) = delete;
    NucleoTimer& operator=(const NucleoTimer&) = delete;

    bool Enabled() const { return enabled_; }
    uint32_t Interval() const { return interval_; }
    const Evento& OnTimer() const { return onTimer_; }

    void SetEnabled(bool v) {
        if (v == enabled_) return;
        enabled_ = v;
        UpdateTimer();
    }
    void SetInterval(uint32_t v) {
        if (v == interval_) return;
        interval_ = v;
        UpdateTimer();
    }
    void SetOnTimer(Evento e) {
        onTimer_ = std::move(e);
        UpdateTimer();
    }

    // Runs on each tick; calls OnTimer with the timer as sender.
    virtual void Timer() {
        // The handler may set another handler, which frees this one and what it captured,
        // while it still runs: call a copy.
        const Evento evento = onTimer_;
        if (evento) evento(static_cast<Remetente&>(*this));
    }

    // How an error raised by the handler is reported; the timer goes on either way.
    TratadorErro AoErro;
    bool Rodando() const { return id_ != 0; }

  protected:
    // `habilitado`: Enabled at creation; `recusa`: the text of the error raised when the
    // platform has no timer to give.
    NucleoTimer(Relogio& relogio, bool habilitado, const char* recusa)
        : relogio_(relogio), enabled_(habilitado), recusa_(recusa) {}

  private:
    void UpdateTimer() {
        if (id_ != 0) relogio_.ParaTemporizador(id_);
        id_ = 0;
        if (interval_ != 0 && enabled_ && onTimer_) {
            id_ = relogio_.IniciaTemporizador(interval_, [this] { Tique(); });
            if (id_ == 0) throw ErroUso(recusa_);
        }
    }

    void Tique() {
        // The handler may free the timer itself: nothing of it is touched after the handler,
        // not even the error report.
        const TratadorErro aoErro = AoErro;
        ExecutaRelatando([this] { Timer(); }, aoErro);
    }

    Relogio& relogio_;
    bool enabled_;
    uint32_t interval_ = 1000;
    Evento onTimer_;
    int id_ = 0;
    const char* recusa_;
};

}  // namespace tz
