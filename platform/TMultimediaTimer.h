#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "base/RelatoErro.h"
#include "platform/Receptor.h"
#include "platform/TabelaTimersMultimidia.h"

namespace tz {

// A timer with the face of the window timer (Enabled, Interval, OnTimer) that runs on the
// multimedia timer service for a steadier period. The service's callback only posts WM_TIMER
// to the timer's own receiver, so OnTimer runs on the program's thread between other
// messages; a tick posted before the timer was disabled is still delivered.
class TMultimediaTimer {
  public:
    using Evento = std::function<void(TMultimediaTimer& Sender)>;

    // Raises ErroUso when 10 timers are already alive on `unidade`.
    explicit TMultimediaTimer(TabelaTimersMultimidia& unidade);
    ~TMultimediaTimer();
    TMultimediaTimer(const TMultimediaTimer&) = delete;
    TMultimediaTimer& operator=(const TMultimediaTimer&) = delete;

    bool Enabled() const { return fEnabled_; }
    int32_t Interval() const { return fInterval_; }
    const Evento& OnTimer() const { return fOnTimer_; }
    // Raises ErroUso("Falha na criação do Timer") when the service refuses the event; the
    // timer then stays enabled without ticks.
    void SetEnabled(bool value);
    // Raises ErroUso("O Intervalo deve ser >= à n") below the device's minimum period, and
    // then changes nothing.
    void SetInterval(int32_t value);
    void SetOnTimer(Evento e) { fOnTimer_ = std::move(e); }

    // How an error raised by OnTimer is reported; the next ticks come all the same.
    TratadorErro AoErro;

    uint32_t IdEvento() const { return idEvento_; }
    IdReceptor Janela() const { return janela_->Id(); }

  private:
    friend class TabelaTimersMultimidia;

    void AtualizaEvento();
    void ProcedimentoJanela(Mensagem& m);

    TabelaTimersMultimidia& unidade_;
    uint32_t idEvento_ = 0;
    int32_t fInterval_ = 1000;
    bool fEnabled_ = false;
    std::unique_ptr<Receptor> janela_;
    Evento fOnTimer_;
};

}  // namespace tz
