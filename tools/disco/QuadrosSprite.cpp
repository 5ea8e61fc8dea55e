/*
 * Paints the sprite frames in memory and returns each as a QImage, and paints the installer panel
 * on a painter supplied by the caller. Page buttons and name frames begin on a transparent
 * picture, so whatever is left unpainted stays see-through; installer buttons begin on a filled
 * panel colour instead. Pictures are layered from back to front, so the order of the drawing calls
 * decides what stays visible. The letter outlines of the name are built with its first frame and
 * reused by later ones.
 */
#include "tools/disco/QuadrosSprite.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/disco/Desenho.h"
#include "tools/disco/Paginas.h"

namespace tz::disco {

QImage Transparente(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill must come before any painting.
    img.fill(Qt::transparent);
    return img;
}

QImage QuadroBotaoPagina(int tipo, bool pressionado) {
    QImage img = Transparente(LarguraBotaoPagina, AlturaBotaoPagina);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Released, the face spans y 1 to 31 over a shadow reaching 35. Pressed, it drops to 4..34 and
    // the shadow is left out, so the button sinks without outgrowing its 36-pixel frame.
    const double desce = pressionado ? 3 : 0;
    if (!pressionado) {
        SoTinta(p, cor::Rodape);
        p.drawRoundedRect(QRectF(2, 5, 44, 30), 9, 9);
    }
    Tinta(p, pressionado ? cor::Rodape : cor::Laranja, 2.5);
    const QRectF face(2, 1 + desce, 44, 30);
    p.drawRoundedRect(face, 9, 9);
    DesenhaSimboloBotao(p, face.adjusted(9, 5, -9, -5), tipo,
                        pressionado ? cor::AmareloClaro : cor::Branco);
    p.end();
    return img;
}

QImage QuadroAbertura(int indice) {
    QImage img = Transparente(LarguraAbertura, AlturaAbertura);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Frame 15 would be a full turn and match frame 0, so the loop closes without a jump.
    const double fase = 2 * std::numbers::pi * indice / QuadrosAbertura;
    // Sparkles circle the name once per loop.
    for (int i = 0; i < 3; ++i) {
        const double a = fase + i * 2 * std::numbers::pi / 3;
        Estrela(p, QPointF(200 + 170 * std::cos(a), 80 + 58 * std::sin(a)), 12, cor::AmareloClaro);
    }
    // Each letter hops in turn, like a wave running through the name.
    const QString nome = "Tiraluz";
    // Indexed by letter position below, so the name may not have more letters than this table has
    // colours.
    const uint32_t cores[] = {cor::Vermelho, cor::Laranja, cor::Amarelo, cor::Verde,
                              cor::Azul,     cor::Roxo,    cor::Rosa};
    // The letters' outlines are taken once per run: between two builds in one run the font
    // cache may hand out a new engine, whose outlines differ by a fraction of a pixel.
    static const std::vector<QPainterPath> letras = [&nome] {
        const QFont f = Fonte(84);
        const QFontMetricsF medida(f);
        std::vector<QPainterPath> r;
        double x = (LarguraAbertura - medida.horizontalAdvance(nome)) / 2;
        for (int i = 0; i < nome.size(); ++i) {
            QPainterPath letra;
            letra.addText(QPointF(x, 118), f, nome.mid(i, 1));
            r.push_back(letra);
            x += medida.horizontalAdvance(nome.mid(i, 1)) + 2;
        }
        return r;
    }();
    for (int i = 0; i < nome.size(); ++i) {
        // Each letter lags the one before by 0.9 radians, and the negative half of the sine is cut
        // to zero so that the letter rests on its baseline. In frame 4 the first letter is about
        // 17.9 pixels up and the second about 12.6.
        const double salto = std::max(0.0, std::sin(fase - i * 0.9)) * 18;
        const QPainterPath letra = letras[static_cast<size_t>(i)].translated(0, -salto);
        // The stroke is centred on the letter's edge; the fill that follows covers its inner half
        // and leaves 3 pixels of outline outside.
        p.setPen(QPen(cor::Q(cor::Contorno), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(letra);
        p.setPen(Qt::NoPen);
        p.setBrush(cor::Q(cores[i]));
        p.drawPath(letra);
    }
    p.end();
    return img;
}

// `tipo` indexes the table unchecked, so it must be 0..3.
QSize TamanhoBotaoInstalador(int tipo) {
    static const int larguras[] = {222, 223, 228, 230};
    return QSize(larguras[tipo], tipo == 3 ? 64 : 70);
}

namespace {

void SimboloExecutar(QPainter& p, const Caixa& k) {
    Tinta(p, cor::Verde, 3);
    p.drawEllipse(k.R(0.05, 0.05, 0.9, 0.9));
    QPolygonF s;
    s << k.P(0.38, 0.25) << k.P(0.75, 0.5) << k.P(0.38, 0.75);
    Tinta(p, cor::Branco, 2.5);
    p.drawPolygon(s);
}

void SimboloInstalar(QPainter& p, const Caixa& k) {
    // A computer receiving an arrow from above.
    Tinta(p, cor::CinzaClaro, 2.5);
    p.drawRoundedRect(k.R(0.05, 0.38, 0.9, 0.5), 4, 4);
    Tinta(p, cor::Ceu, 2);
    p.drawRect(k.R(0.14, 0.46, 0.72, 0.34));
    Tinta(p, cor::CinzaEscuro, 2);
    p.drawRect(k.R(0.35, 0.88, 0.3, 0.08));
    // The arrow comes last because its tip, at 0.6, reaches into the screen, which begins at 0.46.
    QPolygonF s;
    s << k.P(0.4, 0.0) << k.P(0.6, 0.0) << k.P(0.6, 0.3) << k.P(0.75, 0.3) << k.P(0.5, 0.6)
      << k.P(0.25, 0.3) << k.P(0.4, 0.3);
    Tinta(p, cor::Laranja, 2.5);
    p.drawPolygon(s);
}

void SimboloLeiaMe(QPainter& p, const Caixa& k) {
    // An open book with lines of text and a pair of glasses on it.
    Tinta(p, cor::Papel, 2.5);
    QPolygonF esq, dir;
    esq << k.P(0.5, 0.22) << k.P(0.05, 0.12) << k.P(0.05, 0.82) << k.P(0.5, 0.92);
    dir << k.P(0.5, 0.22) << k.P(0.95, 0.12) << k.P(0.95, 0.82) << k.P(0.5, 0.92);
    p.drawPolygon(esq);
    p.drawPolygon(dir);
    Traco(p, cor::Cinza, 2);
    // The lines drop by 0.05 towards the spine, following the slant of the pages.
    for (int i = 0; i < 4; ++i) {
        const double y = 0.3 + i * 0.12;
        p.drawLine(k.P(0.12, y), k.P(0.42, y + 0.05));
        p.drawLine(k.P(0.58, y + 0.05), k.P(0.88, y));
    }
    Traco(p, cor::Contorno, 3);
    p.drawEllipse(k.R(0.18, 0.0, 0.26, 0.22));
    p.drawEllipse(k.R(0.56, 0.0, 0.26, 0.22));
    p.drawLine(k.P(0.44, 0.1), k.P(0.56, 0.1));
}

void SimboloFechar(QPainter& p, const Caixa& k) {
    Tinta(p, cor::Vermelho, 3);
    p.drawEllipse(k.R(0.05, 0.05, 0.9, 0.9));
    // The pen width is derived from the box, so the cross keeps its proportions when the symbol's
    // size changes.
    p.setPen(QPen(cor::Q(cor::Branco), k.W(0.14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(k.P(0.32, 0.32), k.P(0.68, 0.68));
    p.drawLine(k.P(0.68, 0.32), k.P(0.32, 0.68));
}

}  // namespace

QImage QuadroBotaoInstalador(int tipo, bool realcado) {
    const QSize t = TamanhoBotaoInstalador(tipo);
    QImage img(t, QImage::Format_ARGB32_Premultiplied);
    img.fill(cor::Q(cor::PainelFundo));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Leaves room at the right and bottom for the shadow: on a 222 x 70 button the face runs from
    // (3, 3) to (218, 65) and its shadow ends at (220, 68).
    const QRectF face(3, 3, t.width() - 7, t.height() - 8);
    SoTinta(p, cor::BotaoSombra);
    p.drawRoundedRect(face.translated(2, 3), 14, 14);
    Tinta(p, realcado ? cor::BotaoRealce : cor::BotaoFace, 3);
    p.drawRoundedRect(face, 14, 14);
    // The symbol sits at the left; a row of little marks echoes it at the right, so the whole
    // button reads as one big picture without any word.
    const double lado = face.height() - 12;
    const Caixa k{QRectF(face.left() + 12, face.top() + 6, lado, lado)};
    switch (tipo) {
        case 0:
            SimboloExecutar(p, k);
            break;
        case 1:
            SimboloInstalar(p, k);
            break;
        case 2:
            SimboloLeiaMe(p, k);
            break;
        default:
            SimboloFechar(p, k);
            break;
    }
    const uint32_t marca[] = {cor::Verde, cor::Laranja, cor::Azul, cor::Vermelho};
    for (int i = 0; i < 3; ++i) {
        // Marks stand 40 pixels apart: button 0, with a symbol 50 pixels wide, has them at x 103,
        // 143 and 183.
        const QPointF c(face.left() + lado + 50 + i * 40, face.center().y());
        if (tipo == 0) {
            Estrela(p, c, 13, cor::Amarelo);
        } else {
            Tinta(p, marca[tipo], 2);
            // The circles shrink to the right, with radii 9, 7 and 5.
            p.drawEllipse(c, 9 - i * 2.0, 9 - i * 2.0);
        }
    }
    p.end();
    return img;
}

void DesenhaPainelInstalador(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    SoTinta(p, cor::PainelFundo);
    p.drawRect(QRectF(0, 0, 240, 320));
    // A soft band of light across the panel and a few stars between the buttons.
    SoTinta(p, cor::PainelClaro);
    p.drawRect(QRectF(232, 0, 8, 320));
    // This strip along the top is painted after the one down the right edge, so it covers the
    // corner they share.
    SoTinta(p, cor::PainelEscuro);
    p.drawRect(QRectF(0, 0, 240, 8));
    for (int i = 0; i < 4; ++i)
        Estrela(p, QPointF(60 + i * 40, 91 + (i % 2) * 2), 4, cor::AmareloClaro);
    for (int i = 0; i < 4; ++i) Estrela(p, QPointF(60 + i * 40, 173), 3, cor::Branco);
}

}  // namespace tz::disco
