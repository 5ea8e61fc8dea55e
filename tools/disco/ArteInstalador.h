#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace tz::disco {

// The title's icon for the desktop's menu: a lamp of light over a music note, on a round
// blue tile; `lado` pixels square.
QImage IconeTitulo(int lado);
// The same as a PNG file.
std::vector<uint8_t> IconeTituloPng();

}  // namespace tz::disco
