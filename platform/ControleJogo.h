#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "platform/Teclado.h"

namespace tz {

// One gamepad as the game reads it: the D-pad, the left stick and four buttons.
struct EstadoControle {
    bool Cima = false, Baixo = false, Esquerda = false, Direita = false;  // the D-pad
    int16_t EixoX = 0, EixoY = 0;  // the left stick, -32768..32767, y down
    bool A = false, B = false, X = false, Start = false;
};

// Turns the gamepads' state into the keys they stand for: D-pad and stick = arrows, A = Up
// (the jump), B = Space, X = Ctrl, Start = Pause. A key counts as held while any pad holds any
// of its sources; the stick must go past half its travel and come back under a quarter to let
// go, so that a stick resting near the edge does not chatter.
class MapaControle {
  public:
    using Tecla = std::function<void(uint16_t tecla, bool abaixada)>;

    // The state of every pad plugged in now (a pad unplugged is simply not in the list: its
    // keys are let go). Reports each key that went down or up.
    void Aplica(const std::vector<EstadoControle>& pads, const Tecla& aoMudar);
    bool Abaixada(uint16_t tecla) const { return abaixadas_.count(tecla) != 0; }

    static constexpr int16_t LimiteAperta = 16384;
    static constexpr int16_t LimiteSolta = 8192;

  private:
    std::set<uint16_t> abaixadas_;
    // The stick's directions as held last (with their hysteresis), per pad index.
    std::vector<std::array<bool, 4>> eixos_;
};

// A source of gamepads: polled on the program's thread.
class ControleJogo : public EstadoTeclado {
  public:
    // Takes in pads plugged or unplugged since the last call and reports the keys that
    // changed.
    virtual void Atualiza(const MapaControle::Tecla& aoMudar) = 0;
    // Pads plugged in now.
    virtual int Conectados() const = 0;
};

}  // namespace tz
