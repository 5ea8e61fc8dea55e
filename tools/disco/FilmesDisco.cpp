/*
 * Lists the disc's films, draws a picture of one at a given time and composes the tune that goes
 * with it, all by formula and without media files. A scene number from 0 to 12 ties these
 * together: it stands in the list, picks the drawing function in QuadroDeFilme and sets key, tempo
 * and melody in TrilhaDeFilme. The drawing functions keep nothing between pictures; positions come
 * from the time t alone, so frames can be made in any order and come out the same. A scene paints
 * its sky first and its figures over it, and the frame number goes on last, once the painter is
 * closed.
 */
#include "tools/disco/FilmesDisco.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "tools/disco/CodificadorVideo.h"
#include "tools/disco/Sintetizador.h"

namespace tz::disco {

namespace {

constexpr double Pi = std::numbers::pi;
// Many scenes also hold fixed coordinates, such as the middle at x = 160 in Cravo, so a change of
// the picture size does not carry through to them by itself.
constexpr int W = LarguraFilme, H = AlturaFilme;

// The gradient spans exactly the rows that are filled, so baixo is reached at ate, wherever that
// is. Rows from ate down are left for the ground.
void Ceu(QPainter& p, QColor alto, QColor baixo, int ate = H) {
    QLinearGradient g(0, 0, 0, ate);
    g.setColorAt(0, alto);
    g.setColorAt(1, baixo);
    p.fillRect(0, 0, W, ate, g);
}

void Chao(QPainter& p, int y, QColor cor) {
    p.fillRect(0, y, W, H - y, cor);
}

void Nuvem(QPainter& p, double x, double y, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(x, y), 22 * s, 12 * s);
    p.drawEllipse(QPointF(x + 18 * s, y - 6 * s), 16 * s, 12 * s);
    p.drawEllipse(QPointF(x - 16 * s, y + 2 * s), 14 * s, 9 * s);
}

void Sol(QPainter& p, double x, double y, double t) {
    p.setPen(QPen(QColor(255, 210, 60), 3));
    for (int i = 0; i < 8; ++i) {
        // The rays turn at 0.8 radians a second. They run from 22 to 32 away from the middle,
        // which leaves a gap of 5 round the disc of radius 17.
        const double a = t * 0.8 + i * Pi / 4;
        p.drawLine(QPointF(x + 22 * std::cos(a), y + 22 * std::sin(a)),
                   QPointF(x + 32 * std::cos(a), y + 32 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QPointF(x, y), 17, 17);
}

// Wraps a position that moves across the picture and comes back in from the other side.
double Volta(double x, double largura) {
    // fmod keeps the sign of its argument, so the total is added and a second fmod taken to bring
    // negative positions into range. The result lies from -largura up to W and is shifted by
    // largura: with a width of 60, x = 100 gives 40 and x = -10 gives W - 10. Callers that move
    // left depend on this, since their x goes below zero.
    const double total = W + largura;
    return std::fmod(std::fmod(x, total) + total, total) - largura;
}

void Trem(QPainter& p, double t) {
    Ceu(p, QColor(110, 170, 235), QColor(200, 230, 250), 170);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 160, 80));
    // The hills reach down past the end of the sky at 170 and cover the ten rows before the ground
    // at 180, which would otherwise show the black the picture was filled with.
    p.drawEllipse(QPointF(60, 190), 140, 60);
    p.drawEllipse(QPointF(260, 195), 160, 55);
    Chao(p, 180, QColor(120, 180, 90));
    Nuvem(p, Volta(40 + t * 6, 60), 40, 1.0);
    p.fillRect(0, 196, W, 5, QColor(110, 80, 60));
    for (int x = 0; x < W; x += 16)
        p.fillRect(x - int(t * 40) % 16 + 16, 200, 10, 4, QColor(80, 60, 40));
    // x0 is the left end of the last car. Cars 60 wide follow every 70, and the engine starts at
    // x0 + 210, in the place a fourth car would take.
    const double x0 = Volta(t * 55, 220);
    const QColor cores[] = {QColor(200, 40, 40), QColor(40, 90, 200), QColor(230, 170, 30)};
    for (int v = 0; v < 3; ++v) {
        const double x = x0 + 70 * v;
        p.setBrush(cores[v]);
        p.drawRoundedRect(QRectF(x, 160, 60, 32), 4, 4);
        p.setBrush(QColor(40, 40, 40));
        for (double r : {12.0, 46.0}) p.drawEllipse(QPointF(x + r, 194), 7, 7);
    }
    // The engine runs ahead of its cars and puffs.
    const double xl = x0 + 210;
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(xl, 150, 50, 42));
    p.drawRect(QRectF(xl + 34, 132, 10, 20));
    p.setBrush(QColor(250, 230, 120));
    p.drawRect(QRectF(xl + 6, 156, 14, 12));
    p.setBrush(QColor(40, 40, 40));
    for (double r : {12.0, 38.0}) p.drawEllipse(QPointF(xl + r, 194), 8, 8);
    for (int k = 0; k < 4; ++k) {
        // Four puffs share one path a quarter of a cycle apart. Halfway, at f = 0.5, a puff is 15
        // left, 30 up and half faded; it is fully clear at the end, so its return to the chimney
        // does not show.
        const double f = std::fmod(t * 1.5 + k * 0.25, 1.0);
        p.setBrush(QColor(230, 230, 230, int(200 * (1 - f))));
        p.drawEllipse(QPointF(xl + 39 - f * 30, 126 - f * 60), 6 + f * 12, 5 + f * 10);
    }
}

