/*
 * Draws toys and animals, one per function, with QPainter shapes inside a rectangle that the
 * caller gives. Each function wraps the rectangle in a Caixa and lays out its shapes with numbers
 * running from about 0 to 1. Tinta, SoTinta and Traco set the colours for the shapes that follow
 * them, and later shapes cover earlier ones, so the order of the calls decides what lies in front.
 * The painter is the only state the functions share; none of them saves or restores it, so it
 * comes back with the settings of the last step.
 */
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "tools/disco/Desenho.h"
#include "tools/disco/ObjetosQuarto.h"

namespace tz::disco {

// Engine body, cabin and wagon all end at 0.78, and the wheels run from 0.72 to 0.90, where the
// track begins. Moving one of these heights means moving the others, or the train floats off its
// rails.
void DesenhaTrem(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // Track under the wheels.
    Tinta(p, cor::MadeiraEscura, 1.5);
    p.drawRect(k.R(0.0, 0.9, 1.0, 0.06));
    // Smoke puffs rising from the chimney.
    Tinta(p, cor::CinzaClaro, 1.5);
    p.drawEllipse(k.R(0.18, 0.02, 0.16, 0.14));
    p.drawEllipse(k.R(0.05, 0.1, 0.14, 0.12));
    // Engine body, cabin and chimney.
    Tinta(p, cor::Vermelho);
    // The corner radii here and in the other rounded shapes are plain painter units, not
    // fractions, so they don't grow with the drawing.
    p.drawRoundedRect(k.R(0.05, 0.45, 0.6, 0.33), 4, 4);
    Tinta(p, cor::Azul);
    // Starts at 0.5, before the engine body ends at 0.65, so that the cabin covers the joint.
    p.drawRect(k.R(0.5, 0.25, 0.22, 0.53));
    Tinta(p, cor::Amarelo);
    p.drawRect(k.R(0.46, 0.2, 0.3, 0.07));
    Tinta(p, cor::CeuClaro);
    p.drawRect(k.R(0.55, 0.32, 0.12, 0.13));
    Tinta(p, cor::Preto);
    // The chimney ends at 0.27 + 0.18 = 0.45, exactly the top of the engine body.
    p.drawRect(k.R(0.16, 0.27, 0.1, 0.18));
    // A little wagon.
    Tinta(p, cor::Verde);
    p.drawRect(k.R(0.76, 0.52, 0.22, 0.26));
    Tinta(p, cor::Laranja, 1.5);
    p.drawRect(k.R(0.78, 0.46, 0.18, 0.07));
    // Wheels.
    Tinta(p, cor::Amarelo);
    for (double x : {0.1, 0.3, 0.52, 0.8}) p.drawEllipse(k.R(x, 0.72, 0.15, 0.18));
    Tinta(p, cor::Contorno, 1);
    // Hubs use the same four positions as the wheels. The offset centres them: 0.06 + 0.03 / 2 =
    // 0.075, half the wheel's width of 0.15. Both lists must change together.
    for (double x : {0.1, 0.3, 0.52, 0.8}) p.drawEllipse(k.R(x + 0.06, 0.79, 0.03, 0.04));
    // Lamp.
    Tinta(p, cor::AmareloClaro, 1.5);
    p.drawEllipse(k.R(0.0, 0.5, 0.08, 0.1));
}

void DesenhaTambor(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // Two sticks crossed above the drum.
    Traco(p, cor::Contorno, k.W(0.08));
    p.drawLine(k.P(0.15, 0.05), k.P(0.55, 0.3));
    p.drawLine(k.P(0.85, 0.05), k.P(0.45, 0.3));
    Traco(p, cor::Madeira, k.W(0.05));
    p.drawLine(k.P(0.15, 0.05), k.P(0.55, 0.3));
    p.drawLine(k.P(0.85, 0.05), k.P(0.45, 0.3));
    Tinta(p, cor::Creme);
    p.drawEllipse(k.R(0.1, 0.0, 0.1, 0.07));
    p.drawEllipse(k.R(0.8, 0.0, 0.1, 0.07));
    // Shell.
    Tinta(p, cor::Vermelho);
    QPainterPath corpo;
    corpo.moveTo(k.P(0.06, 0.4));
    corpo.lineTo(k.P(0.06, 0.88));
    // The control point lies below 1, but the curve only goes halfway towards it: its lowest point
    // is at (0.88 + 1.02) / 2 = 0.95.
    corpo.quadTo(k.P(0.5, 1.02), k.P(0.94, 0.88));
    corpo.lineTo(k.P(0.94, 0.4));
    corpo.closeSubpath();
    p.drawPath(corpo);
    // Zigzag cord around the shell.
    Traco(p, cor::Amarelo, 3);
    QPolygonF zig;
    // Even points sit at the top, 0.5, and odd ones at the bottom, 0.82. The nine points run from
    // 0.08 to 0.08 + 8 * 0.105 = 0.92, just inside the shell's sides at 0.06 and 0.94.
    for (int i = 0; i <= 8; ++i) zig << k.P(0.08 + i * 0.105, (i % 2) ? 0.82 : 0.5);
    p.drawPolyline(zig);
    // Rims and the skin on top.
    Tinta(p, cor::Branco);
    // Centred on 0.4, the height of the shell's straight top edge, which it hides; it has to come
    // after the shell.
    p.drawEllipse(k.R(0.06, 0.32, 0.88, 0.16));
    Tinta(p, cor::Azul);
    p.drawRect(k.R(0.06, 0.84, 0.88, 0.06));
}

void DesenhaSoldado(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // Stand.
    Tinta(p, cor::VerdeEscuro);
    p.drawRect(k.R(0.1, 0.93, 0.8, 0.06));
    // Legs and boots.
    Tinta(p, cor::AzulEscuro);
    p.drawRect(k.R(0.3, 0.62, 0.17, 0.3));
    p.drawRect(k.R(0.53, 0.62, 0.17, 0.3));
    Tinta(p, cor::Preto);
    // Boots go over the ends of the legs and reach 0.93, where the stand begins.
    p.drawRect(k.R(0.27, 0.86, 0.22, 0.07));
    p.drawRect(k.R(0.51, 0.86, 0.22, 0.07));
    // Red coat with a white belt and gold buttons.
    Tinta(p, cor::Vermelho);
    p.drawRoundedRect(k.R(0.25, 0.34, 0.5, 0.3), 3, 3);
    Tinta(p, cor::Branco, 1.5);
    p.drawRect(k.R(0.25, 0.55, 0.5, 0.05));
    SoTinta(p, cor::Dourado);
    // The last button ends at 0.51 + 0.035 = 0.545, just above the belt at 0.55.
    for (double y : {0.39, 0.45, 0.51}) p.drawEllipse(k.R(0.46, y, 0.08, 0.035));
    // Arms; one holds a drumstick-like baton.
    Tinta(p, cor::Vermelho);
    p.drawRoundedRect(k.R(0.1, 0.35, 0.14, 0.25), 3, 3);
    p.drawRoundedRect(k.R(0.76, 0.35, 0.14, 0.25), 3, 3);
    Tinta(p, cor::Pele, 1.5);
    // Hands come after the sleeves and overlap their ends, which stop at 0.60.
    p.drawEllipse(k.R(0.1, 0.58, 0.14, 0.06));
    p.drawEllipse(k.R(0.76, 0.58, 0.14, 0.06));
    Traco(p, cor::Dourado, 2.5);
    p.drawLine(k.P(0.83, 0.6), k.P(0.95, 0.4));
    // Head, cheeks and the tall hat.
    Tinta(p, cor::Pele);
    // Drawn after the coat, so that the chin at 0.36 lies over the collar at 0.34.
    p.drawEllipse(k.R(0.3, 0.2, 0.4, 0.16));
    SoTinta(p, cor::Rosa);
    p.drawEllipse(k.R(0.34, 0.28, 0.08, 0.04));
    p.drawEllipse(k.R(0.58, 0.28, 0.08, 0.04));
    SoTinta(p, cor::Contorno);
    p.drawEllipse(k.R(0.41, 0.25, 0.05, 0.025));
    p.drawEllipse(k.R(0.55, 0.25, 0.05, 0.025));
    Tinta(p, cor::Preto);
    // The hat covers the top of the head, down to 0.22. The band that follows hides its lower edge
    // and ends at 0.23, clear of the eyes at 0.25.
    p.drawRoundedRect(k.R(0.3, 0.0, 0.4, 0.22), 4, 4);
    Tinta(p, cor::Dourado, 1.5);
    p.drawRect(k.R(0.28, 0.19, 0.44, 0.04));
    Estrela(p, k.P(0.5, 0.09), k.W(0.08), cor::Amarelo);
}

// The parts meet from top to bottom: the string ends at 0.05 where the balloon starts, the knot's
// tip at 0.78 overlaps the balloon's lower end at 0.79, and the tail leaves the knot's base at
// 0.86.
void DesenhaBalao(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // The string hangs from the ceiling down to the balloon's knot.
    Traco(p, cor::Contorno, 1.5);
    p.drawLine(k.P(0.5, 0.0), k.P(0.5, 0.05));
    Tinta(p, cor::Vermelho);
    p.drawEllipse(k.R(0.12, 0.05, 0.76, 0.74));
    // Shine.
    SoTinta(p, cor::Branco);
    p.drawEllipse(k.R(0.28, 0.16, 0.14, 0.2));
    // Knot and the tail of string below.
    Tinta(p, cor::VermelhoEscuro, 1.5);
    QPolygonF no;
    no << k.P(0.5, 0.78) << k.P(0.44, 0.86) << k.P(0.56, 0.86);
    p.drawPolygon(no);
    Traco(p, cor::Contorno, 1.5);
    QPainterPath fio;
    fio.moveTo(k.P(0.5, 0.86));
    // The two control points lie on opposite sides of the middle, 0.4 and 0.62, which bends the
    // tail into an S.
    fio.cubicTo(k.P(0.4, 0.92), k.P(0.62, 0.95), k.P(0.52, 1.0));
    p.drawPath(fio);
}

void DesenhaPintinho(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // Feet.
    Traco(p, cor::Laranja, 3);
    // Legs start at 0.84, inside the body that is drawn next and reaches 0.88, so their upper ends
    // are hidden.
    p.drawLine(k.P(0.38, 0.84), k.P(0.36, 0.97));
    p.drawLine(k.P(0.6, 0.84), k.P(0.62, 0.97));
    p.drawLine(k.P(0.28, 0.97), k.P(0.44, 0.97));
    p.drawLine(k.P(0.54, 0.97), k.P(0.7, 0.97));
    // Round body, head and wing.
    Tinta(p, cor::Amarelo);
    p.drawEllipse(k.R(0.08, 0.4, 0.84, 0.48));
    // The head overlaps the body between 0.40 and 0.50 and is drawn second, so its outline stays
    // whole.
    p.drawEllipse(k.R(0.22, 0.08, 0.56, 0.42));
    Tinta(p, cor::AmareloClaro, 2);
    p.drawEllipse(k.R(0.5, 0.52, 0.32, 0.22));
    // Tuft.
    Traco(p, cor::Contorno, 2);
    p.drawLine(k.P(0.5, 0.08), k.P(0.46, 0.0));
    p.drawLine(k.P(0.5, 0.08), k.P(0.56, 0.01));
    // Eyes and beak.
    SoTinta(p, cor::Contorno);
    p.drawEllipse(k.R(0.36, 0.22, 0.08, 0.07));
    p.drawEllipse(k.R(0.56, 0.22, 0.08, 0.07));
    SoTinta(p, cor::Branco);
    // The glints lie towards the upper left of both eyes and must follow them, or the dark ovals
    // would cover them.
    p.drawEllipse(k.R(0.38, 0.23, 0.03, 0.025));
    p.drawEllipse(k.R(0.58, 0.23, 0.03, 0.025));
    Tinta(p, cor::Laranja, 1.5);
    QPolygonF bico;
    bico << k.P(0.43, 0.32) << k.P(0.57, 0.32) << k.P(0.5, 0.42);
    p.drawPolygon(bico);
    SoTinta(p, cor::Rosa);
    p.drawEllipse(k.R(0.26, 0.32, 0.08, 0.05));
    p.drawEllipse(k.R(0.66, 0.32, 0.08, 0.05));
}

void DesenhaCarneiro(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // Legs.
    Tinta(p, cor::CinzaEscuro);
    // The legs begin at 0.7, where the wool drawn next covers their tops.
    for (double x : {0.22, 0.36, 0.58, 0.72}) p.drawRoundedRect(k.R(x, 0.7, 0.08, 0.27), 3, 3);
    // Woolly body: a ring of puffs around a filled middle.
    Tinta(p, cor::Branco);
    // Ten puffs 0.2 wide are spread around an oval centred at 0.42, 0.5. The step of 0.628 is
    // about a tenth of a full turn in radians, so the ring closes; subtracting 0.1, half a puff,
    // turns a centre into a corner.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 0.628;
        p.drawEllipse(
            k.R(0.42 + 0.3 * std::cos(a) - 0.1, 0.5 + 0.18 * std::sin(a) - 0.1, 0.2, 0.2));
    }
    SoTinta(p, cor::Branco);
    // Covers the inner outlines of the puffs, leaving only the scalloped outer edge.
    p.drawEllipse(k.R(0.16, 0.34, 0.52, 0.34));
    // Head with ears, eyes and a curly horn.
    Tinta(p, cor::CinzaEscuro);
    // Ears come before the head, which hides their inner edges. The negative shift moves both to
    // the left.
    p.drawEllipse(k.R(0.66, 0.18, 0.06, 0.14).translated(-k.W(0.02), 0));
    p.drawEllipse(k.R(0.94, 0.2, 0.06, 0.12).translated(-k.W(0.02), 0));
    Tinta(p, cor::Creme);
    p.drawEllipse(k.R(0.68, 0.16, 0.28, 0.3));
    // A woolly fringe on the forehead.
    Tinta(p, cor::Branco, 2);
    for (double x : {0.69, 0.77, 0.85}) p.drawEllipse(k.R(x, 0.1, 0.11, 0.11));
    Traco(p, cor::Marrom, 3);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. A sweep of
    // 300 degrees leaves a gap of 60 at the lower right, so the horn looks curled.
    p.drawArc(k.R(0.62, 0.14, 0.12, 0.14), 0, 300 * 16);
    SoTinta(p, cor::Contorno);
    p.drawEllipse(k.R(0.75, 0.26, 0.04, 0.04));
    p.drawEllipse(k.R(0.86, 0.26, 0.04, 0.04));
    Traco(p, cor::Contorno, 1.5);
    // Runs from 200 to 340 degrees, through the lowest point at 270, which makes a smile.
    p.drawArc(k.R(0.77, 0.32, 0.1, 0.06), 200 * 16, 140 * 16);
    // A bell on a red ribbon.
    Tinta(p, cor::Vermelho, 1.5);
    p.drawRect(k.R(0.7, 0.45, 0.22, 0.04));
    Tinta(p, cor::Dourado, 1.5);
    p.drawEllipse(k.R(0.77, 0.48, 0.08, 0.08));
}

