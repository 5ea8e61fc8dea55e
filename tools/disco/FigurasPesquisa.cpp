/*
 * Paints backdrops and figures with QPainter on a stage of 640 by 480, back to front, so whatever
 * is drawn later covers what came before. A scene fills the whole stage and therefore has to be
 * drawn before the figures that stand in it. Figures take their proportions from one size
 * argument, with a least outline width in several of them so that small ones stay readable. Tinta,
 * SoTinta and Traco choose the colours for the shapes that follow, and that choice stays in the
 * painter until the next one; Grande alone saves and restores the painter. A ring of children is
 * built first as a list of Crianca values and then drawn one by one through DesenhaCrianca.
 */
#include "tools/disco/FigurasPesquisa.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/disco/Desenho.h"
#include "tools/disco/ObjetosQuarto.h"
#include "tools/disco/Paginas.h"

namespace tz::disco {

namespace {

constexpr double Pi = std::numbers::pi;

// CriancaNumero wraps its index with a literal 7 here and a literal 4 for Cabelos, so a change in
// the length of either table has to be made there too.
constexpr uint32_t Roupas[] = {cor::Vermelho, cor::Azul, cor::Verde,  cor::Laranja,
                               cor::Roxo,     cor::Rosa, cor::Amarelo};
constexpr uint32_t Cabelos[] = {cor::Marrom, cor::Preto, cor::Dourado, cor::MadeiraEscura};

}  // namespace

void Grande(QPainter& p, DesenhoObjeto d, const QRectF& r, double escala) {
    p.save();
    p.translate(r.topLeft());
    p.scale(escala, escala);
    d(p, QRectF(0, 0, r.width() / escala, r.height() / escala));
    p.restore();
}

// The light ground from y = 330 goes on after the hills and hides their lower part. The grass
// tufts then fall in three staggered rows, at y = 350, 364 and 378.
void CenaCampo(QPainter& p) {
    SoTinta(p, cor::Ceu);
    p.drawRect(QRectF(0, 0, 640, 480));
    DesenhaSol(p, QPointF(560, 130), 34);
    DesenhaColinas(p, 300);
    SoTinta(p, cor::VerdeClaro);
    p.drawRect(QRectF(0, 330, 640, 150));
    Traco(p, cor::Verde, 2.5);
    for (int i = 0; i < 14; ++i) {
        const double x = 20 + i * 46, y = 350 + (i % 3) * 14;
        p.drawLine(QPointF(x, y), QPointF(x - 4, y - 10));
        p.drawLine(QPointF(x, y), QPointF(x + 4, y - 10));
    }
}

void CenaNoite(QPainter& p) {
    SoTinta(p, cor::AzulNoite);
    p.drawRect(QRectF(0, 0, 640, 480));
    // The remainders scatter the stars the same way at each call: star 7 lands at x = 30 + 679 %
    // 590 = 119 and y = 110 + 371 % 180 = 121.
    for (int i = 0; i < 16; ++i)
        Estrela(p, QPointF(30 + (i * 97) % 590, 110 + (i * 53) % 180), 5 + (i % 3) * 2,
                cor::AmareloClaro);
    SoTinta(p, cor::AmareloClaro);
    QPainterPath lua;
    lua.addEllipse(QRectF(500, 96, 80, 80));
    QPainterPath mordida;
    mordida.addEllipse(QRectF(522, 84, 80, 80));
    // The second circle is cut out of the moon instead of painted over it, so the sky and any star
    // inside the bite still show.
    p.drawPath(lua.subtracted(mordida));
    SoTinta(p, cor::AzulEscuro);
    p.drawEllipse(QRectF(-120, 300, 520, 240));
    p.drawEllipse(QRectF(260, 320, 520, 240));
}

void CenaAgua(QPainter& p) {
    SoTinta(p, cor::Ceu);
    p.drawRect(QRectF(0, 0, 640, 480));
    SoTinta(p, cor::Agua);
    p.drawRect(QRectF(0, 150, 640, 330));
    Traco(p, cor::Branco, 3);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 7; ++i) {
            // Odd rows move by 46, half the spacing of 92, so the waves do not stand in columns.
            // Qt counts arc angles in sixteenths of a degree, hence the 16 in the arcs and chords
            // of these drawings.
            const double x = 20 + i * 92 + (j % 2) * 46, y = 180 + j * 46;
            p.drawArc(QRectF(x, y, 30, 12), 0, 180 * 16);
        }
    // Sand and weeds on the river's bed.
    SoTinta(p, cor::Piso);
    p.drawEllipse(QRectF(-60, 356, 760, 200));
    Traco(p, cor::VerdeEscuro, 5);
    for (double x : {40.0, 300.0, 600.0}) {
        QPainterPath alga;
        alga.moveTo(x, 380);
        alga.cubicTo(x - 20, 340, x + 20, 320, x, 280);
        p.drawPath(alga);
    }
}