void Carneiros(QPainter& p, double t) {
    Ceu(p, QColor(130, 190, 240), QColor(220, 240, 250), 160);
    Chao(p, 160, QColor(110, 190, 90));
    Sol(p, 270, 45, t);
    p.setPen(QPen(QColor(140, 90, 50), 4));
    for (int x : {140, 160, 180}) p.drawLine(x, 150, x, 190);
    p.drawLine(130, 160, 190, 160);
    p.drawLine(130, 178, 190, 178);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
        // Each sheep crosses in about 2.9 s, a third of the way behind the next. It starts and
        // ends 40 outside the picture, where the return to the start is out of sight.
        const double f = std::fmod(t * 0.35 + k / 3.0, 1.0);
        const double x = -40 + f * (W + 80);
        // Half a sine wave between x = 110 and 210: zero at both ends, so the sheep leaves and
        // meets the ground without a step, and 50 high at 160, over the middle of the fence.
        const double salto = (x > 110 && x < 210) ? std::sin((x - 110) / 100 * Pi) * 50 : 0;
        const double y = 175 - salto;
        p.setBrush(QColor(250, 250, 245));
        for (int b = 0; b < 5; ++b) p.drawEllipse(QPointF(x - 12 + b * 6, y - 4 * (b % 2)), 11, 10);
        p.setBrush(QColor(50, 50, 50));
        p.drawEllipse(QPointF(x + 18, y - 6), 7, 6);
        p.drawRect(QRectF(x - 8, y + 8, 3, 10));
        p.drawRect(QRectF(x + 8, y + 8, 3, 10));
    }
}

void Samba(QPainter& p, double t) {
    Ceu(p, QColor(250, 150, 60), QColor(255, 220, 120), H);
    for (int i = 0; i < 12; ++i) {
        // The lights start 30 degrees of hue apart and go round the colour circle together once
        // every 6 s.
        p.setBrush(QColor::fromHsv((i * 30 + int(t * 60)) % 360, 160, 255));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(i * 28 + 10, 20 + 6 * std::sin(t * 3 + i)), 6, 6);
    }
    Chao(p, 200, QColor(170, 100, 50));
    const double x = 160 + 60 * std::sin(t * 0.9);
    // One swing drives the whole dancer: the hem of the skirt moves against a fixed waist, one arm
    // rises as the other falls, and the feet follow by a third of it.
    const double giro = std::sin(t * 6) * 18;
    p.setBrush(QColor(230, 40, 90));
    QPainterPath saia;
    saia.moveTo(x, 120);
    saia.lineTo(x - 34 - giro, 178);
    saia.lineTo(x + 34 - giro, 178);
    saia.closeSubpath();
    p.drawPath(saia);
    p.setBrush(QColor(120, 70, 40));
    p.drawRect(QRectF(x - 8, 90, 16, 34));
    p.drawEllipse(QPointF(x, 78), 13, 13);
    p.setPen(QPen(QColor(120, 70, 40), 4));
    p.drawLine(QPointF(x - 8, 96), QPointF(x - 30, 80 + giro));
    p.drawLine(QPointF(x + 8, 96), QPointF(x + 30, 80 - giro));
    p.drawLine(QPointF(x - 8, 176), QPointF(x - 12 - giro / 3, 198));
    p.drawLine(QPointF(x + 8, 176), QPointF(x + 12 - giro / 3, 198));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
        // A note rises 110 in 2 s and fades as it goes. Head and stem take the same alpha, so they
        // vanish together.
        const double f = std::fmod(t * 0.5 + k / 3.0, 1.0);
        p.setBrush(QColor(60, 30, 120, int(255 * (1 - f))));
        const QPointF n(40 + k * 110 + 10 * std::sin(t + k), 150 - f * 110);
        p.drawEllipse(n, 6, 5);
        p.fillRect(QRectF(n.x() + 4, n.y() - 18, 2, 18), QColor(60, 30, 120, int(255 * (1 - f))));
    }
}

