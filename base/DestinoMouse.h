#pragma once

#include <cstdint>

namespace tz {

// Mouse buttons as the events carry them.
constexpr int mbLeft = 0;
constexpr int mbRight = 1;
constexpr int mbMiddle = 2;

// What a window hands its mouse to: the stage, at a place of the window, in stage coordinates.
class DestinoMouse {
  public:
    virtual ~DestinoMouse() = default;

    // The target's bounds in the window.
    virtual int32_t EsquerdaMouse() const = 0;
    virtual int32_t TopoMouse() const = 0;
    virtual int32_t LarguraMouse() const = 0;
    virtual int32_t AlturaMouse() const = 0;

    virtual void DespachaMouseDown(int button, int32_t x, int32_t y) = 0;
    virtual void DespachaMouseUp(int button, int32_t x, int32_t y) = 0;
    virtual void DespachaDblClick(int32_t x, int32_t y) = 0;
    virtual void DespachaMouseMove(int32_t x, int32_t y) = 0;
    // Shows the hovered object's hint at once, not waiting for the mouse to rest (a finger
    // held on it); a target without hints does nothing.
    virtual void MostraDicaAgora() {}
};

}  // namespace tz
