#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace tz::disco {

// The room's three points of view: -1 left (letter E), 0 middle (F), 1 right (G).
char LetraDaVista(int vista);

// An object of the room under one of its hot spots, and the movie its click plays (-1: none).
// There is one for every spot of the room views' table (PontosQuarto) but the edge strips, in
// the table's order.
struct ObjetoQuarto {
    int Vista;
    QString Dica;
    QRectF Rect;
    int Transicao;
    void (*Desenha)(QPainter&, const QRectF&);
};
const std::vector<ObjetoQuarto>& ObjetosDoQuarto();

// Paints one view on the 640 x 480 stage; the painter may carry a zoom.
void DesenhaVista(QPainter& p, int vista);

}  // namespace tz::disco