void CenaPalco(QPainter& p) {
    SoTinta(p, cor::Roxo);
    p.drawRect(QRectF(0, 0, 640, 480));
    SoTinta(p, cor::Lilas);
    p.drawEllipse(QRectF(120, 60, 400, 320));
    Tinta(p, cor::Vermelho, 3);
    // The right-hand folds mirror the left: the first pair spans -14 to 32 and 608 to 654. The
    // valance and the floor are drawn afterwards to cover the tops and bottoms of the folds.
    for (int i = 0; i < 3; ++i) {
        p.drawRoundedRect(QRectF(i * 36 - 14, -10, 46, 400), 18, 18);
        p.drawRoundedRect(QRectF(608 - i * 36, -10, 46, 400), 18, 18);
    }
    Tinta(p, cor::VermelhoEscuro, 3);
    p.drawRect(QRectF(-5, -5, 650, 40));
    Tinta(p, cor::Madeira, 3);
    p.drawRect(QRectF(-5, 330, 650, 160));
    Traco(p, cor::MadeiraEscura, 2);
    for (double y = 360; y < 480; y += 30) p.drawLine(QPointF(0, y), QPointF(640, y));
}

void CenaJardim(QPainter& p) {
    CenaCampo(p);
    // A white fence behind the flower beds.
    Tinta(p, cor::Branco, 2);
    // Boards 28 wide stand 42 apart, and the sixteenth ends at 658, past the right edge. Their
    // feet at y = 330 meet the line where the light ground of CenaCampo begins.
    for (int i = 0; i < 16; ++i) {
        QPolygonF tabua;
        const double x = i * 42;
        tabua << QPointF(x, 330) << QPointF(x, 250) << QPointF(x + 14, 236) << QPointF(x + 28, 250)
              << QPointF(x + 28, 330);
        p.drawPolygon(tabua);
    }
    p.drawRect(QRectF(-5, 270, 650, 12));
}

