#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>

#include "base/Relogio.h"

class QTimer;

namespace tz {

// The program's clock on Qt: the tick counter is the monotonic clock in milliseconds (the
// same for every process of the machine), timers are precise Qt timers of the GUI thread.
class RelogioQt : public QObject, public Relogio {
    Q_OBJECT
  public:
    RelogioQt();
    ~RelogioQt() override;

    uint32_t Tique() const override;
    void Dorme(uint32_t ms) override;
    int IniciaTemporizador(uint32_t intervaloMs, std::function<void()> aoTique) override;
    void ParaTemporizador(int id) override;

  private:
    std::map<int, QTimer*> temporizadores_;  // children of this object
    int proximoId_ = 1;
};

}  // namespace tz
