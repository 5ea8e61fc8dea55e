#pragma once

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <vector>

namespace tz::disco {

// The title's icon for the desktop's menu: a lamp of light over a music note, on a round
// blue tile; `lado` pixels square.
QImage IconeTitulo(int lado);
// The drawing itself, on a painter 128 units square (a picture of any size, or a scalable one).
void DesenhaIconeTitulo(QPainter& p);
// The same as a PNG file.
std::vector<uint8_t> IconeTituloPng();
// The game's icon at the same size, for its window.
std::vector<uint8_t> IconeJogoPng();

}  // namespace tz::disco
