#pragma once

#include <cstdint>
#include <map>

#include "platform/ControleJogo.h"

struct _SDL_GameController;

namespace tz {

// The gamepads of SDL's game-controller interface. Pads plugged in or out are picked up or
// dropped at the next Atualiza, without a word; without the subsystem (no SDL, no devices)
// there are simply no pads.
class ControleSDL : public ControleJogo {
  public:
    ControleSDL();
    ~ControleSDL() override;
    ControleSDL(const ControleSDL&) = delete;
    ControleSDL& operator=(const ControleSDL&) = delete;

    void Atualiza(const MapaControle::Tecla& aoMudar) override;
    bool TeclaAbaixada(uint16_t tecla) const override { return mapa_.Abaixada(tecla); }
    int Conectados() const override { return static_cast<int>(pads_.size()); }

  private:
    void Abre(int indice);
    bool iniciado_ = false;
    // By instance id.
    std::map<int32_t, _SDL_GameController*> pads_;
    MapaControle mapa_;
};

}  // namespace tz