// Six petals stand 60 degrees apart at 9 s from the middle, each with a radius of 7 s; the yellow
// centre is drawn last to cover where they meet.
void Flor(QPainter& p, QPointF c, QColor cor, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(
            QPointF(c.x() + 9 * s * std::cos(i * Pi / 3), c.y() + 9 * s * std::sin(i * Pi / 3)),
            7 * s, 7 * s);
    p.setBrush(QColor(250, 220, 80));
    p.drawEllipse(c, 6 * s, 6 * s);
}

void Cravo(QPainter& p, double t) {
    Ceu(p, QColor(160, 210, 240), QColor(240, 240, 220), H);
    p.fillRect(0, 40, W, 12, QColor(200, 160, 120));
    for (int x = 6; x < W; x += 20) p.fillRect(x, 52, 6, 50, QColor(200, 160, 120));
    p.fillRect(0, 100, W, 8, QColor(200, 160, 120));
    Chao(p, 200, QColor(100, 150, 70));
    const double briga = std::sin(t * 1.3);
    // Each flower stands between 4 and 48 from the middle line at 160. Both heads move by the same
    // amount, so they meet and part symmetrically, while the stems stay rooted at 130 and 190.
    const double lado = 26 + 22 * briga;
    const QPointF cravo(160 - lado, 120 + 6 * std::sin(t * 2)),
        rosa(160 + lado, 118 + 6 * std::cos(t * 2));
    p.setPen(QPen(QColor(40, 120, 40), 4));
    p.drawLine(cravo, QPointF(130, 200));
    p.drawLine(rosa, QPointF(190, 200));
    Flor(p, cravo, QColor(230, 40, 50), 1.3);
    Flor(p, rosa, QColor(240, 120, 170), 1.3);
    // Below -0.6 each flower is less than 12.8 from the middle, so their petals overlap; only then
    // do the five sparks flash between them.
    if (briga < -0.6) {
        p.setPen(QPen(QColor(250, 200, 0), 2));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(160, 110),
                       QPointF(160 + 18 * std::cos(i * 1.25), 110 + 18 * std::sin(i * 1.25)));
    }
}

void Peixe(QPainter& p, double t) {
    Ceu(p, QColor(40, 110, 190), QColor(10, 50, 110), H);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
        const double f = std::fmod(t * 0.25 + k / 3.0, 1.0);
        const double x = Volta(-60 + f * (W + 120), 60) + 30;
        const double y = 70 + k * 55 + 15 * std::sin(t * 2 + k);
        const double abana = std::sin(t * 9 + k) * 8;
        p.setBrush(QColor::fromHsv((30 + k * 120) % 360, 200, 250));
        p.drawEllipse(QPointF(x, y), 24, 13);
        QPainterPath cauda;
        cauda.moveTo(x - 20, y);
        // Both tips of the tail shift by the same amount while its root stays at x - 20, inside
        // the body, so the tail swings without coming loose.
        cauda.lineTo(x - 38, y - 12 + abana);
        cauda.lineTo(x - 38, y + 12 + abana);
        cauda.closeSubpath();
        p.drawPath(cauda);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 12, y - 3), 4, 4);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x + 13, y - 3), 2, 2);
    }
    p.setPen(QPen(QColor(200, 230, 255), 1));
    // Without a brush the bubbles are bare rings. They set out an eighth of a cycle apart and rise
    // from the bottom edge to the top in 2.5 s, with radii of 3 to 5.
    p.setBrush(Qt::NoBrush);
    for (int b = 0; b < 8; ++b) {
        const double f = std::fmod(t * 0.4 + b * 0.125, 1.0);
        p.drawEllipse(QPointF(30 + b * 37 + 6 * std::sin(t * 3 + b), H - f * H), 3 + b % 3,
                      3 + b % 3);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 190, 120));
    // The ellipse is centred 20 below the picture, so only its top 30 rows show, as a low mound of
    // sand.
    p.drawEllipse(QPointF(160, H + 20), 220, 50);
    for (int a = 0; a < 4; ++a) {
        p.setPen(QPen(QColor(40, 150, 70), 5));
        const double x = 30 + a * 85;
        p.drawLine(QPointF(x, H), QPointF(x + 10 * std::sin(t * 1.5 + a), H - 50));
    }
}

