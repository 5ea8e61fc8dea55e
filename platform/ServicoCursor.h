#pragma once

#include <cstdint>

namespace tz {

// The application's side of the mouse pointer: a cursor that overrides every control's while
// it is not crDefault (the hourglass during a screen change), and the display count that
// hides the pointer (shown while the count is 0 or more).
class ServicoCursor {
  public:
    virtual ~ServicoCursor() = default;

    virtual void DefineCursorAplicacao(int16_t cursor) = 0;
    virtual int16_t CursorAplicacao() const = 0;
    // Raises (true) or lowers (false) the display count by one and returns the new count.
    virtual int MostraPonteiro(bool mostra) = 0;
};

}  // namespace tz
