/*
 * Paints seven things of the room, from the night window to the door, each into a rectangle chosen
 * by the caller. Every function wraps that rectangle in a Caixa and places its shapes by fractions
 * of it, so a picture moves and stretches with its rectangle, while most pen widths stay fixed.
 * Shapes go down from back to front, and later ones hide the loose ends of earlier ones, so the
 * order of the calls matters. The painter's pen and brush are left changed on return.
 */
#include "tools/disco/ObjetosQuarto.h"

#include <QPainterPath>
#include <QPolygonF>

#include "tools/disco/Desenho.h"

namespace tz::disco {

void DesenhaJanelaNoite(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // An arched window with the night outside: moon and stars.
    QPainterPath arco;
    arco.moveTo(k.P(0.05, 1.0));
    arco.lineTo(k.P(0.05, 0.3));
    // Qt counts arc angles anticlockwise from three o'clock, so 180 with a sweep of -180 goes from
    // the left side over the top to the right. The arc's box is 0.6 high, which puts its ends at
    // 0.3, level with the straight sides.
    arco.arcTo(k.R(0.05, 0.0, 0.9, 0.6), 180, -180);
    arco.lineTo(k.P(0.95, 1.0));
    arco.closeSubpath();
    Tinta(p, cor::AzulNoite, 2);
    p.drawPath(arco);
    SoTinta(p, cor::AmareloClaro);
    QPainterPath lua;
    lua.addEllipse(k.R(0.45, 0.18, 0.36, 0.22));
    QPainterPath mordida;
    mordida.addEllipse(k.R(0.55, 0.13, 0.36, 0.22));
    // The bite is the same ellipse moved 0.1 right and 0.05 up; taking it away leaves a crescent
    // open to the upper right.
    p.drawPath(lua.subtracted(mordida));
    SoTinta(p, cor::Branco);
    p.drawEllipse(k.R(0.2, 0.5, 0.1, 0.06));
    p.drawEllipse(k.R(0.62, 0.62, 0.1, 0.06));
    p.drawEllipse(k.R(0.3, 0.8, 0.08, 0.05));
    Traco(p, cor::Madeira, 2);
    // The bar starts at 0.45, just under the moon, whose lower edge is at 0.40.
    p.drawLine(k.P(0.5, 0.45), k.P(0.5, 1.0));
    Tinta(p, cor::Madeira, 1.5);
    // The sill goes last, to cover the foot of the bar and the bottom edge of the arch.
    p.drawRect(k.R(0.0, 0.93, 1.0, 0.07));
}

void DesenhaFlores(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // A vase with a red carnation and a pink rose leaning towards each other.
    Traco(p, cor::VerdeEscuro, 3);
    QPainterPath haste1, haste2;
    // Both stems start at 0.7, below the vase's rim at 0.66, so the vase painted later hides their
    // feet. Their upper ends are hidden by the blooms in the same way.
    haste1.moveTo(k.P(0.45, 0.7));
    haste1.quadTo(k.P(0.3, 0.45), k.P(0.28, 0.22));
    haste2.moveTo(k.P(0.55, 0.7));
    haste2.quadTo(k.P(0.7, 0.45), k.P(0.72, 0.24));
    p.drawPath(haste1);
    p.drawPath(haste2);
    Tinta(p, cor::Verde, 1.5);
    p.drawEllipse(k.R(0.14, 0.42, 0.2, 0.08));
    p.drawEllipse(k.R(0.64, 0.46, 0.2, 0.08));
    // Carnation: a fringed red cup.
    Tinta(p, cor::Vermelho, 1.5);
    QPolygonF franja;
    // Nine points run from x 0.04 to 0.52; even ones sit at 0.02 and odd ones at 0.08, giving five
    // tips with four notches between them.
    for (int i = 0; i <= 8; ++i) franja << k.P(0.04 + i * 0.06, (i % 2) ? 0.08 : 0.02);
    franja << k.P(0.4, 0.2) << k.P(0.28, 0.28) << k.P(0.12, 0.2);
    p.drawPolygon(franja);
    // Rose: a spiral of petals.
    Tinta(p, cor::Rosa, 1.5);
    p.drawEllipse(k.R(0.54, 0.04, 0.38, 0.24));
    Traco(p, cor::RosaEscuro, 2);
    // drawArc takes sixteenths of a degree, hence the factor 16. This arc runs from 30 to 330
    // degrees and is open at the right; the inner one runs from 90 to 360 and is open at the upper
    // right.
    p.drawArc(k.R(0.62, 0.08, 0.22, 0.15), 30 * 16, 300 * 16);
    p.drawArc(k.R(0.68, 0.12, 0.1, 0.07), 90 * 16, 270 * 16);
    // Vase.
    Tinta(p, cor::Azul);
    QPainterPath vaso;
    vaso.moveTo(k.P(0.3, 0.66));
    vaso.lineTo(k.P(0.7, 0.66));
    vaso.quadTo(k.P(0.86, 0.84), k.P(0.7, 1.0));
    vaso.lineTo(k.P(0.3, 1.0));
    vaso.quadTo(k.P(0.14, 0.84), k.P(0.3, 0.66));
    p.drawPath(vaso);
    Traco(p, cor::AmareloClaro, 2);
    p.drawLine(k.P(0.26, 0.8), k.P(0.74, 0.8));
}

void DesenhaLivro(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // A thick story book lying on the bench, a little ghost peeking out of its pages.
    Tinta(p, cor::Branco, 1.5);
    QPainterPath fantasma;
    fantasma.moveTo(k.P(0.62, 0.4));
    fantasma.lineTo(k.P(0.62, 0.0));
    // The control point at -0.1 pulls the curve halfway, so the head peaks at -0.05, slightly
    // above the rectangle.
    fantasma.quadTo(k.P(0.72, -0.1), k.P(0.82, 0.0));
    fantasma.lineTo(k.P(0.82, 0.4));
    fantasma.closeSubpath();
    p.drawPath(fantasma);
    SoTinta(p, cor::Contorno);
    p.drawEllipse(k.R(0.67, 0.08, 0.03, 0.1));
    p.drawEllipse(k.R(0.74, 0.08, 0.03, 0.1));
    Tinta(p, cor::Papel, 2);
    // The pages start at 0.3 and cover the ghost's lower end at 0.4, which makes it seem to rise
    // from inside the book.
    p.drawRect(k.R(0.04, 0.3, 0.92, 0.42));
    Traco(p, cor::CinzaClaro, 1);
    for (double y : {0.42, 0.52, 0.62}) p.drawLine(k.P(0.08, y), k.P(0.92, y));
    Tinta(p, cor::VerdeEscuro);
    p.drawRoundedRect(k.R(0.0, 0.62, 1.0, 0.36), 3, 3);
    Tinta(p, cor::Dourado, 1.5);
    p.drawRect(k.R(0.08, 0.72, 0.2, 0.16));
    Estrela(p, k.P(0.5, 0.8), k.H(0.14), cor::Amarelo);
    Estrela(p, k.P(0.82, 0.8), k.H(0.12), cor::AmareloClaro);
}

void DesenhaCaixaFerramentas(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // A toolbox: a hammer and a spanner stand out of the open box.
    Traco(p, cor::Contorno, 7);
    // The handle is the same line drawn twice, 7 wide in dark and then 4 wide in colour, leaving a
    // rim of 1.5 on either side. The spanner does this with 9 and 5. Both lines end below 0.45,
    // where the box later covers them.
    p.drawLine(k.P(0.3, 0.58), k.P(0.22, 0.12));
    Traco(p, cor::Madeira, 4);
    p.drawLine(k.P(0.3, 0.58), k.P(0.22, 0.12));
    Tinta(p, cor::CinzaEscuro);
    p.drawRoundedRect(k.R(0.08, 0.04, 0.3, 0.14), 3, 3);
    Traco(p, cor::Contorno, 9);
    p.drawLine(k.P(0.62, 0.6), k.P(0.72, 0.18));
    Traco(p, cor::CinzaClaro, 5);
    p.drawLine(k.P(0.62, 0.6), k.P(0.72, 0.18));
    Tinta(p, cor::CinzaClaro);
    QPainterPath boca;
    boca.addEllipse(k.R(0.62, 0.04, 0.2, 0.18));
    QPainterPath vao;
    vao.addRect(k.R(0.69, 0.0, 0.06, 0.1));
    // The cut-out starts above the ring's top at 0.04, so the jaw opens upwards; its middle, x
    // 0.72, is also where the shaft ends.
    p.drawPath(boca.subtracted(vao));
    // The box with its handle.
    Traco(p, cor::Contorno, 4);
    p.drawArc(k.R(0.32, 0.28, 0.36, 0.3), 0, 180 * 16);
    Tinta(p, cor::Vermelho);
    p.drawRect(k.R(0.04, 0.45, 0.92, 0.5));
    Tinta(p, cor::VermelhoEscuro, 2);
    p.drawRect(k.R(0.04, 0.45, 0.92, 0.12));
    Tinta(p, cor::CinzaClaro, 1.5);
    p.drawRect(k.R(0.44, 0.62, 0.12, 0.1));
}

void DesenhaCartaz(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // A poster pinned to the wall: a smiling sun over a stage curtain, the people who made it.
    Tinta(p, cor::Papel);
    p.drawRect(k.R(0.04, 0.0, 0.92, 0.96));
    SoTinta(p, cor::Lilas);
    p.drawRect(k.R(0.08, 0.04, 0.84, 0.88));
    Tinta(p, cor::Vermelho, 1.5);
    p.drawRect(k.R(0.08, 0.04, 0.84, 0.14));
    Tinta(p, cor::Amarelo, 1.5);
    p.drawEllipse(k.R(0.3, 0.24, 0.4, 0.34));
    SoTinta(p, cor::Contorno);
    p.drawEllipse(k.R(0.4, 0.34, 0.05, 0.05));
    p.drawEllipse(k.R(0.55, 0.34, 0.05, 0.05));
    Traco(p, cor::Contorno, 1.5);
    // From 200 to 340 degrees is the lower part of the ellipse, so the mouth smiles.
    p.drawArc(k.R(0.4, 0.38, 0.2, 0.12), 200 * 16, 140 * 16);
    // Three little heads: the team.
    const uint32_t roupas[] = {cor::Azul, cor::Verde, cor::Laranja};
    // The bound must match the number of colours in roupas. Bodies start at 0.14, 0.40 and 0.66,
    // and each head is centred over its body: 0.17 + 0.07 equals 0.14 + 0.10.
    for (int i = 0; i < 3; ++i) {
        Tinta(p, roupas[i], 1.5);
        p.drawRoundedRect(k.R(0.14 + i * 0.26, 0.74, 0.2, 0.16), 3, 3);
        Tinta(p, cor::Pele, 1.5);
        p.drawEllipse(k.R(0.17 + i * 0.26, 0.6, 0.14, 0.14));
    }
    Tinta(p, cor::Vermelho, 1);
    p.drawEllipse(k.R(0.46, 0.0, 0.08, 0.06));
}

void DesenhaInterrogacao(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // A big question mark cushion on the floor.
    Tinta(p, cor::Azul, 3);
    p.drawRoundedRect(k.R(0.02, 0.78, 0.96, 0.2), 8, 8);
    QPainterPath gancho;
    gancho.moveTo(k.P(0.28, 0.3));
    gancho.cubicTo(k.P(0.26, 0.04), k.P(0.78, 0.03), k.P(0.74, 0.3));
    gancho.cubicTo(k.P(0.71, 0.45), k.P(0.52, 0.44), k.P(0.52, 0.58));
    QPen contorno(cor::Q(cor::Contorno), k.W(0.18), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(contorno);
    // drawPath fills even an open path, so without this the hook would be filled with whatever
    // brush was set before.
    p.setBrush(Qt::NoBrush);
    p.drawPath(gancho);
    p.setPen(QPen(cor::Q(cor::Amarelo), k.W(0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(gancho);
    Tinta(p, cor::Amarelo, 3);
    // Both radii come from the width, which keeps the dot round in a rectangle of any shape.
    p.drawEllipse(QPointF(k.P(0.52, 0.72)), k.W(0.08), k.W(0.08));
}

void DesenhaPorta(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // A door left ajar with daylight behind it: the way out.
    Tinta(p, cor::MadeiraEscura, 2);
    p.drawRect(k.R(0.06, 0.02, 0.88, 0.96));
    SoTinta(p, cor::AmareloClaro);
    p.drawRect(k.R(0.12, 0.07, 0.76, 0.91));
    Tinta(p, cor::Verde, 2);
    QPolygonF folha;
    // The free edge runs from 0.14 to 0.92 and is shorter than the hinged one at x 0.12, so the
    // leaf seems to swing away; the light shows from 0.58 to 0.88.
    folha << k.P(0.12, 0.07) << k.P(0.58, 0.14) << k.P(0.58, 0.92) << k.P(0.12, 0.98);
    p.drawPolygon(folha);
    Tinta(p, cor::Dourado, 1.5);
    p.drawEllipse(k.R(0.46, 0.5, 0.08, 0.07));
    // An arrow leaving through the gap.
    Seta(p, k.R(0.6, 0.4, 0.38, 0.26), +1, cor::Vermelho);
}

}  // namespace tz::disco