void Soldado(QPainter& p, double t) {
    Ceu(p, QColor(120, 180, 240), QColor(210, 235, 250), 180);
    Chao(p, 180, QColor(180, 160, 110));
    // The cloud drifts left, so its position turns negative after 25 s and Volta brings it in
    // again from the right.
    Nuvem(p, Volta(200 - t * 8, 60), 45, 1.2);
    const double x = Volta(t * 35, 60) + 20;
    // The legs swing in opposite directions 1.2 times a second, which makes 2.4 steps.
    const double passo = std::sin(t * 2 * Pi * 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 120));
    p.drawRect(QRectF(x - 8 + 6 * passo, 150, 7, 30));
    p.drawRect(QRectF(x + 1 - 6 * passo, 150, 7, 30));
    p.setBrush(QColor(200, 30, 40));
    p.drawRect(QRectF(x - 11, 110, 22, 42));
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QPointF(x, 100), 10, 10);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(x - 9, 72, 18, 22));
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(QPointF(x + 14, 140), 11, 8);
    p.setPen(QPen(QColor(120, 80, 40), 2));
    // The absolute value doubles the rate to 4.8 strokes a second, two for each step; the two
    // rates have to change together to keep the drum in time with the march.
    const double bate = std::abs(std::sin(t * 2 * Pi * 2.4)) * 8;
    p.drawLine(QPointF(x + 10, 125), QPointF(x + 18, 132 - bate));
    p.drawLine(QPointF(x - 30, 80), QPointF(x - 10, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 150, 60));
    p.drawRect(QRectF(x - 30, 80, 18 + 2 * std::sin(t * 5), 12));
}

void Baloes(QPainter& p, double t) {
    Ceu(p, QColor(80, 150, 230), QColor(190, 225, 250), H);
    Chao(p, 210, QColor(100, 170, 80));
    for (int k = 0; k < 7; ++k) {
        // Each balloon has its own speed, from 12.5 s a climb for the first to about 6 s for the
        // last, so the group does not rise in a fixed pattern.
        const double f = std::fmod(t * (0.08 + 0.015 * k) + k * 0.37, 1.0);
        const double x = 25 + k * 45 + 12 * std::sin(t * 1.1 + k);
        // The climb goes from H + 30, with the balloon still below the edge, to -50, where the end
        // of its string, 50 lower, has just left the top. The wrap therefore happens out of sight.
        const double y = H + 30 - f * (H + 80);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawLine(QPointF(x, y + 18), QPointF(x + 4 * std::sin(t * 3 + k), y + 50));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv((k * 51) % 360, 190, 250));
        p.drawEllipse(QPointF(x, y), 14, 18);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(QPointF(x - 5, y - 7), 4, 5);
    }
}