void DesenhaBoi(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // Legs with dark hooves.
    Tinta(p, cor::Marrom);
    // The hooves below repeat these four positions, so both lists must change together. The legs'
    // tops at 0.66 disappear behind the body, which reaches 0.74.
    for (double x : {0.12, 0.28, 0.58, 0.74}) p.drawRoundedRect(k.R(x, 0.66, 0.12, 0.28), 3, 3);
    Tinta(p, cor::Preto, 1.5);
    for (double x : {0.12, 0.28, 0.58, 0.74}) p.drawRect(k.R(x, 0.9, 0.12, 0.06));
    // Tail.
    Traco(p, cor::Contorno, 2.5);
    // Begins at 0.06, just inside the body's left side at 0.04, so the body drawn next hides the
    // joint.
    p.drawLine(k.P(0.06, 0.45), k.P(0.0, 0.7));
    // Body with white patches.
    Tinta(p, cor::Marrom);
    p.drawRoundedRect(k.R(0.04, 0.36, 0.84, 0.38), 12, 12);
    SoTinta(p, cor::Creme);
    p.drawEllipse(k.R(0.22, 0.42, 0.22, 0.18));
    p.drawEllipse(k.R(0.52, 0.5, 0.16, 0.14));
    // The black face, horns and a pale muzzle.
    Tinta(p, cor::Creme);
    // The horns mirror each other about 0.76, the middle of the face: 0.62 pairs with 0.9, 0.52
    // with 1.0 and 0.68 with 0.84. They precede the face so that it covers their roots.
    QPolygonF chifreE, chifreD;
    chifreE << k.P(0.62, 0.16) << k.P(0.52, 0.02) << k.P(0.68, 0.12);
    chifreD << k.P(0.9, 0.16) << k.P(1.0, 0.02) << k.P(0.84, 0.12);
    p.drawPolygon(chifreE);
    p.drawPolygon(chifreD);
    Tinta(p, cor::Preto);
    p.drawEllipse(k.R(0.52, 0.14, 0.08, 0.1));
    p.drawEllipse(k.R(0.92, 0.14, 0.08, 0.1));
    p.drawRoundedRect(k.R(0.6, 0.1, 0.32, 0.38), 10, 10);
    Tinta(p, cor::Rosa, 2);
    // Also centred on 0.76, as 0.62 + 0.28 / 2. It reaches 0.50, a little below the face's end at
    // 0.48.
    p.drawEllipse(k.R(0.62, 0.34, 0.28, 0.16));
    SoTinta(p, cor::Contorno);
    p.drawEllipse(k.R(0.69, 0.4, 0.04, 0.04));
    p.drawEllipse(k.R(0.79, 0.4, 0.04, 0.04));
    SoTinta(p, cor::Branco);
    p.drawEllipse(k.R(0.65, 0.2, 0.09, 0.08));
    p.drawEllipse(k.R(0.79, 0.2, 0.09, 0.08));
    SoTinta(p, cor::Contorno);
    // Pupils have to follow the whites, which would otherwise hide them.
    p.drawEllipse(k.R(0.68, 0.22, 0.04, 0.05));
    p.drawEllipse(k.R(0.82, 0.22, 0.04, 0.05));
}

