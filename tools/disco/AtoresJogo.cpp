#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/disco/ArteJogo.h"
#include "tools/disco/CoresJogo.h"
#include "tools/disco/Desenho.h"
#include "tools/disco/QuadrosSprite.h"

// The game's trees and fire balloons, and the fire they share.
namespace tz::disco {

namespace {

using namespace corjogo;
constexpr double Pi = std::numbers::pi;

// A small fixed sequence in place of random numbers, so that every build draws the same
// flames and sparks.
double Ruido(int i) {
    const uint32_t x = static_cast<uint32_t>(i) * 2654435761u + 12345u;
    return static_cast<double>((x >> 8) & 0xFFFF) / 65535.0;
}

// What a picture paints (its pixels that are more than half opaque), a few pixels in: the
// hit rectangle of a shape too ragged to measure, as sparks and torn paper are.
QRect Pintado(const QImage& img, int dentro) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) >= 128) r = r.united(QRect(x, y, 1, 1));
    return r.adjusted(dentro, dentro, -dentro, -dentro);
}

// A cloud of round lobes drawn as one outlined shape.
QPainterPath Nuvem(const std::vector<QRectF>& lobos) {
    QPainterPath forma;
    forma.setFillRule(Qt::WindingFill);
    for (const QRectF& r : lobos) forma.addEllipse(r);
    return forma.simplified();
}

// --- fire and smoke

// Tongues of flame rising from a base line: red outside, orange, then yellow inside.
void Chamas(QPainter& p, const QRectF& area, double intensidade, int variante) {
    if (intensidade <= 0) return;
    const int linguas = std::max(2, static_cast<int>(area.width() / 14));
    const uint32_t camadas[] = {FogoVermelho, FogoLaranja, Fogo};
    for (int c = 0; c < 3; ++c) {
        const double encolhe = 1.0 - c * 0.3;
        for (int i = 0; i < linguas; ++i) {
            const double f = (i + 0.5) / linguas;
            const double x = area.left() + f * area.width();
            const double h = area.height() * intensidade * encolhe *
                             (0.55 + 0.45 * Ruido(variante * 31 + i * 7 + c)) *
                             (0.6 + 0.4 * std::sin(Pi * f));
            const double w = area.width() / linguas * 1.5 * encolhe;
            const double base = area.bottom() - c * 2;
            const double balanco = (Ruido(variante * 17 + i) - 0.5) * w * 0.8;
            QPainterPath lingua;
            lingua.moveTo(x - w / 2, base);
            lingua.cubicTo(QPointF(x - w / 2, base - h * 0.5), QPointF(x + balanco, base - h * 0.7),
                           QPointF(x + balanco, base - h));
            lingua.cubicTo(QPointF(x + balanco, base - h * 0.7), QPointF(x + w / 2, base - h * 0.5),
                           QPointF(x + w / 2, base));
            lingua.closeSubpath();
            if (c == 0)
                Tinta(p, camadas[c], 1.5);
            else
                SoTinta(p, camadas[c]);
            p.drawPath(lingua);
        }
    }
}

void Nuvens(QPainter& p, QPointF base, double tamanho, int variante) {
    if (tamanho <= 0) return;
    for (int i = 0; i < 3; ++i) {
        const double r = tamanho * (0.5 + 0.25 * i);
        const QPointF c =
            base + QPointF((Ruido(variante * 5 + i) - 0.5) * tamanho, -tamanho * (0.6 + 1.1 * i));
        Tinta(p, Fumaca, 1.5);
        p.setOpacity(1.0);
        p.drawEllipse(c, r, r * 0.8);
    }
}

void Faiscas(QPainter& p, QPointF centro, double raio, int quantas, int variante) {
    for (int i = 0; i < quantas; ++i) {
        const double a = 2 * Pi * (i + Ruido(variante + i)) / quantas;
        const double d = raio * (0.5 + 0.5 * Ruido(variante * 3 + i));
        const QPointF c = centro + QPointF(std::cos(a) * d, std::sin(a) * d);
        SoTinta(p, i % 2 ? Fogo : FogoLaranja);
        p.drawEllipse(c, 2.2, 2.2);
    }
}

// --- the trees

constexpr int LarguraArvore = 104, AlturaArvore = 200;
const QPoint PontoArvore{52, 196};

struct FormaArvore {
    double Altura;  // from the ground to the top of the crown
    double Copa;    // crown width
    double Tronco;  // trunk width at the ground
    bool Frutas;
};

