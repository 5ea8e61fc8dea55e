#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "tools/disco/ArteJogo.h"
#include "tools/disco/CoresJogo.h"
#include "tools/disco/Desenho.h"

namespace tz::disco {

namespace {

using namespace corjogo;
constexpr double Pi = std::numbers::pi;

// `c` lies near the flat bottom: the cloud reaches 36 * s above it, 8 * s below it and 48 * s to
// each side. At s 0.7 and y 250 it covers about y 225 to 256.
void NuvemEm(QPainter& p, QPointF c, double s) {
    QPainterPath n;
    // With the default odd-even rule the overlaps of the lobes would become holes; simplified()
    // then drops the inner edges, so that only the outer outline is drawn.
    n.setFillRule(Qt::WindingFill);
    n.addEllipse(c + QPointF(-28 * s, -8 * s), 20 * s, 15 * s);
    n.addEllipse(c + QPointF(0, -16 * s), 24 * s, 20 * s);
    n.addEllipse(c + QPointF(28 * s, -8 * s), 20 * s, 15 * s);
    n.addRoundedRect(QRectF(c.x() - 46 * s, c.y() - 10 * s, 92 * s, 18 * s), 9 * s, 9 * s);
    Tinta(p, Branco, 2);
    p.drawPath(n.simplified());
}

// Twelve rays, 30 degrees apart, start 6 outside the disc and end 20 or 14 outside it by turns:
// with r 30, from 36 to 50 or 44. The face has fixed offsets that don't follow `r`, so another
// radius needs them adjusted too.
void Sol(QPainter& p, QPointF c, double r) {
    Traco(p, Fogo, 4);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * Pi * i / 12;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (r + 6),
                   c + QPointF(std::cos(a), std::sin(a)) * (r + (i % 2 ? 14 : 20)));
    }
    Tinta(p, Fogo, 2.5);
    p.drawEllipse(c, r, r);
    SoTinta(p, Contorno);
    p.drawEllipse(c + QPointF(-9, -5), 3, 4);
    p.drawEllipse(c + QPointF(9, -5), 3, 4);
    Traco(p, Contorno, 2.5);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock: from
    // 200 the arc sweeps 140 to 340, through the bottom at 270, which makes a smile.
    p.drawArc(QRectF(c.x() - 12, c.y() - 6, 24, 18), 200 * 16, 140 * 16);
}

// The tip is 9 * s above `c`, and the right side is mirrored on the left so that the curve ends
// where it began.
void Gota(QPainter& p, QPointF c, double s) {
    QPainterPath g;
    g.moveTo(c + QPointF(0, -9 * s));
    g.cubicTo(c + QPointF(2 * s, -4 * s), c + QPointF(7 * s, 0), c + QPointF(6 * s, 4 * s));
    g.cubicTo(c + QPointF(5 * s, 9 * s), c + QPointF(-5 * s, 9 * s), c + QPointF(-6 * s, 4 * s));
    g.cubicTo(c + QPointF(-7 * s, 0), c + QPointF(-2 * s, -4 * s), c + QPointF(0, -9 * s));
    Tinta(p, AguaEscura, 1.5);
    p.drawPath(g);
    SoTinta(p, Branco);
    p.drawEllipse(c + QPointF(-2 * s, 2 * s), 1.5 * s, 2 * s);
}

// Runs from the lower point up the left side to the notch, 4 * s above `c`, and back down the
// mirrored right side.
void Coracao(QPainter& p, QPointF c, double s) {
    QPainterPath h;
    h.moveTo(c + QPointF(0, 8 * s));
    h.cubicTo(c + QPointF(-12 * s, 0), c + QPointF(-8 * s, -10 * s), c + QPointF(0, -4 * s));
    h.cubicTo(c + QPointF(8 * s, -10 * s), c + QPointF(12 * s, 0), c + QPointF(0, 8 * s));
    Tinta(p, Vermelho, 1.5);
    p.drawPath(h);
}