void DesenhaAquario(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // Round glass bowl with water, a plant and a fish, standing on its own base.
    Tinta(p, cor::Madeira);
    // Drawn first, so that the bowl, which reaches 0.91, rests over the base's top edge at 0.88.
    p.drawRoundedRect(k.R(0.2, 0.88, 0.6, 0.11), 3, 3);
    Tinta(p, cor::CeuClaro);
    p.drawEllipse(k.R(0.05, 0.05, 0.9, 0.86));
    SoTinta(p, cor::Agua);
    QPainterPath agua;
    agua.addEllipse(k.R(0.07, 0.07, 0.86, 0.82));
    QPainterPath topo;
    topo.addRect(k.R(0, 0, 1, 0.28));
    // The water is an oval slightly smaller than the glass with everything above 0.28 cut away,
    // which gives a flat surface that still follows the curve of the bowl.
    p.drawPath(agua.subtracted(topo));
    Traco(p, cor::Azul, 1.5);
    // Marks the surface at the height of the cut. At 0.28 the glass spans about 0.10 to 0.90, so
    // the line reaches from wall to wall; a new water level needs new ends as well.
    p.drawLine(k.P(0.1, 0.28), k.P(0.9, 0.28));
    // Plant.
    Traco(p, cor::VerdeEscuro, 3);
    p.drawLine(k.P(0.24, 0.82), k.P(0.2, 0.5));
    p.drawLine(k.P(0.28, 0.82), k.P(0.34, 0.56));
    // Pebbles.
    SoTinta(p, cor::Laranja);
    p.drawEllipse(k.R(0.3, 0.78, 0.1, 0.06));
    SoTinta(p, cor::Roxo);
    p.drawEllipse(k.R(0.55, 0.8, 0.1, 0.06));
    // The fish, swimming left.
    Tinta(p, cor::Laranja, 2);
    QPolygonF cauda;
    cauda << k.P(0.7, 0.52) << k.P(0.86, 0.38) << k.P(0.86, 0.66);
    p.drawPolygon(cauda);
    // Covers the tail's tip, which starts at 0.7, inside the body's end at 0.74.
    p.drawEllipse(k.R(0.36, 0.4, 0.38, 0.24));
    SoTinta(p, cor::Contorno);
    p.drawEllipse(k.R(0.43, 0.47, 0.05, 0.05));
    // Bubbles.
    Tinta(p, cor::Branco, 1);
    p.drawEllipse(k.R(0.32, 0.32, 0.05, 0.05));
    p.drawEllipse(k.R(0.28, 0.22, 0.04, 0.04));
    // Rim of the bowl.
    Tinta(p, cor::CeuClaro, 2);
    // Comes last so that the opening covers the top edge of the bowl.
    p.drawEllipse(k.R(0.22, 0.02, 0.56, 0.08));
}

