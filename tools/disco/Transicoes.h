#pragma once

#include <QRectF>
#include <vector>

#include "engine/TzBMP.h"
#include "tools/disco/Quantizador.h"

namespace tz::disco {

inline constexpr int QuadrosTransicao = 14;

// The rectangle of the room a transition ends on: the object with a margin, widened to the
// stage's 4:3 shape and kept inside the picture.
QRectF AlvoDaTransicao(const QRectF& objeto);

// A zoom from the whole view into one object, redrawn at every step so that the art stays
// sharp, in the room's palette.
std::vector<TzBMP> QuadrosDaTransicao(int vista, const QRectF& objeto, const Quantizador& q);

}  // namespace tz::disco
