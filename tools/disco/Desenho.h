#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "tools/disco/CoresArte.h"

namespace tz::disco {

// Places a drawing made on a unit square (0..1 both ways) inside a rectangle of the picture.
struct Caixa {
    QRectF r;
    QPointF P(double fx, double fy) const {
        return {r.x() + fx * r.width(), r.y() + fy * r.height()};
    }
    QRectF R(double fx, double fy, double fw, double fh) const {
        return {r.x() + fx * r.width(), r.y() + fy * r.height(), fw * r.width(), fh * r.height()};
    }
    double W(double f) const { return f * r.width(); }
    double H(double f) const { return f * r.height(); }
};

// Fill with a colour and the dark outline every object wears (thinner for small things).
void Tinta(QPainter& p, uint32_t preenchimento, double espessura = 2.5);
void SoTinta(QPainter& p, uint32_t preenchimento);
void Traco(QPainter& p, uint32_t cor, double espessura);

// The bold face the disc's texts are set in; loaded from the installed font files so that the
// same text always gives the same pixels.
QFont Fonte(double pixels, bool negrito = true);
// Text centred (or as the flags say) in a rectangle, with an optional light halo for reading
// over busy pictures.
void Escreve(QPainter& p, const QRectF& r, const QString& texto, double pixels, uint32_t cor,
             int alinhamento = Qt::AlignCenter | Qt::TextWordWrap);

// A five-pointed star around a centre.
void Estrela(QPainter& p, QPointF centro, double raio, uint32_t cor);
// An arrow pointing left (-1) or right (+1) as a fat chevron inside the box.
void Seta(QPainter& p, const QRectF& r, int sentido, uint32_t cor);

}  // namespace tz::disco
