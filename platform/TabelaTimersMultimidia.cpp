/*
 * Keeps the live multimedia timers packed at the front of a fixed table and turns a service event
 * into WM_TIMER messages on the queue. Adiciona and Remove change the table under the same lock
 * that Callback holds for its whole scan.
 */
#include "platform/TabelaTimersMultimidia.h"

#include <algorithm>

#include "base/Erros.h"
#include "platform/TMultimediaTimer.h"

namespace tz {

void TabelaTimersMultimidia::Adiciona(TMultimediaTimer* timer) {
    if (numTimers_ == MaxTimers) throw ErroUso("Não é possível criar mais de 10 temporizadores");
    if (numTimers_ == 0) {
        capacidades_ = servico_.Capacidades();
        servico_.IniciaPeriodo(capacidades_.PeriodoMinimo);
    }
    std::lock_guard<std::mutex> trava(trava_);
    timers_[static_cast<size_t>(numTimers_)] = timer;
    ++numTimers_;
}

void TabelaTimersMultimidia::Remove(TMultimediaTimer* timer) {
    {
        std::lock_guard<std::mutex> trava(trava_);
        auto fim = timers_.begin() + numTimers_;
        auto it = std::find(timers_.begin(), fim, timer);
        if (it == fim) return;
        // Closing the gap keeps the order of creation: taking B out of A, B, C leaves A, C and a
        // null third slot.
        std::move(it + 1, fim, it);
        --numTimers_;
        timers_[static_cast<size_t>(numTimers_)] = nullptr;
    }
}

void TabelaTimersMultimidia::Callback(uint32_t idEvento) {
    std::lock_guard<std::mutex> trava(trava_);
    for (int k = 0; k < numTimers_; ++k) {
        const TMultimediaTimer* t = timers_[static_cast<size_t>(k)];
        if (t->idEvento_ == idEvento && t->fEnabled_) {
            fila_.Posta(t->janela_->Id(), Mensagem{mensagens::WM_TIMER, 0, 0, 0});
        }
    }
}

}  // namespace tz
