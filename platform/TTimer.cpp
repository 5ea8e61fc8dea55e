/*
 * The setters store a new value and go through Atualiza, which stops the running clock timer and
 * starts another only when the timer is enabled, has a nonzero interval and has a handler.
 */
#include "platform/TTimer.h"

#include <cstdio>

#include "base/Erros.h"

namespace tz {

TTimer::~TTimer() {
    if (id_ != 0) relogio_.ParaTemporizador(id_);
}

void TTimer::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Atualiza();
}

void TTimer::SetInterval(uint32_t v) {
    if (v == interval_) return;
    interval_ = v;
    Atualiza();
}

void TTimer::SetOnTimer(Evento e) {
    onTimer_ = std::move(e);
    Atualiza();
}

void TTimer::Atualiza() {
    if (id_ != 0) relogio_.ParaTemporizador(id_);
    // Zero means nothing is running, so if the start fails the destructor has no old id to stop.
    id_ = 0;
    if (enabled_ && interval_ != 0 && onTimer_) {
        id_ = relogio_.IniciaTemporizador(interval_, [this] { Tique(); });
        if (id_ == 0) throw ErroUso("Não há temporizadores disponíveis");
    }
}

void TTimer::Tique() {
    // The handler may replace itself or free other timers: call a copy.
    const Evento evento = onTimer_;
    if (!evento) return;
    ExecutaRelatando([&] { evento(*this); }, AoErro);
}

}  // namespace tz
