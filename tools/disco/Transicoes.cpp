/*
 * Builds the frames of a zoom from a whole 640 x 480 view into one object. The rectangle to end on
 * is worked out first, and each frame shows a rectangle interpolated between the full view and
 * that one. The room is redrawn for every frame and quantized with one memory shared by the whole
 * run.
 */
#include "tools/disco/Transicoes.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "tools/disco/VistasQuarto.h"

namespace tz::disco {

QRectF AlvoDaTransicao(const QRectF& objeto) {
    // A 100 x 100 object grows to 130 x 130 and then to 173.3 x 130, equally on both sides; the
    // clamps below only move it, so the 4:3 shape survives.
    QRectF r = objeto.adjusted(-objeto.width() * 0.15, -objeto.height() * 0.15,
                               objeto.width() * 0.15, objeto.height() * 0.15);
    if (r.width() * 3 < r.height() * 4) {
        const double w = r.height() * 4 / 3;
        r.adjust(-(w - r.width()) / 2, 0, (w - r.width()) / 2, 0);
    } else {
        const double h = r.width() * 3 / 4;
        r.adjust(0, -(h - r.height()) / 2, 0, (h - r.height()) / 2);
    }
    r.moveLeft(std::clamp(r.left(), 0.0, 640.0 - r.width()));
    r.moveTop(std::clamp(r.top(), 0.0, 480.0 - r.height()));
    return r;
}

std::vector<TzBMP> QuadrosDaTransicao(int vista, const QRectF& objeto, const Quantizador& q) {
    const QRectF inteira(0, 0, 640, 480);
    const QRectF alvo = AlvoDaTransicao(objeto);
    std::vector<TzBMP> quadros;
    quadros.reserve(QuadrosTransicao);
    QImage img(640, 480, QImage::Format_ARGB32_Premultiplied);
    Quantizador::Memoria memoria;
    for (int i = 0; i < QuadrosTransicao; ++i) {
        // Eased so the zoom starts and lands gently.
        const double t = static_cast<double>(i) / (QuadrosTransicao - 1);
        // Frame 0 has s = 0, the whole view, and the last has s = 1, exactly the target; frame 3
        // of 14 has t = 0.23 and s = 0.135.
        const double s = t * t * (3 - 2 * t);
        const QRectF visto(inteira.left() + (alvo.left() - inteira.left()) * s,
                           inteira.top() + (alvo.top() - inteira.top()) * s,
                           inteira.width() + (alvo.width() - inteira.width()) * s,
                           inteira.height() + (alvo.height() - inteira.height()) * s);
        img.fill(Qt::black);
        QPainter p(&img);
        // Both end rectangles are 4:3, so the two scales agree and nothing is stretched.
        p.scale(640.0 / visto.width(), 480.0 / visto.height());
        p.translate(-visto.left(), -visto.top());
        DesenhaVista(p, vista);
        p.end();
        quadros.push_back(q.Quantiza(img, memoria));
    }
    return quadros;
}

}  // namespace tz::disco