// Stage 0 is a sprout, 4 a grown fruit tree; in between they grow in height and crown.
FormaArvore Forma(double estagio) {
    static const FormaArvore formas[] = {{20, 14, 3, false},
                                         {46, 30, 6, false},
                                         {90, 52, 9, false},
                                         {140, 76, 12, false},
                                         {190, 98, 15, true}};
    const int i = std::clamp(static_cast<int>(estagio), 0, 4);
    return formas[i];
}

// A tree standing on `base`: `seca` 0 is green, 1 scorched (dark leaves), 2 bare and charred;
// `folhas` how much of its crown is left.
void ArvoreQueimando(QPainter& p, QPointF base, double estagio, int seca, double folhas) {
    const FormaArvore f = Forma(estagio);
    const uint32_t casca = seca >= 2 ? Carvao : (seca == 1 ? TroncoEscuro : Tronco);
    if (estagio < 1) {
        // A sprout: a stem and two round leaves.
        Traco(p, Contorno, 4.5);
        p.drawLine(base, base + QPointF(0, -f.Altura * 0.75));
        Traco(p, seca ? TroncoEscuro : FolhaEscura, 2.5);
        p.drawLine(base, base + QPointF(0, -f.Altura * 0.75));
        if (folhas > 0) {
            Tinta(p, seca ? FolhaEscura : FolhaClara, 1.5);
            const QPointF topo = base + QPointF(0, -f.Altura * 0.75);
            p.drawEllipse(QRectF(topo.x() - 11 * folhas, topo.y() - 7, 11 * folhas, 8));
            p.drawEllipse(QRectF(topo.x(), topo.y() - 9, 11 * folhas, 8));
        }
        return;
    }
    const double topoTronco = f.Altura * (folhas > 0 ? 0.55 : 0.8);
    // Trunk with two branches into the crown.
    QPainterPath tronco;
    tronco.moveTo(base + QPointF(-f.Tronco / 2 - 3, 0));
    tronco.quadTo(base + QPointF(-f.Tronco / 2, -4), base + QPointF(-f.Tronco * 0.3, -topoTronco));
    tronco.lineTo(base + QPointF(f.Tronco * 0.3, -topoTronco));
    tronco.quadTo(base + QPointF(f.Tronco / 2, -4), base + QPointF(f.Tronco / 2 + 3, 0));
    tronco.closeSubpath();
    Tinta(p, casca, 2);
    p.drawPath(tronco);
    Traco(p, Contorno, std::max(2.0, f.Tronco * 0.45));
    const QPointF meio = base + QPointF(0, -topoTronco * 0.7);
    p.drawLine(meio, meio + QPointF(-f.Copa * 0.28, -f.Altura * 0.28));
    p.drawLine(meio, meio + QPointF(f.Copa * 0.26, -f.Altura * 0.32));
    Traco(p, casca, std::max(1.0, f.Tronco * 0.45 - 2.5));
    p.drawLine(meio, meio + QPointF(-f.Copa * 0.28, -f.Altura * 0.28));
    p.drawLine(meio, meio + QPointF(f.Copa * 0.26, -f.Altura * 0.32));
    if (folhas <= 0) return;
    // The crown: round lobes around its middle, lit from the upper left.
    const double alturaCopa = f.Altura * 0.62 * folhas;
    const double larguraCopa = f.Copa * folhas;
    const QPointF centro = base + QPointF(0, -f.Altura + alturaCopa / 2);
    std::vector<QRectF> lobos;
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * Pi * i / n - Pi / 2;
        const double rx = larguraCopa * 0.27, ry = alturaCopa * 0.3;
        const QPointF c =
            centro + QPointF(std::cos(a) * larguraCopa * 0.24, std::sin(a) * alturaCopa * 0.22);
        lobos.push_back(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
    }
    lobos.push_back(QRectF(centro.x() - larguraCopa * 0.3, centro.y() - alturaCopa * 0.3,
                           larguraCopa * 0.6, alturaCopa * 0.6));
    Tinta(p, seca ? FolhaEscura : Folha, 2.5);
    p.drawPath(Nuvem(lobos));
    if (!seca) {
        SoTinta(p, FolhaClara);
        for (int i = 0; i < 3; ++i) {
            const QPointF c =
                centro + QPointF(-larguraCopa * (0.18 - 0.12 * i), -alturaCopa * (0.22 - 0.05 * i));
            p.drawEllipse(c, larguraCopa * 0.1, alturaCopa * 0.07);
        }
        if (f.Frutas) {
            static const QPointF frutas[] = {{-0.25, 0.05},  {0.2, -0.12}, {0.05, 0.2},
                                             {-0.05, -0.22}, {0.3, 0.14},  {-0.32, -0.12}};
            for (const QPointF& q : frutas) {
                Tinta(p, Vermelho, 1.5);
                const QPointF c = centro + QPointF(q.x() * larguraCopa, q.y() * alturaCopa);
                p.drawEllipse(c, 5, 5);
                SoTinta(p, Branco);
                p.drawEllipse(c + QPointF(-1.5, -1.5), 1.3, 1.3);
            }
        }
    }
}

