#pragma once

#include <memory>

#include "TelaBase.h"

namespace tz {

class TTimer;

// The farewell: a picture and a sound, then the program closes after 5 seconds, or at once
// when a mouse button is pressed anywhere on the window.
class tTelaSaida : public tTelaBase {
  public:
    explicit tTelaSaida(TInfo& info);
    ~tTelaSaida() override;

    void MousePressionado(int Button) override;

    static constexpr uint32_t Pausa = 5000;

  private:
    void Fecha();

    std::unique_ptr<TTimer> timer_;
    bool ligada_ = false;  // hooked to the window's and the stage's mouse-down
};

}  // namespace tz
