/*
 * Supplies a millisecond tick, a blocking sleep and repeating callbacks known by integer ids. A
 * started timer is a QTimer kept in the id map until it is stopped, and its callback runs from the
 * Qt event loop. The application object must exist before the clock is built.
 */
#include "platform/qt/RelogioQt.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "base/Erros.h"

namespace tz {

RelogioQt::RelogioQt() {
    if (QCoreApplication::instance() == nullptr) {
        throw ErroUso("RelogioQt - a aplicação ainda não foi criada");
    }
}

RelogioQt::~RelogioQt() = default;

// Unsigned subtraction stays right across the wrap: from 4294967290 to 4 gives 10 ms.
uint32_t RelogioQt::Tique() const {
    const auto agora = std::chrono::steady_clock::now().time_since_epoch();
    // Wraps like the system's tick counter; the programs only take differences.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(agora).count());
}

void RelogioQt::Dorme(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int RelogioQt::IniciaTemporizador(uint32_t intervaloMs, std::function<void()> aoTique) {
    // Ids count from 1, so 0 can mean failure; the upper bound keeps the cast to int below from
    // turning negative.
    if (intervaloMs == 0 || !aoTique || intervaloMs > static_cast<uint32_t>(INT32_MAX)) return 0;
    const int id = proximoId_++;
    auto* t = new QTimer(this);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(static_cast<int>(intervaloMs));
    connect(t, &QTimer::timeout, this, [aoTique = std::move(aoTique)] { aoTique(); });
    t->start();
    if (!t->isActive()) {
        delete t;
        return 0;
    }
    temporizadores_[id] = t;
    return id;
}

void RelogioQt::ParaTemporizador(int id) {
    auto it = temporizadores_.find(id);
    if (it == temporizadores_.end()) return;
    QTimer* t = it->second;
    temporizadores_.erase(it);
    t->stop();
    // It may be the timer whose tick is running now.
    t->deleteLater();
}

}  // namespace tz