// The body a balloon touches: the crown and the trunk, or what is left of them.
std::vector<QRect> RetangulosArvore(double estagio, double folhas) {
    const FormaArvore f = Forma(estagio);
    const QPoint b = PontoArvore;
    if (estagio < 1 || folhas <= 0) {
        const int h = std::max(10, static_cast<int>(f.Altura * (estagio < 1 ? 0.9 : 0.8)));
        const int w = std::max(12, static_cast<int>(f.Tronco) + 8);
        return {QRect(b.x() - w / 2, b.y() - h, w, h + 1)};
    }
    const int alturaCopa = static_cast<int>(f.Altura * 0.62 * folhas);
    const int larguraCopa = static_cast<int>(f.Copa * folhas * 0.9);
    const int topo = b.y() - static_cast<int>(f.Altura);
    return {QRect(b.x() - larguraCopa / 2, topo + 2, larguraCopa, alturaCopa - 2),
            QRect(b.x() - static_cast<int>(f.Tronco) / 2 - 2, topo + alturaCopa,
                  static_cast<int>(f.Tronco) + 4, b.y() - topo - alturaCopa + 1)};
}

// One picture of a burning tree: which tree it was, how far the fire has gone (0 starting,
// 1 burnt out), how strong the flames are and how much smoke rises.
struct Queima {
    const char* Nome;
    double Estagio;
    int Seca;
    double Folhas;
    double Chama;
    double Fumaca;
};

const Queima Queimas[] = {
    // the sprout
    {"QUE_00", 0, 0, 1.0, 0.9, 0},
    {"QUE_01", 0, 1, 0.6, 1.0, 0},
    {"QUE_03", 0, 2, 0.0, 0.5, 6},
    {"QUE_04", 0, 2, 0.0, 0.0, 8},
    // the sapling
    {"QUE_05", 1, 0, 1.0, 0.8, 0},
    {"QUE_06", 1, 1, 0.8, 1.0, 0},
    {"QUE_07", 1, 1, 0.4, 1.0, 5},
    {"QUE_08", 1, 2, 0.0, 0.5, 8},
    {"QUE_09", 1, 2, 0.0, 0.0, 10},
    // the young tree, then the grown one
    {"QUE_10", 2, 1, 0.8, 1.0, 0},
    {"QUE_13", 3, 0, 1.0, 0.8, 0},
    {"QUE_14", 3, 1, 0.8, 1.0, 0},
    {"QUE_15", 4, 0, 1.0, 0.8, 0},
    {"QUE_16", 4, 1, 0.85, 1.0, 0},
    // any tall tree burning down to its stump
    {"QUE_17", 3, 1, 0.45, 1.0, 8},
    {"QUE_18", 3, 2, 0.0, 1.0, 10},
    {"QUE_19", 2, 2, 0.0, 0.8, 10},
    {"QUE_20", 1, 2, 0.0, 0.5, 12},
    {"QUE_21", 0, 2, 0.0, 0.25, 12},
    {"QUE_22", 0, 2, 0.0, 0.0, 7},
};