void DesenhaCrianca(QPainter& p, const Crianca& c, QPointF maoEsquerda, QPointF maoDireita,
                    bool dormindo) {
    // All measures are fractions of the height. The outline is a fiftieth of it but never under 2,
    // so children shorter than 100 keep a visible line.
    const double h = c.Altura, esp = std::max(2.0, h / 50);
    const QPointF pe = c.Pe;
    // Legs, then the body over them, then the arms over the body.
    Traco(p, cor::Contorno, h * 0.09);
    p.drawLine(pe + QPointF(-h * 0.07, -h * 0.3), pe + QPointF(-h * 0.08, 0));
    p.drawLine(pe + QPointF(h * 0.07, -h * 0.3), pe + QPointF(h * 0.08, 0));
    Traco(p, cor::Pele, h * 0.06);
    p.drawLine(pe + QPointF(-h * 0.07, -h * 0.3), pe + QPointF(-h * 0.08, -h * 0.02));
    p.drawLine(pe + QPointF(h * 0.07, -h * 0.3), pe + QPointF(h * 0.08, -h * 0.02));
    Tinta(p, cor::Contorno, esp);
    p.drawEllipse(pe + QPointF(-h * 0.1, 0), h * 0.06, h * 0.03);
    p.drawEllipse(pe + QPointF(h * 0.1, 0), h * 0.06, h * 0.03);
    Tinta(p, c.Roupa, esp);
    QPolygonF corpo;
    if (c.Vestido)
        corpo << c.Ombro(-1) << c.Ombro(1) << pe + QPointF(h * 0.2, -h * 0.26)
              << pe + QPointF(-h * 0.2, -h * 0.26);
    else
        corpo << c.Ombro(-1) << c.Ombro(1) << pe + QPointF(h * 0.13, -h * 0.28)
              << pe + QPointF(-h * 0.13, -h * 0.28);
    p.drawPolygon(corpo);
    // lado -1 is the side to the left in the picture, not the child's own left. The sleeve covers
    // the first half of the arm and skin the rest, in one straight line to the hand.
    for (int lado : {-1, 1}) {
        const QPointF mao = lado < 0 ? maoEsquerda : maoDireita;
        Traco(p, cor::Contorno, h * 0.085);
        p.drawLine(c.Ombro(lado), mao);
        Traco(p, c.Roupa, h * 0.055);
        p.drawLine(c.Ombro(lado), (c.Ombro(lado) + mao) / 2);
        Traco(p, cor::Pele, h * 0.055);
        p.drawLine((c.Ombro(lado) + mao) / 2, mao);
    }
    // Head, hair, face.
    const QPointF cab = c.Cabeca();
    const double r = h * 0.17;
    // Three layers make the head: a full disc of hair, the face over it, and then a half disc of
    // hair across the forehead.
    Tinta(p, c.Cabelo, esp);
    p.drawEllipse(cab + QPointF(0, -r * 0.12), r * 1.08, r * 1.04);
    Tinta(p, cor::Pele, esp);
    p.drawEllipse(cab + QPointF(0, r * 0.1), r * 0.9, r * 0.86);
    SoTinta(p, c.Cabelo);
    p.drawChord(QRectF(cab.x() - r, cab.y() - r * 1.1, 2 * r, r * 1.5), 0, 180 * 16);
    if (dormindo) {
        Traco(p, cor::Contorno, esp);
        p.drawArc(QRectF(cab.x() - r * 0.5, cab.y(), r * 0.3, r * 0.2), 180 * 16, 180 * 16);
        p.drawArc(QRectF(cab.x() + r * 0.2, cab.y(), r * 0.3, r * 0.2), 180 * 16, 180 * 16);
    } else {
        SoTinta(p, cor::Contorno);
        p.drawEllipse(cab + QPointF(-r * 0.33, r * 0.1), r * 0.1, r * 0.13);
        p.drawEllipse(cab + QPointF(r * 0.33, r * 0.1), r * 0.1, r * 0.13);
        Traco(p, cor::Contorno, esp);
        p.drawArc(QRectF(cab.x() - r * 0.35, cab.y() + r * 0.2, r * 0.7, r * 0.45), 200 * 16,
                  140 * 16);
    }
    SoTinta(p, cor::Rosa);
    p.drawEllipse(cab + QPointF(-r * 0.6, r * 0.4), r * 0.14, r * 0.09);
    p.drawEllipse(cab + QPointF(r * 0.6, r * 0.4), r * 0.14, r * 0.09);
}

// Clothes, hair and dress together repeat after 28 children. Number 5 takes the sixth clothes
// colour, hair 15 % 4 = 3 and a dress. i must not be negative.
Crianca CriancaNumero(int i, QPointF pe, double altura) {
    return {pe, altura, Roupas[i % 7], Cabelos[(i * 3) % 4], i % 2 == 1};
}

