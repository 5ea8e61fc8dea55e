#pragma once

#include <QCursor>
#include <cstdint>

namespace tz {

// The pointer of a cursor id: the four drawn pointers of FiguraCursor, the platform's own
// by their ids (arrow, hourglass, cross, text, hand, no-entry, working, none), and the
// arrow for crDefault and every id the platform does not know.
QCursor CursorQt(int16_t id);

}  // namespace tz
