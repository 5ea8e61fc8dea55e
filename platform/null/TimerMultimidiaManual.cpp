/*
 * Runs each event as a repeating timer on the manual clock, with a map from event ids to clock
 * timer ids.
 */
#include "platform/null/TimerMultimidiaManual.h"

namespace tz {

TimerMultimidiaManual::~TimerMultimidiaManual() {
    // The clock outlives this object and would otherwise go on calling the callbacks.
    for (const auto& [id, t] : temporizadores_) relogio_.ParaTemporizador(t);
}

void TimerMultimidiaManual::IniciaPeriodo(uint32_t periodo) {
    ++PeriodosAbertos;
    UltimoPeriodo = periodo;
}

void TimerMultimidiaManual::TerminaPeriodo(uint32_t periodo) {
    --PeriodosAbertos;
    UltimoPeriodo = periodo;
}

uint32_t TimerMultimidiaManual::CriaEvento(uint32_t atrasoMs, uint32_t, Callback callback) {
    if (RecusaEventos || atrasoMs < Dispositivo.PeriodoMinimo ||
        atrasoMs > Dispositivo.PeriodoMaximo || !callback)
        return 0;
    const uint32_t id = proximoId_++;
    // The callback receives the event's id, not the clock's timer id.
    const int t = relogio_.IniciaTemporizador(atrasoMs, [callback, id] { callback(id); });
    if (t == 0) return 0;
    temporizadores_[id] = t;
    Eventos[id] = atrasoMs;
    ++EventosCriados;
    return id;
}

void TimerMultimidiaManual::MataEvento(uint32_t idEvento) {
    // An unknown or already ended event is ignored.
    auto it = temporizadores_.find(idEvento);
    if (it == temporizadores_.end()) return;
    relogio_.ParaTemporizador(it->second);
    temporizadores_.erase(it);
    Eventos.erase(idEvento);
}

}  // namespace tz