void DesenhaRoda(QPainter& p, QPointF centro, double raioX, double raioY, int n, double altura) {
    std::vector<Crianca> c;
    for (int i = 0; i < n; ++i) {
        // The angle starts at the bottom of the ring, where y is greatest and the child nearest.
        // perto runs from 1 there to 0.75 at the back, so a height of 200 shrinks to 150.
        const double a = Pi / 2 + 2 * Pi * i / n;
        const QPointF pe = centro + QPointF(raioX * std::cos(a), raioY * std::sin(a));
        const double perto = 0.75 + 0.25 * (1 + std::sin(a)) / 2;
        c.push_back(CriancaNumero(i, pe, altura * perto));
    }
    std::vector<int> ordem(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) ordem[static_cast<size_t>(i)] = i;
    std::sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        return c[static_cast<size_t>(a)].Pe.y() < c[static_cast<size_t>(b)].Pe.y();
    });
    // Each pair of neighbours meets halfway between their shoulders.
    const auto mao = [&](int a, int b) {
        // Adding n before the remainder turns neighbour -1 into the last child. Asking for a pair
        // in either order gives the same point when their feet differ in x, which is what makes
        // the hands join.
        const Crianca& x = c[static_cast<size_t>((a + n) % n)];
        const Crianca& y = c[static_cast<size_t>((b + n) % n)];
        const int lado = x.Pe.x() < y.Pe.x() ? 1 : -1;
        return (x.Ombro(lado) + y.Ombro(-lado)) / 2 + QPointF(0, altura * 0.06);
    };
    for (int i : ordem) {
        const Crianca& k = c[static_cast<size_t>(i)];
        QPointF m1 = mao(i, i - 1), m2 = mao(i, i + 1);
        // DesenhaCrianca expects the left hand first. At the back of the ring the neighbours'
        // order is reversed, and without the swap the arms would cross.
        if (m1.x() > m2.x()) std::swap(m1, m2);
        DesenhaCrianca(p, k, m1, m2);
    }
}

// The head reaches from 0.3 t left of base to 0.2 t right, so the stem at 0.18 t rises from its
// right edge.
void DesenhaNota(QPainter& p, QPointF base, double t, uint32_t c) {
    Tinta(p, c, 2);
    p.drawEllipse(QRectF(base.x() - t * 0.3, base.y() - t * 0.2, t * 0.5, t * 0.34));
    Traco(p, cor::Contorno, std::max(2.0, t / 10));
    p.drawLine(base + QPointF(t * 0.18, -t * 0.05), base + QPointF(t * 0.18, -t * 1.1));
    QPainterPath bandeira;
    bandeira.moveTo(base + QPointF(t * 0.18, -t * 1.1));
    bandeira.quadTo(base + QPointF(t * 0.55, -t * 0.9), base + QPointF(t * 0.45, -t * 0.55));
    p.drawPath(bandeira);
}

// Two mirrored curves run from the tip, 0.9 r below c, to the dip between the lobes, which is c
// itself, and back.
void DesenhaCoracao(QPainter& p, QPointF c, double r, uint32_t cor) {
    QPainterPath h;
    h.moveTo(c + QPointF(0, r * 0.9));
    h.cubicTo(c + QPointF(-r * 1.6, -r * 0.1), c + QPointF(-r * 0.8, -r * 1.2), c);
    h.cubicTo(c + QPointF(r * 0.8, -r * 1.2), c + QPointF(r * 1.6, -r * 0.1),
              c + QPointF(0, r * 0.9));
    Tinta(p, cor, std::max(2.0, r / 8));
    p.drawPath(h);
}

// sentido multiplies the horizontal offsets of tail and eye, so it has to be 1 or -1. The body is
// t long and the tail reaches 0.3 t beyond it, its root hidden under the body.
void DesenhaPeixe(QPainter& p, QPointF c, double t, uint32_t corpo, int sentido) {
    QPolygonF rabo;
    rabo << c + QPointF(-sentido * t * 0.45, 0) << c + QPointF(-sentido * t * 0.8, -t * 0.28)
         << c + QPointF(-sentido * t * 0.8, t * 0.28);
    Tinta(p, corpo, std::max(2.0, t / 25));
    p.drawPolygon(rabo);
    p.drawEllipse(c, t * 0.5, t * 0.3);
    Traco(p, cor::Contorno, std::max(1.5, t / 30));
    p.drawArc(QRectF(c.x() - t * 0.12, c.y() - t * 0.2, t * 0.2, t * 0.4), -60 * 16, 120 * 16);
    SoTinta(p, cor::Branco);
    p.drawEllipse(c + QPointF(sentido * t * 0.28, -t * 0.06), t * 0.08, t * 0.08);
    SoTinta(p, cor::Contorno);
    p.drawEllipse(c + QPointF(sentido * t * 0.3, -t * 0.06), t * 0.04, t * 0.04);
}