QuadroJogo QuadroArvore(const std::string& nome, double estagio, int seca, double folhas,
                        double chama, double fumaca, int variante) {
    QImage img = Transparente(LarguraArvore, AlturaArvore);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF base(PontoArvore.x(), PontoArvore.y() + 1);
    ArvoreQueimando(p, base, estagio, seca, folhas);
    const FormaArvore f = Forma(estagio);
    if (chama > 0) {
        // Flames over what still stands: the crown when it has leaves, else the trunk.
        const double altura =
            estagio < 1 ? 26 : (folhas > 0 ? f.Altura * 0.62 * folhas : f.Altura * 0.8);
        const double largura =
            estagio < 1 ? 24 : (folhas > 0 ? f.Copa * folhas * 0.9 : f.Tronco + 26);
        const double fundo =
            folhas > 0 && estagio >= 1 ? base.y() - f.Altura + altura * 0.95 : base.y() - 1;
        Chamas(p, QRectF(base.x() - largura / 2, fundo - altura * 1.1, largura, altura * 1.1),
               chama, variante);
    }
    if (fumaca > 0) {
        const double topo = estagio < 1 ? 30.0 : (folhas > 0 ? f.Altura : f.Altura * 0.8);
        Nuvens(p, QPointF(base.x(), base.y() - topo), fumaca, variante);
    }
    p.end();
    return {nome, img, PontoArvore, RetangulosArvore(estagio, folhas)};
}

}  // namespace

void DesenhaArvore(QPainter& p, QPointF base, int estagio, double escala) {
    p.save();
    p.translate(base);
    p.scale(escala, escala);
    ArvoreQueimando(p, QPointF(0, 0), estagio, 0, 1.0);
    p.restore();
}

std::vector<QuadroJogo> QuadrosArvore() {
    std::vector<QuadroJogo> q;
    for (int i = 0; i < 5; ++i)
        q.push_back(QuadroArvore("NOR_0" + std::to_string(i), i, 0, 1.0, 0, 0, 0));
    int variante = 1;
    for (const Queima& s : Queimas)
        q.push_back(
            QuadroArvore(s.Nome, s.Estagio, s.Seca, s.Folhas, s.Chama, s.Fumaca, variante++));
    return q;
}

// --- the fire balloons: paper lanterns of five colours with a little flame under the mouth.

