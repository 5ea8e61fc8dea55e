#include "platform/TMultimediaTimer.h"

#include <cstdio>
#include <string>

#include "base/Erros.h"

namespace tz {

TMultimediaTimer::TMultimediaTimer(TabelaTimersMultimidia& unidade) : unidade_(unidade) {
    janela_ =
        std::make_unique<Receptor>(unidade_.Fila(), [this](Mensagem& m) { ProcedimentoJanela(m); });
    unidade_.Adiciona(this);
}

TMultimediaTimer::~TMultimediaTimer() {
    unidade_.Remove(this);
    try {
        SetEnabled(false);
    } catch (const std::exception&) {
        // Stopping never creates an event, so nothing can fail here.
    }
    janela_.reset();
    if (unidade_.NumTimers() == 0) {
        unidade_.Servico().TerminaPeriodo(unidade_.Capacidades().PeriodoMinimo);
    }
}

void TMultimediaTimer::SetEnabled(bool value) {
    if (value == fEnabled_) return;
    {
        std::lock_guard<std::mutex> trava(unidade_.trava_);
        fEnabled_ = value;
    }
    AtualizaEvento();
}

void TMultimediaTimer::SetInterval(int32_t value) {
    const uint32_t minimo = unidade_.Capacidades().PeriodoMinimo;
    if (value < 0 || static_cast<uint32_t>(value) < minimo) {
        throw ErroUso("O Intervalo deve ser >= à " + std::to_string(minimo));
    }
    if (value == fInterval_) return;
    fInterval_ = value;
    AtualizaEvento();
}

void TMultimediaTimer::AtualizaEvento() {
    ServicoTimerMultimidia& servico = unidade_.Servico();
    // The event is killed outside the lock: killing waits for a callback in flight, and the
    // callback takes the lock.
    uint32_t velho = 0;
    {
        std::lock_guard<std::mutex> trava(unidade_.trava_);
        velho = idEvento_;
        idEvento_ = 0;
    }
    if (velho != 0) servico.MataEvento(velho);
    if (!fEnabled_) return;

    TabelaTimersMultimidia& unidade = unidade_;
    // Under the lock, so that a first tick cannot look for the event before it is stored.
    std::lock_guard<std::mutex> trava(unidade_.trava_);
    idEvento_ =
        servico.CriaEvento(static_cast<uint32_t>(fInterval_), unidade_.Capacidades().PeriodoMinimo,
                           [&unidade](uint32_t id) { unidade.Callback(id); });
    if (idEvento_ == 0) throw ErroUso("Falha na criação do Timer");
}

void TMultimediaTimer::ProcedimentoJanela(Mensagem& m) {
    if (m.Msg != mensagens::WM_TIMER) {
        m.Result = 0;
        return;
    }
    // Enabled is not looked at: a tick posted before a disable still counts.
    const Evento evento = fOnTimer_;
    if (!evento) return;
    ExecutaRelatando([&] { evento(*this); }, AoErro);
}

}  // namespace tz