// The tap at the right edge: a pipe out of the ground bending over to a mouth that points
// down at `BicaTorneira`.
void Torneira(QPainter& p) {
    // The puddle goes first, because the foot of the pipe stands over its right end.
    const double bx = BicaTorneira.x(), by = BicaTorneira.y();
    SoTinta(p, Agua);
    p.drawEllipse(QPointF(bx + 4, ChaoJogo + 3), 22, 5);
    Tinta(p, PrataEscura, 2.5);
    // The height cancels `by` out: the top is at by - 14 and the foot at ChaoJogo + 4, so the pipe
    // stays in the ground if the mouth moves up or down.
    p.drawRect(QRectF(bx + 18, by - 14, 11, ChaoJogo - by + 18));
    p.drawRoundedRect(QRectF(bx - 6, by - 16, 35, 11), 4, 4);
    // The mouth ends exactly at `by`. The drop's tip, at by + 8 - 9 * 0.6, hangs 2.6 below it.
    p.drawRect(QRectF(bx - 5, by - 8, 10, 8));
    SoTinta(p, Prata);
    p.drawRect(QRectF(bx + 20, by - 6, 3, ChaoJogo - by + 4));
    // The red handle wheel on top.
    Traco(p, Contorno, 3);
    p.drawLine(QPointF(bx + 12, by - 16), QPointF(bx + 12, by - 24));
    Estrela(p, QPointF(bx + 12, by - 28), 9, Vermelho);
    // A water drop hangs from the mouth.
    Gota(p, QPointF(bx, by + 8), 0.6);
}

// The bag's place: a little wooden sign with a seed and a sprout, behind the bag.
void Placa(QPainter& p) {
    Tinta(p, Tronco, 2);
    // The post starts 4 above the board's lower edge (396), and the board painted next hides the
    // joint. Only the post's foot follows ChaoJogo; the rest of the sign has fixed coordinates.
    p.drawRect(QRectF(45, 392, 7, ChaoJogo - 392 + 2));
    Tinta(p, TerraClara, 2.5);
    p.drawRoundedRect(QRectF(20, 360, 58, 36), 5, 5);
    DesenhaSemente(p, QPointF(36, 380), 2.0);
    Traco(p, FolhaEscura, 2.5);
    p.drawLine(QPointF(60, 388), QPointF(60, 374));
    Tinta(p, Folha, 1.5);
    p.drawEllipse(QRectF(50, 366, 10, 8));
    p.drawEllipse(QRectF(60, 364, 10, 8));
}

}  // namespace