void Sereno(QPainter& p, double t) {
    Ceu(p, QColor(10, 20, 60), QColor(40, 60, 110), H);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 210));
    p.drawEllipse(QPointF(250, 50), 22, 22);
    // A second disc in the colour of the top of the sky covers part of the moon and leaves a
    // crescent. It blends in because the gradient is still close to that colour at this height.
    p.setBrush(QColor(10, 20, 60));
    p.drawEllipse(QPointF(260, 44), 20, 20);
    for (int s = 0; s < 20; ++s) {
        // Brightness moves between 150 and 250 and so stays within a colour's range of 0 to 255;
        // adding s puts the stars out of step.
        const int brilho = 150 + int(100 * std::abs(std::sin(t * 2 + s)));
        p.setBrush(QColor(brilho, brilho, 255));
        p.drawEllipse(QPointF((s * 53) % W, (s * 29) % 120), 1.5, 1.5);
    }
    Chao(p, 200, QColor(30, 70, 40));
    p.setPen(QPen(QColor(170, 200, 255), 1));
    for (int g = 0; g < 40; ++g) {
        // A drop falls 210 in about 1.4 s and drifts 10 to the right. The house is drawn after the
        // rain, so the drops pass behind it.
        const double f = std::fmod(t * 0.7 + g * 0.173, 1.0);
        const double x = (g * 41) % W + f * 10;
        const double y = f * 210;
        p.drawLine(QPointF(x, y), QPointF(x + 2, y + 6));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 90));
    p.drawRect(QRectF(40, 150, 60, 50));
    p.setBrush(QColor(140, 50, 40));
    QPainterPath telhado;
    telhado.moveTo(32, 152);
    telhado.lineTo(70, 122);
    telhado.lineTo(108, 152);
    telhado.closeSubpath();
    p.drawPath(telhado);
}

void Pintinho(QPainter& p, double t) {
    Ceu(p, QColor(150, 210, 250), QColor(230, 245, 250), 170);
    Chao(p, 170, QColor(140, 200, 90));
    Sol(p, 50, 45, t);
    const double x = 160 + 90 * std::sin(t * 0.5);
    const double pula = std::abs(std::sin(t * 4)) * 12;
    // The comparison is made before the choice, so this is a switch and not a smooth nod: the head
    // drops by 10 for about half a second every 3.7 s.
    const double bica = std::max(0.0, std::sin(t * 1.7)) > 0.9 ? 10 : 0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(x, 178 - pula), 24, 20);
    // Everything on the head adds bica to the hop, the body takes the hop alone, and the feet stay
    // at y = 206 while the legs stretch. A new part of the head needs both terms.
    p.drawEllipse(QPointF(x + 20, 154 - pula + bica), 14, 13);
    p.setBrush(QColor(250, 140, 20));
    QPainterPath bico;
    bico.moveTo(x + 32, 152 - pula + bica);
    bico.lineTo(x + 44, 156 - pula + bica);
    bico.lineTo(x + 32, 160 - pula + bica);
    bico.closeSubpath();
    p.drawPath(bico);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x + 24, 150 - pula + bica), 2.5, 2.5);
    p.setPen(QPen(QColor(250, 140, 20), 3));
    p.drawLine(QPointF(x - 6, 196 - pula), QPointF(x - 8, 206));
    p.drawLine(QPointF(x + 6, 196 - pula), QPointF(x + 8, 206));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 160, 60));
    for (int g = 0; g < 6; ++g) p.drawEllipse(QPointF(30 + g * 52, 212 + (g % 2) * 6), 2.5, 2);
}

void Boi(QPainter& p, double t) {
    Ceu(p, QColor(140, 190, 230), QColor(235, 240, 220), 160);
    Chao(p, 160, QColor(120, 170, 70));
    Nuvem(p, Volta(80 + t * 5, 60), 40, 1.0);
    // The ox walks left, so its head is at the small end of x and its tail at x + 90.
    const double x = Volta(280 - t * 22, 120) + 20;
    const double passo = std::sin(t * 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 110, 60));
    p.drawRoundedRect(QRectF(x, 120, 90, 50), 18, 18);
    for (int k = 0; k < 4; ++k) {
        // Odd and even legs swing in opposite directions by up to 5. The same value nods the head
        // by up to 3, which keeps the nod in step with the walk.
        const double dx = (k % 2 ? 1 : -1) * passo * 5;
        p.drawRect(QRectF(x + 8 + k * 22 + dx, 162, 9, 30));
    }
    p.setBrush(QColor(30, 25, 25));
    p.drawEllipse(QPointF(x - 8, 122 + 3 * passo), 20, 18);
    p.setBrush(QColor(240, 230, 210));
    p.drawEllipse(QPointF(x - 20, 106 + 3 * passo), 8, 4);
    p.drawEllipse(QPointF(x + 4, 106 + 3 * passo), 8, 4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x - 14, 118 + 3 * passo), 3, 3);
    p.setPen(QPen(QColor(170, 110, 60), 3));
    p.drawLine(QPointF(x + 90, 130), QPointF(x + 100, 150 + 6 * std::sin(t * 5)));
}