namespace {

constexpr int LarguraBalao = 48, AlturaBalao = 62;
// The balloon is placed by the middle of its paper body: launched at y 20 it comes into sight
// half at once, and blown up to the top limit (y 11) it stays in sight under the edge; at y 440,
// where it bursts, its flame reaches the path.
const QPoint PontoBalao{24, 31};

struct CorBalao {
    uint32_t Cor, Escura, Faixa;
};
const CorBalao CoresBalao[5] = {{Vermelho, VermelhoEscuro, Fogo},
                                {Azul, AzulEscuro, Branco},
                                {Folha, FolhaEscura, Fogo},
                                {Fogo, AmareloEscuro, Vermelho},
                                {Roxo, RoxoEscuro, Rosa}};

// The paper body around its mouth: a dome over sides that narrow to the mouth.
QPainterPath CorpoBalao(QPointF boca, double s) {
    QPainterPath c;
    c.moveTo(boca + QPointF(-7 * s, 0));
    c.cubicTo(boca + QPointF(-20 * s, -12 * s), boca + QPointF(-21 * s, -34 * s),
              boca + QPointF(-14 * s, -44 * s));
    c.cubicTo(boca + QPointF(-8 * s, -52 * s), boca + QPointF(8 * s, -52 * s),
              boca + QPointF(14 * s, -44 * s));
    c.cubicTo(boca + QPointF(21 * s, -34 * s), boca + QPointF(20 * s, -12 * s),
              boca + QPointF(7 * s, 0));
    c.closeSubpath();
    return c;
}

void BalaoInteiro(QPainter& p, QPointF base, const CorBalao& c, double s, double inclina) {
    p.save();
    p.translate(base);
    p.rotate(inclina);
    const QPointF boca(0, -9 * s);
    // The flame under the mouth, hanging from two wires.
    Traco(p, Contorno, 1);
    p.drawLine(boca + QPointF(-5 * s, 0), QPointF(0, -4 * s));
    p.drawLine(boca + QPointF(5 * s, 0), QPointF(0, -4 * s));
    QPainterPath chama;
    chama.moveTo(0, 0);
    chama.quadTo(QPointF(-4 * s, -3 * s), QPointF(0, -8 * s));
    chama.quadTo(QPointF(4 * s, -3 * s), QPointF(0, 0));
    Tinta(p, FogoLaranja, 1);
    p.drawPath(chama);
    SoTinta(p, Fogo);
    p.drawEllipse(QPointF(0, -2.5 * s), 1.6 * s, 2.2 * s);
    const QPainterPath corpo = CorpoBalao(boca, s);
    Tinta(p, c.Cor, 2);
    p.drawPath(corpo);
    // Paper panels: stripes of the second colour, clipped to the body.
    p.save();
    p.setClipPath(corpo, Qt::IntersectClip);
    SoTinta(p, c.Faixa);
    for (int i = -1; i <= 1; i += 2) {
        QPainterPath gomo;
        gomo.moveTo(boca + QPointF(i * 2 * s, 0));
        gomo.cubicTo(boca + QPointF(i * 9 * s, -16 * s), boca + QPointF(i * 10 * s, -36 * s),
                     boca + QPointF(i * 4 * s, -50 * s));
        gomo.lineTo(boca + QPointF(i * 8 * s, -50 * s));
        gomo.cubicTo(boca + QPointF(i * 15 * s, -36 * s), boca + QPointF(i * 13 * s, -16 * s),
                     boca + QPointF(i * 5 * s, 0));
        gomo.closeSubpath();
        p.drawPath(gomo);
    }
    SoTinta(p, c.Escura);
    p.drawRect(QRectF(-22 * s, boca.y() - 8 * s, 44 * s, 8 * s));
    p.restore();
    Traco(p, Contorno, 2);
    p.drawPath(corpo);
    // The mouth ring.
    Tinta(p, c.Escura, 1.5);
    p.drawRoundedRect(QRectF(-8 * s, boca.y() - 2 * s, 16 * s, 4 * s), 2, 2);
    SoTinta(p, Branco);
    p.setOpacity(0.6);
    p.drawEllipse(boca + QPointF(-9 * s, -35 * s), 2.5 * s, 5 * s);
    p.setOpacity(1);
    p.restore();
}

QuadroJogo QuadroBalao(int cor, int quadro) {
    QImage img = Transparente(LarguraBalao, AlturaBalao);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const CorBalao& c = CoresBalao[cor - 1];
    const QPointF base(PontoBalao.x(), 61);
    const QPointF meio = base + QPointF(0, -30);
    std::vector<QRect> rects = {QRect(7, 8, 34, 44)};
    switch (quadro) {
        case 1:
            BalaoInteiro(p, base, c, 1.0, 0);
            break;
        case 2:
            // Caught fire: the flames climb its side.
            BalaoInteiro(p, base, c, 1.0, -8);
            Chamas(p, QRectF(meio.x() - 16, meio.y() - 6, 30, 34), 1.0, cor * 10 + 2);
            break;
        case 3: {
            // Half burnt: what is left of the paper under big flames.
            p.save();
            p.setClipRect(QRectF(0, meio.y() - 4, LarguraBalao, AlturaBalao));
            BalaoInteiro(p, base, c, 1.0, 6);
            p.restore();
            Chamas(p, QRectF(meio.x() - 20, meio.y() - 24, 40, 44), 1.0, cor * 10 + 3);
            rects.clear();
            break;
        }
        case 4: {
            // Torn paper flying apart, with sparks.
            for (int i = 0; i < 5; ++i) {
                const double a = 2 * Pi * i / 5 + 0.4;
                const QPointF q = meio + QPointF(std::cos(a) * 15, std::sin(a) * 13);
                QPolygonF pedaco;
                pedaco << q + QPointF(-5, -3) << q + QPointF(5, -4) << q + QPointF(3, 4);
                Tinta(p, i % 2 ? c.Cor : c.Faixa, 1.5);
                p.drawPolygon(pedaco);
            }
            Chamas(p, QRectF(meio.x() - 10, meio.y() - 4, 20, 20), 0.8, cor * 10 + 4);
            Faiscas(p, meio, 22, 8, cor * 10 + 4);
            rects.clear();
            break;
        }
        default:
            // The last sparks and a puff of smoke.
            Nuvens(p, meio + QPointF(0, 12), 7, cor);
            Faiscas(p, meio, 20, 6, cor * 10 + 5);
            rects.clear();
            break;
    }
    p.end();
    if (rects.empty()) rects = {Pintado(img, 3)};
    char nome[16];
    std::snprintf(nome, sizeof nome, "BL%1d_%.2d", cor, quadro);
    return {nome, img, PontoBalao, rects};
}

}  // namespace

void DesenhaBalao(QPainter& p, QPointF base, int cor, double escala) {
    BalaoInteiro(p, base, CoresBalao[std::clamp(cor, 1, 5) - 1], escala, 0);
}

std::vector<QuadroJogo> QuadrosBalao() {
    std::vector<QuadroJogo> q;
    for (int cor = 1; cor <= 5; ++cor)
        for (int quadro = 1; quadro <= 5; ++quadro) q.push_back(QuadroBalao(cor, quadro));
    return q;
}

}  // namespace tz::disco