void DesenhaBalaoSolto(QPainter& p, QPointF c, double r, uint32_t cor) {
    // The parameter cor hides the namespace of that name, yet cor::Contorno still works: a name
    // before :: is looked up among namespaces and types only.
    Traco(p, cor::Contorno, 2);
    QPainterPath fio;
    fio.moveTo(c + QPointF(0, r * 1.15));
    fio.cubicTo(c + QPointF(-r * 0.4, r * 1.6), c + QPointF(r * 0.4, r * 2.0),
                c + QPointF(0, r * 2.6));
    p.drawPath(fio);
    Tinta(p, cor, std::max(2.0, r / 14));
    p.drawEllipse(c, r * 0.85, r);
    QPolygonF no;
    no << c + QPointF(0, r * 0.95) << c + QPointF(-r * 0.14, r * 1.18)
       << c + QPointF(r * 0.14, r * 1.18);
    p.drawPolygon(no);
    SoTinta(p, cor::Branco);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.14, r * 0.22);
}

void DesenhaFumaca(QPainter& p, QPointF de, int n, double r) {
    Tinta(p, cor::Branco, 2.5);
    // Each puff is larger and further off: puff 3 lies 3.9 r left and 2.7 r up, with radii of 1.75
    // r and 1.4 r.
    for (int i = 0; i < n; ++i)
        p.drawEllipse(de + QPointF(-i * r * 1.3, -i * r * 0.9), r * (1 + i * 0.25),
                      r * (0.8 + i * 0.2));
}

void DesenhaTrilhos(QPainter& p, double y) {
    Tinta(p, cor::MadeiraEscura, 2);
    for (int i = 0; i < 16; ++i) p.drawRect(QRectF(i * 42, y - 4, 14, 16));
    Traco(p, cor::CinzaEscuro, 5);
    p.drawLine(QPointF(0, y), QPointF(640, y));
    p.drawLine(QPointF(0, y + 8), QPointF(640, y + 8));
}

void DesenhaNinho(QPainter& p, QPointF c, double r) {
    Tinta(p, cor::Creme, 3);
    p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.3), r * 0.28, r * 0.36);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.28), r * 0.28, r * 0.36);
    // The middle egg has hatched: the chick looks out of its shell.
    Grande(p, DesenhaPintinho, QRectF(c.x() - r * 0.35, c.y() - r * 1.0, r * 0.7, r * 0.75), 1.5);
    Tinta(p, cor::Creme, 3);
    QPolygonF casca;
    casca << c + QPointF(-r * 0.32, -r * 0.3) << c + QPointF(-r * 0.2, -r * 0.42)
          << c + QPointF(-r * 0.06, -r * 0.3) << c + QPointF(r * 0.08, -r * 0.44)
          << c + QPointF(r * 0.2, -r * 0.3) << c + QPointF(r * 0.32, -r * 0.4)
          << c + QPointF(r * 0.3, 0) << c + QPointF(-r * 0.3, 0);
    p.drawPolygon(casca);
    Tinta(p, cor::Madeira, 3);
    // The bowl is the lower half of an ellipse and comes after the eggs, the chick and the shell,
    // so that it hides their undersides and they seem to sit inside.
    p.drawChord(QRectF(c.x() - r, c.y() - r * 0.5, 2 * r, r), 180 * 16, 180 * 16);
    Traco(p, cor::MadeiraEscura, 3);
    for (int i = 0; i < 6; ++i)
        p.drawLine(c + QPointF(-r * 0.9 + i * r * 0.34, r * 0.1),
                   c + QPointF(-r * 0.7 + i * r * 0.3, r * 0.36));
}

}  // namespace tz::disco