void Estoria(QPainter& p, double t) {
    Ceu(p, QColor(60, 40, 110), QColor(150, 90, 160), H);
    p.setPen(Qt::NoPen);
    for (int s = 0; s < 16; ++s) {
        p.setBrush(QColor(255, 250, 200, 120 + int(120 * std::abs(std::sin(t + s)))));
        p.drawEllipse(QPointF((s * 71) % W, (s * 37) % 110 + 8), 2, 2);
    }
    // A little boat on the sea, and the moon that follows it.
    const double mar = 170;
    p.setBrush(QColor(30, 60, 130));
    p.drawRect(QRectF(0, mar, W, H - mar));
    const double x = Volta(t * 14, 80) + 20;
    const double balanco = 4 * std::sin(t * 2.2);
    p.setBrush(QColor(150, 90, 50));
    QPainterPath casco;
    // The left corners add the swing and the right ones subtract it, so the hull tilts about its
    // middle instead of bobbing.
    casco.moveTo(x - 30, mar - 8 + balanco);
    casco.lineTo(x + 30, mar - 8 - balanco);
    casco.lineTo(x + 20, mar + 6 - balanco);
    casco.lineTo(x - 20, mar + 6 + balanco);
    casco.closeSubpath();
    p.drawPath(casco);
    p.setBrush(QColor(245, 240, 230));
    QPainterPath vela;
    vela.moveTo(x, mar - 60);
    vela.lineTo(x, mar - 10);
    vela.lineTo(x + 28, mar - 12);
    vela.closeSubpath();
    p.drawPath(vela);
    p.setBrush(QColor(250, 240, 190));
    // Volta takes off its width of 80, so x + 60 - 80 + 10 leaves the moon at x - 10, almost
    // straight above the boat, and it wraps round together with it.
    p.drawEllipse(QPointF(Volta(x + 60, 80) + 10, 50 + 8 * std::sin(t * 0.5)), 16, 16);
    p.setPen(QPen(QColor(90, 130, 200), 2));
    for (int o = 0; o < 10; ++o) {
        const double ox = std::fmod(o * 37 + t * 20, double(W));
        p.drawArc(QRectF(ox, mar + 10 + (o % 4) * 15, 20, 8), 0, 180 * 16);
    }
}

void Abertura(QPainter& p, double t, int qual) {
    Ceu(p, qual == 0 ? QColor(20, 20, 60) : QColor(60, 10, 50), QColor(0, 0, 0), H);
    // Coloured rays turning out of the middle: a strip of light.
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 12; ++r) {
        // Each ray is a wedge 0.2 radians wide, one every 30 degrees. The two openings turn in
        // opposite directions, and the alpha of 110 lets the background show through.
        const double a = t * (qual == 0 ? 0.4 : -0.3) + r * Pi / 6;
        QPainterPath raio;
        raio.moveTo(W / 2.0, H / 2.0);
        raio.lineTo(W / 2.0 + 300 * std::cos(a - 0.1), H / 2.0 + 300 * std::sin(a - 0.1));
        raio.lineTo(W / 2.0 + 300 * std::cos(a + 0.1), H / 2.0 + 300 * std::sin(a + 0.1));
        raio.closeSubpath();
        p.setBrush(QColor::fromHsv((r * 30 + int(t * 40)) % 360, 200, 230, 110));
        p.drawPath(raio);
    }
    // Balls bounce in turn under the rays.
    for (int b = 0; b < 7; ++b) {
        // The absolute value makes a ball rebound sharply at y = 190 and slow down at the top, 70
        // higher. The 0.6 between neighbours sends the bounce along the row as a wave.
        const double pulo = std::abs(std::sin(t * 2.5 + b * 0.6));
        p.setBrush(QColor::fromHsv((b * 50) % 360, 220, 255));
        p.drawEllipse(QPointF(40 + b * 40, 190 - pulo * 70), 12, 12);
    }
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(W / 2.0, H / 2.0), 10 + 4 * std::sin(t * 3), 10 + 4 * std::sin(t * 3));
}

}  // namespace