// Leaves antialiasing switched on in `p`, since it neither saves nor restores the painter.
void DesenhaCenarioJogo(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    // Sky in three bands, lighter towards the hills.
    SoTinta(p, CeuAlto);
    p.drawRect(QRectF(0, 0, 640, 480));
    SoTinta(p, CeuMeio);
    QPainterPath meio;
    meio.moveTo(0, 130);
    // Each band has a wavy top and is filled down to 480, for the next layers to cover. The
    // divisor must stay a double: `x` is an int, and a whole quotient would break the wave into
    // steps.
    for (int x = 0; x <= 640; x += 40) meio.lineTo(x, 130 + 8 * std::sin(x / 70.0));
    meio.lineTo(640, 480);
    meio.lineTo(0, 480);
    p.drawPath(meio);
    SoTinta(p, CeuBaixo);
    QPainterPath baixo;
    baixo.moveTo(0, 270);
    for (int x = 0; x <= 640; x += 40) baixo.lineTo(x, 270 + 6 * std::sin(x / 55.0 + 1));
    baixo.lineTo(640, 480);
    baixo.lineTo(0, 480);
    p.drawPath(baixo);
    Sol(p, QPointF(70, 66), 30);
    NuvemEm(p, QPointF(235, 92), 1.0);
    NuvemEm(p, QPointF(430, 52), 0.8);
    // The middle of the sky stays clear: the game writes its big white messages there.
    NuvemEm(p, QPointF(505, 250), 0.7);
    NuvemEm(p, QPointF(120, 230), 0.6);
    // Hills far and near, with a few round bushes.
    Tinta(p, MorroLonge, 2);
    // The hills are whole ellipses whose lower parts go under the field, which must therefore be
    // painted after them.
    p.drawEllipse(QRectF(-120, 320, 420, 200));
    p.drawEllipse(QRectF(360, 300, 420, 220));
    Tinta(p, MorroPerto, 2);
    p.drawEllipse(QRectF(120, 350, 460, 160));
    p.drawEllipse(QRectF(-80, 380, 300, 120));
    for (const QPointF c : {QPointF(250, 372), QPointF(470, 345), QPointF(40, 392)}) {
        Tinta(p, Folha, 2);
        p.drawEllipse(c, 16, 12);
    }
    // The field, and the path the boy walks on (its middle is the ground line).
    Tinta(p, Grama, 2.5);
    QPainterPath campo;
    // The field goes past the stage on the left, right and bottom, so that its outline shows only
    // along the top.
    campo.moveTo(-5, 430);
    for (int x = 0; x <= 650; x += 20) campo.lineTo(x, 428 + 3 * std::sin(x / 23.0));
    campo.lineTo(650, 490);
    campo.lineTo(-5, 490);
    p.drawPath(campo);
    Tinta(p, TerraClara, 2);
    QPainterPath caminho;
    caminho.moveTo(-5, ChaoJogo - 9);
    // The upper edge runs to the right and the lower one comes back to the left, so that both form
    // one closed strip. Swapping either direction would make the outline cross itself.
    for (int x = 0; x <= 650; x += 16) caminho.lineTo(x, ChaoJogo - 9 + 1.5 * std::sin(x / 11.0));
    for (int x = 650; x >= 0; x -= 16) caminho.lineTo(x, ChaoJogo + 10 + 1.5 * std::cos(x / 13.0));
    caminho.closeSubpath();
    p.drawPath(caminho);
    SoTinta(p, Terra);
    // Remainders of `i` scatter the pebbles the same way in each run: they lie 1, 3 or 5 below
    // ChaoJogo and are 2 or 3 in half width.
    for (int i = 0; i < 24; ++i)
        p.drawEllipse(QPointF(13 + i * 27.3, ChaoJogo + 4 + (i % 3) * 2 - 3), 2 + (i % 2), 1.4);
    Traco(p, FolhaEscura, 2);
    // Tufts of two blades stand along the bottom at y 475, 473 and 471 in turn; even steps add a
    // single blade near the field's upper edge.
    for (int i = 0; i < 40; ++i) {
        const double x = 8 + i * 16.2, y = 475 - (i % 3) * 2;
        p.drawLine(QPointF(x, y), QPointF(x - 3, y - 7));
        p.drawLine(QPointF(x, y), QPointF(x + 3, y - 7));
        const double y2 = 438 - (i % 2) * 3;
        if (i % 2 == 0) p.drawLine(QPointF(x + 6, y2), QPointF(x + 8, y2 - 6));
    }
    // The five places where trees grow: dug earth, ready for a seed.
    for (int x : LugaresArvore) {
        // Painted after the path so that the earth lies on it, centred on the same x values that
        // LugaresArvore gives.
        Tinta(p, Terra, 2);
        p.drawEllipse(QPointF(x, ChaoJogo + 1), 22, 6);
        SoTinta(p, TerraEscura);
        p.drawEllipse(QPointF(x, ChaoJogo + 1), 10, 3);
    }
    Placa(p);
    Torneira(p);
    // The panel behind the counters at x 600: water, lives and seeds.
    Tinta(p, Painel, 2.5);
    p.drawRoundedRect(QRectF(566, 88, 68, 146), 10, 10);
    // The icons keep to x 582, left of the counters, at rows 55 apart: 107, 162 and 217.
    Gota(p, QPointF(582, 107), 1.0);
    Coracao(p, QPointF(582, 162), 1.0);
    DesenhaSemente(p, QPointF(582, 217), 1.8);
}

// --- the help page: each key as a key cap beside a picture of what it does.