void DesenhaJogoBalunze(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // A game box seen from the front, its lid showing balloons over a tree.
    Tinta(p, cor::Roxo);
    p.drawRoundedRect(k.R(0.02, 0.14, 0.96, 0.84), 5, 5);
    Tinta(p, cor::Ceu, 2);
    p.drawRect(k.R(0.1, 0.22, 0.8, 0.68));
    SoTinta(p, cor::Verde);
    p.drawRect(k.R(0.1, 0.76, 0.8, 0.14));
    Tinta(p, cor::Verde, 1.5);
    p.drawEllipse(k.R(0.14, 0.44, 0.22, 0.26));
    Tinta(p, cor::Marrom, 1.5);
    // The trunk overlaps the crown from 0.66 to 0.70 and enters the grass at 0.76, so no gap shows
    // at either end.
    p.drawRect(k.R(0.22, 0.66, 0.06, 0.12));
    const uint32_t cores[] = {cor::Vermelho, cor::Amarelo, cor::Rosa};
    const double xs[] = {0.42, 0.6, 0.74};
    const double ys[] = {0.3, 0.24, 0.42};
    // The three arrays are read side by side, one entry of each per balloon. A string starts at
    // the balloon's bottom, 0.2 below its top, and is drawn before it: the first runs from 0.48,
    // 0.5 to 0.47, 0.66.
    for (int i = 0; i < 3; ++i) {
        Traco(p, cor::Contorno, 1);
        p.drawLine(k.P(xs[i] + 0.06, ys[i] + 0.2), k.P(xs[i] + 0.05, ys[i] + 0.36));
        Tinta(p, cores[i], 1.5);
        p.drawEllipse(k.R(xs[i], ys[i], 0.13, 0.2));
    }
    // The die on top of the box tells it is a game.
    Tinta(p, cor::Branco, 1.5);
    // Stands across the box's top edge at 0.14, so it must be painted after the box and its lid.
    p.drawRoundedRect(k.R(0.66, 0.0, 0.2, 0.24), 3, 3);
    SoTinta(p, cor::Contorno);
    p.drawEllipse(k.R(0.69, 0.03, 0.04, 0.04));
    p.drawEllipse(k.R(0.74, 0.1, 0.04, 0.04));
    p.drawEllipse(k.R(0.79, 0.17, 0.04, 0.04));
}

