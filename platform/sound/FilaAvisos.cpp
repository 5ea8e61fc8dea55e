#include "platform/sound/FilaAvisos.h"

#include <utility>

namespace tz {

void FilaAvisos::Posta(Aviso aviso) {
    std::function<void()> chamar;
    {
        std::lock_guard t(trava_);
        fila_.push_back(std::move(aviso));
        if (fila_.size() == 1) chamar = aoPostar_;
    }
    if (chamar) chamar();
}

int FilaAvisos::EntregaNotificacoes() {
    std::function<void()> coletor;
    {
        std::lock_guard t(trava_);
        coletor = coletor_;
    }
    if (coletor) coletor();
    // Only what waits now: a handler that posts again is served by the next delivery, so a
    // notification that keeps renewing itself cannot hold the thread.
    std::vector<Aviso> lote;
    {
        std::lock_guard t(trava_);
        lote.swap(fila_);
    }
    for (auto& aviso : lote) aviso();
    return static_cast<int>(lote.size());
}

void FilaAvisos::DefineAoPostar(std::function<void()> aoPostar) {
    std::lock_guard t(trava_);
    aoPostar_ = std::move(aoPostar);
}

void FilaAvisos::DefineColetor(std::function<void()> coletor) {
    std::lock_guard t(trava_);
    coletor_ = std::move(coletor);
}

}  // namespace tz