namespace {

// A dark copy 4 lower is painted first and shows under the cap as the key's side, so a key needs 4
// more pixels below `r`.
void Tecla(QPainter& p, const QRectF& r, const QString& rotulo, double tamanho = 20) {
    SoTinta(p, PrataEscura);
    p.drawRoundedRect(r.translated(0, 4), 7, 7);
    Tinta(p, Branco, 2.5);
    p.drawRoundedRect(r, 7, 7);
    Escreve(p, r, rotulo, tamanho, Contorno);
}

void Cartao(QPainter& p, const QRectF& r, uint32_t cor) {
    Tinta(p, cor, 2.5);
    p.drawRoundedRect(r, 12, 12);
}

}  // namespace

void DesenhaAjudaJogo(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    SoTinta(p, CeuMeio);
    p.drawRect(QRectF(0, 0, 640, 480));
    Tinta(p, Grama, 2.5);
    p.drawRect(QRectF(-5, 452, 650, 40));
    NuvemEm(p, QPointF(70, 40), 0.7);
    NuvemEm(p, QPointF(570, 38), 0.7);
    DesenhaBalao(p, QPointF(140, 56), 1, 0.8);
    DesenhaBalao(p, QPointF(500, 58), 4, 0.8);
    Escreve(p, QRectF(150, 8, 340, 48), "Como jogar", 34, Branco);

    // The moves, one card each: keys at the left, a picture in the middle, a word under it.
    const double x0 = 16, w = 330, h = 86;
    double y = 66;
    Cartao(p, QRectF(x0, y, w, h), CeuBaixo);
    Tecla(p, QRectF(x0 + 12, y + 22, 40, 40), QString::fromUtf8("\u2190"), 24);
    Tecla(p, QRectF(x0 + 58, y + 22, 40, 40), QString::fromUtf8("\u2192"), 24);
    DesenhaMenino(p, QPointF(x0 + 160, y + 80), "AND_03", 0.75);
    DesenhaMenino(p, QPointF(x0 + 220, y + 80), "AND_07", 0.75);
    Escreve(p, QRectF(x0 + 250, y, 80, h), "Andar", 18, Contorno);

    y += h + 8;
    Cartao(p, QRectF(x0, y, w, h), CeuBaixo);
    Tecla(p, QRectF(x0 + 35, y + 22, 40, 40), QString::fromUtf8("\u2191"), 24);
    DesenhaCobra(p, QPointF(x0 + 190, y + 80), 1, 0.8);
    DesenhaMenino(p, QPointF(x0 + 180, y + 52), "PUL_06", 0.62);
    Escreve(p, QRectF(x0 + 250, y, 80, h), "Pular", 18, Contorno);

    y += h + 8;
    Cartao(p, QRectF(x0, y, w, h), CeuBaixo);
    Tecla(p, QRectF(x0 + 8, y + 22, 94, 40), QString::fromUtf8("Espaço"), 16);
    DesenhaMenino(p, QPointF(x0 + 128, y + 80), "SOP_04", 0.62);
    DesenhaMenino(p, QPointF(x0 + 178, y + 80), "REG_01", 0.62);
    DesenhaMenino(p, QPointF(x0 + 228, y + 80), "SEM_03", 0.62);
    Escreve(p, QRectF(x0 + 250, y, 80, h), "Soprar\nRegar\nPlantar", 14, Contorno);

    y += h + 8;
    Cartao(p, QRectF(x0, y, w, h), CeuBaixo);
    Tecla(p, QRectF(x0 + 18, y + 22, 74, 40), "Ctrl", 18);
    DesenhaRegador(p, QPointF(x0 + 135, y + 76), 0, 1.0);
    DesenhaSaco(p, QPointF(x0 + 200, y + 76), 1.0);
    Escreve(p, QRectF(x0 + 250, y, 80, h), "Pegar\nSoltar", 16, Contorno);

    // What to do: a seed, watered, grows into a tree; five trees win the phase.
    const double x1 = 360, w1 = 264;
    Cartao(p, QRectF(x1, 66, w1, 150), Branco);
    DesenhaSemente(p, QPointF(x1 + 22, 168), 2.0);
    for (int i = 0; i < 4; ++i) {
        const double x = x1 + 58 + i * 54;
        DesenhaArvore(p, QPointF(x, 172), i, 0.55 + i * 0.05);
        Gota(p, QPointF(x - 22, 112 + (i % 2) * 8), 0.8);
    }
    Escreve(p, QRectF(x1, 174, w1, 36), "Plante e regue", 20, FolhaEscura);
    // And what to beware of: fire balloons on the trees, the snake on the boy.
    Cartao(p, QRectF(x1, 224, w1, 110), Branco);
    DesenhaArvore(p, QPointF(x1 + 70, 300), 2, 0.7);
    DesenhaBalao(p, QPointF(x1 + 44, 262), 1, 0.7);
    DesenhaCobra(p, QPointF(x1 + 150, 300), 1, 1.0);
    DesenhaMenino(p, QPointF(x1 + 222, 300), "MOR_01", 0.62);
    Escreve(p, QRectF(x1, 298, w1, 34), "Cuidado!", 20, Vermelho);

    // The other keys, small.
    Cartao(p, QRectF(x1, 342, w1, 104), CeuBaixo);
    struct Outra {
        const char* Tecla;
        const char* Diz;
    };
    const Outra outras[] = {{"Pause", "Pausa"}, {"F1", "Ajuda"},     {"F2", "Senha"},
                            {"M", "Música"},    {"F3 F4", "Brilho"}, {"Esc", "Voltar"}};
    for (int i = 0; i < 6; ++i) {
        const double cx = x1 + 10 + (i % 3) * 86, cy = 352 + (i / 3) * 48;
        if (i == 0) {
            // P does what Pause does, for the keyboards that have no Pause key.
            Tecla(p, QRectF(cx - 6, cy, 24, 24), "P", 13);
            Tecla(p, QRectF(cx + 22, cy, 46, 24), "Pause", 11);
        } else {
            Tecla(p, QRectF(cx, cy, 58, 24), QString::fromUtf8(outras[i].Tecla), 13);
        }
        Escreve(p, QRectF(cx - 10, cy + 26, 78, 18), QString::fromUtf8(outras[i].Diz), 12,
                Contorno);
    }
}