void DesenhaJogoTrolero(QPainter& p, const QRectF& r) {
    const Caixa k{r};
    // A board standing up: squares along a winding path, a pawn and a die beside it.
    Tinta(p, cor::Laranja);
    p.drawRoundedRect(k.R(0.03, 0.02, 0.94, 0.8), 5, 5);
    Tinta(p, cor::Creme, 1.5);
    p.drawRect(k.R(0.1, 0.08, 0.8, 0.68));
    const uint32_t casas[] = {cor::Vermelho, cor::Azul, cor::Verde, cor::Amarelo};
    int n = 0;
    for (int linha = 0; linha < 3; ++linha) {
        for (int c = 0; c < 4; ++c) {
            // Odd rows run from right to left, so the path winds: row 0 visits columns 0, 1, 2, 3
            // and row 1 visits 3, 2, 1, 0.
            const int coluna = (linha % 2 == 0) ? c : 3 - c;
            // The count runs on across rows, so colours follow the path and not the columns: row 0
            // ends in yellow at column 3, and the square below it starts again with red.
            Tinta(p, casas[n++ % 4], 1);
            // The last column ends at 0.13 + 3 * 0.19 + 0.16 = 0.86 and the last row at 0.72,
            // inside the cream field that ends at 0.90 and 0.76.
            p.drawRect(k.R(0.13 + coluna * 0.19, 0.12 + linha * 0.22, 0.16, 0.16));
        }
    }
    Tinta(p, cor::Roxo, 1.5);
    // The pawn stands on the first square of the path; its wider base is drawn second and covers
    // the lower part of the head.
    p.drawEllipse(k.R(0.18, 0.14, 0.08, 0.08));
    p.drawEllipse(k.R(0.15, 0.2, 0.14, 0.1));
    Tinta(p, cor::Branco, 1.5);
    // Overlaps the board's lower edge at 0.82 and reaches 0.98, so it seems to lie in front.
    p.drawRoundedRect(k.R(0.56, 0.72, 0.26, 0.26), 3, 3);
    SoTinta(p, cor::Contorno);
    p.drawEllipse(k.R(0.6, 0.76, 0.05, 0.05));
    p.drawEllipse(k.R(0.73, 0.76, 0.05, 0.05));
    p.drawEllipse(k.R(0.6, 0.88, 0.05, 0.05));
    p.drawEllipse(k.R(0.73, 0.88, 0.05, 0.05));
}

}  // namespace tz::disco