const std::vector<FilmeDisco>& FilmesDoDisco() {
    // Built at the first call and kept until the program ends, so the reference stays valid and
    // later calls share the one list.
    static const std::vector<FilmeDisco> filmes = [] {
        static const char* const codigos[] = {"tr", "ca", "sa", "cr", "pe",
                                              "so", "ba", "se", "pi", "bo"};
        std::vector<FilmeDisco> f;
        // The position in codigos is also the scene number, so the order has to match the cases of
        // QuadroDeFilme. The first entry becomes tr/tra_vc00; the std::string is needed because
        // two character pointers cannot be added.
        for (int i = 0; i < 10; ++i)
            f.push_back({std::string(codigos[i]) + "/" + codigos[i] + "a_vc00", i, 24.0, true});
        f.push_back({"ES/ESA_vc00", 10, 30.0, false});
        f.push_back({"AB/ABA_vc00", 11, 20.0, true});
        f.push_back({"AB/ABA_vc01", 12, 20.0, true});
        return f;
    }();
    return filmes;
}

QImage QuadroDeFilme(int cena, double t, int numero) {
    QImage img(W, H, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before a scene draws; parts a scene
    // leaves bare come out black.
    img.fill(Qt::black);
    {
        // The inner block ends the painter before the number is stamped: an image can have only
        // one active painter at a time, and drawing must be finished before the picture is handed
        // on.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        switch (cena) {
            case 0:
                Trem(p, t);
                break;
            case 1:
                Carneiros(p, t);
                break;
            case 2:
                Samba(p, t);
                break;
            case 3:
                Cravo(p, t);
                break;
            case 4:
                Peixe(p, t);
                break;
            case 5:
                Soldado(p, t);
                break;
            case 6:
                Baloes(p, t);
                break;
            case 7:
                Sereno(p, t);
                break;
            case 8:
                Pintinho(p, t);
                break;
            case 9:
                Boi(p, t);
                break;
            case 10:
                Estoria(p, t);
                break;
            default:
                // Scene 11 becomes opening 0 and 12 becomes 1. Any number without a case of its
                // own also ends up here.
                Abertura(p, t, cena - 11);
                break;
        }
    }
    DesenhaNumeroQuadro(img, numero);
    return img;
}

SomPcm TrilhaDeFilme(int cena, double segundos) {
    // A tune of its own for each scene: a pentatonic melody drawn from the scene's number, a
    // bass on the beat and a bell at the start of each bar.
    static constexpr int Escala[] = {0, 2, 4, 7, 9, 12, 14, 16};
    Sintetizador s(segundos);
    // The tempo lies between 96 and 135 beats a minute: scene 0 has 96, or 0.625 s a beat, and
    // scene 5 has 131.
    const double batida = 60.0 / (96 + (cena * 7) % 40);
    const int base = 57 + (cena * 5) % 12;
    // The multiplier is odd, so different scenes start from different seeds even after the product
    // wraps.
    uint32_t semente = 0x9E3779B9u * uint32_t(cena + 1);
    const auto sorteia = [&](int n) {
        semente = semente * 1664525u + 1013904223u;
        return int((semente >> 16) % uint32_t(n));
    };
    // A four-bar phrase, repeated with small changes, so that it sounds like a song.
    int frase[16];
    int grau = 2;
    for (int& nota : frase) {
        // The line moves by at most two steps of the scale at a time, and the clamp keeps the
        // index within the eight entries of Escala.
        grau = std::clamp(grau + sorteia(5) - 2, 0, 7);
        nota = Escala[grau];
    }
    const auto timbre = static_cast<Sintetizador::Timbre>(cena % 3);
    // No note starts in the last half second, which leaves the final ones time to fade. A film of
    // half a second or less gets no notes.
    for (int i = 0; i * batida < segundos - 0.5; ++i) {
        const double t = i * batida;
        // Of every four rounds of the 16-beat phrase, the third is raised by 5 semitones: beats 32
        // to 47, then 96 to 111.
        const int nota = frase[i % 16] + ((i / 16) % 4 == 2 ? 5 : 0);
        s.Nota(base + 12 + nota, t, batida * 0.9, 0.5, timbre);
        // The bass enters on every second beat and changes every four: the root at beats 0 and 2,
        // the fifth above it at 4 and 6. The bell comes every eighth beat, as the root returns.
        if (i % 2 == 0)
            s.Nota(base - 12 + (i / 4 % 2 ? 7 : 0), t, batida * 1.8, 0.35,
                   Sintetizador::Timbre::Marimba);
        if (i % 8 == 0) s.Nota(base + 24, t, batida * 2, 0.15, Sintetizador::Timbre::Sino);
    }
    return s.Termina();
}

}  // namespace tz::disco
