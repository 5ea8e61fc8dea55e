/*
 * Small painting helpers that the disc's pictures are built from: outlined or flat fills, strokes,
 * text, a star and an arrow. They set pen, brush or font on the caller's painter and do not
 * restore it, so whatever is drawn next inherits the last setting.
 */
#include "tools/disco/Desenho.h"

#include <QFontDatabase>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace tz::disco {

void Tinta(QPainter& p, uint32_t preenchimento, double espessura) {
    p.setPen(QPen(cor::Q(cor::Contorno), espessura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cor::Q(preenchimento));
}

void SoTinta(QPainter& p, uint32_t preenchimento) {
    p.setPen(Qt::NoPen);
    p.setBrush(cor::Q(preenchimento));
}

void Traco(QPainter& p, uint32_t c, double espessura) {
    p.setPen(QPen(cor::Q(c), espessura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

QFont Fonte(double pixels, bool negrito) {
    // Runs once, at the first call, and later calls reuse the family name. If the bold file cannot
    // be loaded the family list comes back empty and the fixed name is used instead.
    static const QString familia = [] {
        int id = QFontDatabase::addApplicationFont(
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        const QStringList familias = QFontDatabase::applicationFontFamilies(id);
        return familias.isEmpty() ? QString("DejaVu Sans") : familias.front();
    }();
    QFont f(familia);
    // Qt takes whole pixels only, so 12.5 becomes 13.
    f.setPixelSize(static_cast<int>(std::lround(pixels)));
    f.setBold(negrito);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void Escreve(QPainter& p, const QRectF& r, const QString& texto, double pixels, uint32_t c,
             int alinhamento) {
    p.setFont(Fonte(pixels));
    p.setPen(cor::Q(c));
    p.drawText(r, alinhamento, texto);
}

void Estrela(QPainter& p, QPointF centro, double raio, uint32_t c) {
    QPolygonF poligono;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top, since y grows downwards, and turns 36 degrees a step, alternating
        // tips and notches: a radius of 20 gives notches at 9.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double rr = (i % 2 == 0) ? raio : raio * 0.45;
        poligono << QPointF(centro.x() + rr * std::cos(a), centro.y() + rr * std::sin(a));
    }
    Tinta(p, c, std::max(1.0, raio / 8));
    p.drawPolygon(poligono);
}

void Seta(QPainter& p, const QRectF& r, int sentido, uint32_t c) {
    const Caixa k{r};
    QPolygonF s;
    // Zero counts as left.
    if (sentido > 0)
        s << k.P(0.1, 0.35) << k.P(0.55, 0.35) << k.P(0.55, 0.1) << k.P(0.95, 0.5) << k.P(0.55, 0.9)
          << k.P(0.55, 0.65) << k.P(0.1, 0.65);
    else
        s << k.P(0.9, 0.35) << k.P(0.45, 0.35) << k.P(0.45, 0.1) << k.P(0.05, 0.5) << k.P(0.45, 0.9)
          << k.P(0.45, 0.65) << k.P(0.9, 0.65);
    Tinta(p, c, std::max(1.5, r.width() / 25));
    p.drawPolygon(s);
}

}  // namespace tz::disco
