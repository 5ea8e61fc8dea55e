/*
 * Gives each event its own thread, where Roda calls back at every deadline until parar is set. The
 * service lock guards the map and the ids, an event's lock its stop flag. Stopping takes the event
 * out of the map, sets the flag, wakes the thread and normally joins it with neither lock held.
 */
#include "platform/ServicoTimerThread.h"

#include <chrono>
#include <system_error>

namespace tz {

ServicoTimerThread::~ServicoTimerThread() {
    std::map<uint32_t, std::unique_ptr<Evento>> eventos;
    {
        std::lock_guard<std::mutex> trava(trava_);
        // Emptied under the lock but joined outside it, since a callback still running may need
        // trava_ to finish.
        eventos.swap(eventos_);
    }
    for (auto& [id, e] : eventos) {
        {
            std::lock_guard<std::mutex> t(e->trava);
            e->parar = true;
        }
        e->acorda.notify_all();
        if (e->fio.joinable()) e->fio.join();
    }
}

uint32_t ServicoTimerThread::CriaEvento(uint32_t atrasoMs, uint32_t, Callback callback) {
    const CapacidadesTimer c = Capacidades();
    if (atrasoMs < c.PeriodoMinimo || atrasoMs > c.PeriodoMaximo || !callback) return 0;
    std::lock_guard<std::mutex> trava(trava_);
    uint32_t id = proximoId_++;
    // After wrap-around 0 is skipped, because it is the answer for a refusal.
    if (id == 0) id = proximoId_++;
    auto e = std::make_unique<Evento>();
    try {
        e->fio = std::thread(Roda, std::ref(*e), id, atrasoMs, std::move(callback));
    } catch (const std::system_error&) {
        return 0;
    }
    eventos_[id] = std::move(e);
    return id;
}

void ServicoTimerThread::MataEvento(uint32_t idEvento) {
    std::unique_ptr<Evento> e;
    {
        std::lock_guard<std::mutex> trava(trava_);
        auto it = eventos_.find(idEvento);
        if (it == eventos_.end()) return;
        e = std::move(it->second);
        eventos_.erase(it);
    }
    {
        std::lock_guard<std::mutex> t(e->trava);
        e->parar = true;
    }
    e->acorda.notify_all();
    if (e->fio.get_id() == std::this_thread::get_id()) {
        // Killed from its own callback: the thread ends by itself once the callback returns.
        e->fio.detach();
        e.release();  // NOLINT: the thread still uses it; it is reclaimed by Roda.
        return;
    }
    e->fio.join();
}

void ServicoTimerThread::Roda(Evento& e, uint32_t id, uint32_t periodoMs, Callback callback) {
    using Relogio = std::chrono::steady_clock;
    const auto periodo = std::chrono::milliseconds(periodoMs);
    auto prazo = Relogio::now() + periodo;
    std::unique_lock<std::mutex> trava(e.trava);
    for (;;) {
        if (e.acorda.wait_until(trava, prazo, [&e] { return e.parar; })) break;
        // Released so that the callback can kill its own event, which locks this same mutex.
        trava.unlock();
        callback(id);
        trava.lock();
        if (e.parar) break;
        prazo += periodo;
        const auto agora = Relogio::now();
        if (prazo + periodo <= agora) {
            // Skip whole periods missed, keeping to the same grid of deadlines.
            const auto perdidos = (agora - prazo) / periodo;
            // With periodo 10, prazo 110 and agora 137, perdidos is 2 and prazo becomes 130, so
            // one late tick fires at once.
            prazo += perdidos * periodo;
        }
    }
    // After the detach in MataEvento no owner is left, so the thread frees the event itself.
    const bool soltos = !e.fio.joinable();
    trava.unlock();
    if (soltos) delete &e;
}

}  // namespace tz