QImage IconeJogo(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(lado / 32.0, lado / 32.0);
    DesenhaIconeJogo(p);
    p.end();
    return img;
}

void DesenhaIconeJogo(QPainter& p) {
    // Drawn for the 32 pixels of the message form rather than shrunk: a fruit tree and a fire
    // balloon over the grass, on the sky.
    SoTinta(p, CeuMeio);
    p.drawRect(QRectF(0, 0, 32, 32));
    Tinta(p, Grama, 1);
    p.drawRect(QRectF(-1, 26.5, 34, 7));
    Tinta(p, Tronco, 1);
    p.drawRect(QRectF(7.5, 17, 4, 10));
    Tinta(p, Folha, 1.2);
    p.drawEllipse(QRectF(1.5, 4.5, 16, 15));
    SoTinta(p, FolhaClara);
    p.drawEllipse(QRectF(4.5, 7, 5, 3.5));
    SoTinta(p, Vermelho);
    p.drawEllipse(QPointF(12.5, 13), 1.6, 1.6);
    p.drawEllipse(QPointF(6.5, 15.5), 1.6, 1.6);
    QPainterPath balao;
    balao.moveTo(22, 20);
    balao.cubicTo(QPointF(16, 16), QPointF(17, 4), QPointF(24, 3));
    balao.cubicTo(QPointF(31, 4), QPointF(32, 16), QPointF(26, 20));
    balao.closeSubpath();
    Tinta(p, Vermelho, 1.2);
    p.drawPath(balao);
    SoTinta(p, Fogo);
    p.drawRect(QRectF(23.2, 4, 1.6, 15.5));
    Tinta(p, FogoLaranja, 0.8);
    p.drawEllipse(QPointF(24, 23), 1.5, 2.2);
}

}  // namespace tz::disco
