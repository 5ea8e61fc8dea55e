/*
 * Runs timers on simulated time, on the caller's thread. Avanca repeatedly picks the earliest due
 * timer, moves the clock to its due time, calls its handler and schedules its next tick.
 */
#include "RelogioManual.h"

#include <algorithm>

namespace tz {

int RelogioManual::IniciaTemporizador(uint32_t intervaloMs, std::function<void()> aoTique) {
    // Ids start at 1, so 0 can mean refusal.
    if (RecusaTemporizadores || intervaloMs == 0 || !aoTique) return 0;
    const int id = proximoId_++;
    temporizadores_[id] = {intervaloMs, agora_ + intervaloMs, std::move(aoTique)};
    return id;
}

void RelogioManual::ParaTemporizador(int id) {
    temporizadores_.erase(id);
}

void RelogioManual::Avanca(uint32_t ms) {
    const uint64_t alvo = agora_ + ms;
    for (;;) {
        auto proximo = temporizadores_.end();
        for (auto it = temporizadores_.begin(); it != temporizadores_.end(); ++it) {
            if (!it->second.ativo && it->second.proximo <= alvo &&
                (proximo == temporizadores_.end() || it->second.proximo < proximo->second.proximo))
                proximo = it;
        }
        if (proximo == temporizadores_.end()) break;
        const int id = proximo->first;
        // After Dorme the due time may already be past, and the clock must not go back.
        agora_ = std::max(agora_, proximo->second.proximo);
        // The handler may stop or restart timers, this one included: work on a copy.
        const std::function<void()> aoTique = proximo->second.aoTique;
        proximo->second.ativo = true;
        aoTique();
        // Looked up again because the handler may have erased its own timer.
        auto it = temporizadores_.find(id);
        if (it != temporizadores_.end()) it->second.ativo = false;
        if (it != temporizadores_.end()) {
            Temporizador& t = it->second;
            // With interval 100, due at 100 and the clock at 350, the next tick would be 200, so
            // it becomes 450.
            t.proximo += t.intervalo;
            // Ticks missed while the thread was busy are not delivered one by one.
            if (t.proximo <= agora_) t.proximo = agora_ + t.intervalo;
        }
    }
    agora_ = std::max(agora_, alvo);
}

}  // namespace tz
