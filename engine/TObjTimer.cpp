#include "TObjTimer.h"

#include <cstdio>
#include <exception>

#include "base/Erros.h"

namespace tz {

TObjTimer::~TObjTimer() {
    if (id_ != 0) relogio_.ParaTemporizador(id_);
}

void TObjTimer::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    UpdateTimer();
}

void TObjTimer::SetInterval(uint32_t v) {
    if (v == interval_) return;
    interval_ = v;
    UpdateTimer();
}

void TObjTimer::SetOnTimer(Evento e) {
    onTimer_ = std::move(e);
    UpdateTimer();
}

void TObjTimer::UpdateTimer() {
    if (id_ != 0) relogio_.ParaTemporizador(id_);
    id_ = 0;
    if (interval_ != 0 && enabled_ && onTimer_) {
        id_ = relogio_.IniciaTemporizador(interval_, [this] { Tique(); });
        if (id_ == 0) throw ErroUso("Recursos do sistema insuficientes para criar o temporizador");
    }
}

void TObjTimer::Timer() {
    if (onTimer_) onTimer_(*this);
}

void TObjTimer::Tique() {
    ExecutaRelatando([this] { Timer(); }, AoErro);
}

void Espera(Relogio& relogio, uint32_t ms) {
    const uint32_t inicio = relogio.Tique();
    for (;;) {
        const uint32_t passou = relogio.Tique() - inicio;
        if (passou >= ms) return;
        const uint32_t falta = ms - passou;
        // Sleep most of what is left, waking a little early to land close to the deadline.
        relogio.Dorme(falta > 2 ? falta - 1 : 1);
    }
}

}  // namespace tz
