#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "tools/disco/ArteJogo.h"
#include "tools/disco/CoresJogo.h"
#include "tools/disco/Desenho.h"
#include "tools/disco/QuadrosSprite.h"

// The game's actors that do not burn: the airship, the watering can, the bag of seeds and the
// snake.
namespace tz::disco {

namespace {

using namespace corjogo;
constexpr double Pi = std::numbers::pi;

}  // namespace

// --- the airship: a silver blimp that crosses from right to left; its point "0" is at the tip
// of its nose, so that it slides in at x 640, is gone at x -200, and at the heights it flies
// (y 40 to 189) is always whole in the sky above the trees.

std::vector<QuadroJogo> QuadrosDirigivel() {
    constexpr int W = 164, H = 66;
    std::vector<QuadroJogo> q;
    for (int i = 0; i < 4; ++i) {
        QImage img = Transparente(W, H);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Tail fins, behind the body.
        QPolygonF alta, baixa;
        alta << QPointF(118, 24) << QPointF(146, 4) << QPointF(156, 6) << QPointF(146, 26);
        baixa << QPointF(118, 34) << QPointF(146, 52) << QPointF(156, 50) << QPointF(146, 32);
        Tinta(p, Vermelho, 2);
        p.drawPolygon(alta);
        p.drawPolygon(baixa);
        // The gondola with its windows, hanging under the middle.
        Traco(p, Contorno, 1.5);
        p.drawLine(QPointF(62, 44), QPointF(58, 52));
        p.drawLine(QPointF(98, 44), QPointF(102, 52));
        Tinta(p, Fogo, 2);
        p.drawRoundedRect(QRectF(52, 50, 56, 14), 6, 6);
        for (int j = 0; j < 4; ++j) {
            Tinta(p, Agua, 1.2);
            p.drawEllipse(QRectF(58 + j * 12, 53, 7, 7));
        }
        // The body.
        Tinta(p, Prata, 2.5);
        const QRectF corpo(6, 8, 146, 40);
        p.drawEllipse(corpo);
        p.save();
        QPainterPath forma;
        forma.addEllipse(corpo);
        p.setClipPath(forma);
        SoTinta(p, Vermelho);
        p.drawRect(QRectF(40, 8, 10, 40));
        p.drawRect(QRectF(102, 8, 10, 40));
        SoTinta(p, PrataEscura);
        p.drawRect(QRectF(0, 38, W, 12));
        SoTinta(p, Branco);
        p.drawEllipse(QRectF(22, 13, 60, 9));
        p.restore();
        Traco(p, Contorno, 2.5);
        p.drawEllipse(corpo);
        // A lamp at the nose that blinks, and the tail's propeller turning.
        Tinta(p, i % 2 ? Fogo : FogoLaranja, 1.2);
        p.drawEllipse(QPointF(10, 28), i % 2 ? 3.5 : 2.5, i % 2 ? 3.5 : 2.5);
        Traco(p, Contorno, 2);
        p.drawLine(QPointF(152, 28), QPointF(158, 28));
        const double a = Pi / 4 * i;
        const double h = 13 * std::abs(std::cos(a)) + 3;
        Tinta(p, PrataEscura, 1.5);
        p.drawEllipse(QRectF(157, 28 - h, 5, h));
        p.drawEllipse(QRectF(157, 28, 5, 13 * std::abs(std::sin(a)) + 3));
        p.end();
        q.push_back({std::to_string(i), img, QPoint(6, 28), {QRect(6, 6, 150, 58)}});
    }
    return q;
}

// --- the watering can and the bag of seeds

void DesenhaRegador(QPainter& p, QPointF base, double angulo, double escala) {
    p.save();
    p.translate(base);
    p.rotate(angulo);
    p.scale(escala, escala);
    // The spout and its sprinkler head, then the handle, then the body over them.
    QPolygonF bico;
    bico << QPointF(8, -6) << QPointF(24, -25) << QPointF(27, -22) << QPointF(12, -2);
    Tinta(p, RegadorEscuro, 2);
    p.drawPolygon(bico);
    p.save();
    p.translate(26, -24);
    p.rotate(-40);
    Tinta(p, RegadorEscuro, 2);
    p.drawRoundedRect(QRectF(-2, -5, 6, 10), 2, 2);
    p.restore();
    Traco(p, Contorno, 5.5);
    QPainterPath alca;
    alca.moveTo(-11, -18);
    alca.cubicTo(QPointF(-11, -37), QPointF(6, -37), QPointF(6, -21));
    p.drawPath(alca);
    Traco(p, Regador, 2.5);
    p.drawPath(alca);
    Tinta(p, Regador, 2.5);
    p.drawRoundedRect(QRectF(-13, -22, 24, 22), 4, 4);
    SoTinta(p, Branco);
    p.setOpacity(0.5);
    p.drawRoundedRect(QRectF(-9, -19, 5, 15), 2, 2);
    p.setOpacity(1);
    Tinta(p, RegadorEscuro, 1.5);
    p.drawRect(QRectF(-13, -8, 24, 3));
    p.restore();
}

void DesenhaSemente(QPainter& p, QPointF centro, double escala) {
    p.save();
    p.translate(centro);
    p.scale(escala, escala);
    p.rotate(-25);
    Tinta(p, AmareloEscuro, 1.2);
    p.drawEllipse(QRectF(-4.5, -3, 9, 6));
    SoTinta(p, Fogo);
    p.drawEllipse(QRectF(-2.5, -2.2, 3.5, 2));
    p.restore();
}

void DesenhaSaco(QPainter& p, QPointF base, double escala) {
    p.save();
    p.translate(base);
    p.scale(escala, escala);
    QPainterPath saco;
    saco.moveTo(-14, -32);
    saco.cubicTo(QPointF(-24, -22), QPointF(-24, -2), QPointF(-14, 0));
    saco.lineTo(14, 0);
    saco.cubicTo(QPointF(24, -2), QPointF(24, -22), QPointF(14, -32));
    saco.closeSubpath();
    Tinta(p, Juta, 2.5);
    p.drawPath(saco);
    // The open mouth with seeds heaped in it.
    Tinta(p, JutaEscura, 2);
    p.drawEllipse(QRectF(-16, -37, 32, 10));
    for (int i = 0; i < 6; ++i) DesenhaSemente(p, QPointF(-10 + i * 4, -34 - (i % 2) * 3), 0.9);
    Traco(p, JutaEscura, 1.5);
    p.drawLine(QPointF(-12, -20), QPointF(-8, -8));
    p.drawLine(QPointF(10, -24), QPointF(12, -10));
    // A sprout painted on the bag says what it holds.
    Traco(p, FolhaEscura, 2);
    p.drawLine(QPointF(0, -6), QPointF(0, -17));
    Tinta(p, Folha, 1.2);
    p.drawEllipse(QRectF(-8, -21, 8, 6));
    p.drawEllipse(QRectF(0, -23, 8, 6));
    p.restore();
}

std::vector<QuadroJogo> QuadrosRegador() {
    QImage img = Transparente(48, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    DesenhaRegador(p, QPointF(20, 41), 0, 1.0);
    p.end();
    return {{"0", img, QPoint(20, 40), {QRect(6, 8, 34, 33)}}};
}

std::vector<QuadroJogo> QuadrosSaco() {
    QImage img = Transparente(50, 46);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    DesenhaSaco(p, QPointF(25, 44), 1.0);
    p.end();
    return {{"0", img, QPoint(25, 43), {QRect(4, 6, 42, 39)}}};
}

// --- the snake: it goes right unmirrored, its body waving along the ground.

void DesenhaCobra(QPainter& p, QPointF base, int passo, double escala) {
    p.save();
    p.translate(base);
    p.scale(escala, escala);
    const double fase = Pi / 2 * passo;
    QPainterPath corpo;
    const int n = 24;
    std::vector<QPointF> meio;
    for (int i = 0; i <= n; ++i) {
        const double x = -34 + 60.0 * i / n;
        const double y =
            -7 - 5 * std::sin(fase + i * 0.5) * (0.4 + 0.6 * i / n) * (i < n ? 1 : 0.8);
        meio.push_back(QPointF(x, y));
    }
    // The body as a thick line that thins to the tail, in two passes: outline, then colour.
    for (int passe = 0; passe < 2; ++passe) {
        for (int i = 0; i < n; ++i) {
            const double w = 3 + 8.0 * i / n;
            p.setPen(QPen(cor::Q(passe == 0 ? Contorno : Cobra), passe == 0 ? w + 3 : w,
                          Qt::SolidLine, Qt::RoundCap));
            p.drawLine(meio[static_cast<size_t>(i)], meio[static_cast<size_t>(i) + 1]);
        }
    }
    // Spots along the back.
    SoTinta(p, CobraEscura);
    for (int i = 6; i < n; i += 4)
        p.drawEllipse(meio[static_cast<size_t>(i)] + QPointF(0, -1), 2.5, 2);
    // The head with its eye and, every other step, its forked tongue.
    const QPointF cabeca = meio.back() + QPointF(6, -2);
    if (passo % 2) {
        Traco(p, Vermelho, 1.5);
        p.drawLine(cabeca + QPointF(8, 2), cabeca + QPointF(15, 2));
        p.drawLine(cabeca + QPointF(15, 2), cabeca + QPointF(18, 0));
        p.drawLine(cabeca + QPointF(15, 2), cabeca + QPointF(18, 4));
    }
    Tinta(p, Cobra, 2);
    p.drawEllipse(QRectF(cabeca.x() - 9, cabeca.y() - 7, 18, 13));
    SoTinta(p, Branco);
    p.drawEllipse(cabeca + QPointF(2, -3), 3, 3);
    SoTinta(p, Contorno);
    p.drawEllipse(cabeca + QPointF(3, -3), 1.5, 1.8);
    p.restore();
}

std::vector<QuadroJogo> QuadrosCobra() {
    std::vector<QuadroJogo> q;
    for (int i = 0; i < 4; ++i) {
        QImage img = Transparente(88, 32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        DesenhaCobra(p, QPointF(44, 31), i, 1.0);
        p.end();
        // Low and short enough for a forward jump to clear it: 40 px under the boy's feet.
        q.push_back(
            {"AND_0" + std::to_string(i + 1), img, QPoint(44, 30), {QRect(16, 14, 56, 17)}});
    }
    return q;
}

}  // namespace tz::disco
