#pragma once

#include <cstdint>
#include <map>

#include "platform/ServicoTimerMultimidia.h"
#include "platform/null/RelogioManual.h"

namespace tz {

// The multimedia timer service of a test, on the manual clock: an event's callback runs
// inside RelogioManual::Avanca when its period falls due (as the real service's thread would
// at that moment). The test sets the device's capabilities and can make it refuse events.
class TimerMultimidiaManual : public ServicoTimerMultimidia {
  public:
    explicit TimerMultimidiaManual(RelogioManual& relogio) : relogio_(relogio) {}
    ~TimerMultimidiaManual() override;

    CapacidadesTimer Capacidades() override {
        ++LeiturasCapacidades;
        return Dispositivo;
    }
    void IniciaPeriodo(uint32_t periodo) override;
    void TerminaPeriodo(uint32_t periodo) override;
    uint32_t CriaEvento(uint32_t atrasoMs, uint32_t resolucaoMs, Callback callback) override;
    void MataEvento(uint32_t idEvento) override;

    CapacidadesTimer Dispositivo;
    bool RecusaEventos = false;
    int LeiturasCapacidades = 0;
    // Periods begun and not ended; the last period asked for.
    int PeriodosAbertos = 0;
    uint32_t UltimoPeriodo = 0;
    // Live events: their delay.
    std::map<uint32_t, uint32_t> Eventos;
    int EventosCriados = 0;

  private:
    RelogioManual& relogio_;
    std::map<uint32_t, int> temporizadores_;
    uint32_t proximoId_ = 1;
};

}  // namespace tz
