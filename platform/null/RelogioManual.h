#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "base/Relogio.h"

namespace tz {

// A clock that only moves when the test moves it. Avanca lets time pass while the program
// handles its messages (due timer ticks are delivered in time order); Dorme lets time pass
// while the program is busy (ticks fall due but wait, and each timer is delivered once at the
// next Avanca).
class RelogioManual : public Relogio {
  public:
    explicit RelogioManual(uint32_t inicio = 0) : agora_(inicio) {}

    uint32_t Tique() const override { return static_cast<uint32_t>(agora_); }
    void Dorme(uint32_t ms) override {
        agora_ += ms;
        dormido_ += ms;
    }
    int IniciaTemporizador(uint32_t intervaloMs, std::function<void()> aoTique) override;
    void ParaTemporizador(int id) override;

    void Avanca(uint32_t ms);
    // Delivers what is already due.
    void EntregaPendentes() { Avanca(0); }

    // Makes the platform refuse new timers (to test that path).
    bool RecusaTemporizadores = false;
    size_t NumTemporizadores() const { return temporizadores_.size(); }
    // Total time spent in Dorme.
    uint64_t Dormido() const { return dormido_; }

  private:
    struct Temporizador {
        uint32_t intervalo;
        uint64_t proximo;
        std::function<void()> aoTique;
        // Its handler runs: a tick delivered inside it (a message pump) skips it, as a
        // window timer is not delivered again inside its own handler.
        bool ativo = false;
    };
    uint64_t agora_;
    uint64_t dormido_ = 0;
    int proximoId_ = 1;
    std::map<int, Temporizador> temporizadores_;
};

}  // namespace tz
