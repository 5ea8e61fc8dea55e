#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

#include "base/Geometria.h"
#include "platform/escala/Escala.h"

namespace tz {

// Window rectangles, which may overlap, as one region: the sweep's bands handed to it whole.
inline QRegion UneNaRegiao(std::vector<Retangulo>& retangulos) {
    const std::vector<Retangulo> bandas = escala::UneRetangulos(retangulos);
    std::vector<QRect> r;
    r.reserve(bandas.size());
    for (const Retangulo& b : bandas) r.emplace_back(b.Left, b.Top, b.Width, b.Height);
    QRegion regiao;
    regiao.setRects(r.data(), static_cast<int>(r.size()));
    return regiao;
}

}  // namespace tz
