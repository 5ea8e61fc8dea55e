/*
 * Draws a two-channel level meter. Mostra reduces the peaks to whole percentages and asks for a
 * repaint only when one of them changed; paintEvent then lights each bar from the bottom up to its
 * stored percentage.
 */
#include "title/shell/MedidorNivel.h"

#include <QPainter>
#include <algorithm>

namespace tz {

namespace {
// The division truncates: 16384 gives 50, and a peak below 328 gives 0.
int Percentual(int pico) {
    return std::clamp(pico, 0, 32767) * 100 / 32767;
}
}  // namespace

MedidorNivel::MedidorNivel(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor MedidorNivel::CorDoNivel(int percentual) {
    if (percentual >= InicioAmarelo) return QColor(255, 255, 0);
    if (percentual >= InicioLima) return QColor(0, 255, 0);
    return QColor(0, 128, 0);
}

void MedidorNivel::Mostra(int esquerdo, int direito) {
    const int e = Percentual(esquerdo), d = Percentual(direito);
    if (e == esquerdo_ && d == direito_) return;
    esquerdo_ = e;
    direito_ = d;
    update();
}

void MedidorNivel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const int largura = (width() - 3) / 2;
    const double altura = double(height() - 2) / Segmentos;
    for (int canal = 0; canal < 2; ++canal) {
        const int nivel = canal == 0 ? esquerdo_ : direito_;
        const int x = 1 + canal * (largura + 1);
        for (int s = 0; s < Segmentos; ++s) {
            const int percentual = s * 100 / Segmentos;
            // Each segment stands for 5 %: level 47 lights those from 0 to 45, ten in all, level 1
            // lights the first and level 0 none.
            if (percentual >= nivel && !(s == 0 && nivel > 0)) break;
            const int y0 = height() - 1 - int((s + 1) * altura);
            const int y1 = height() - 1 - int(s * altura);
            // Leaves a dark line between segments, yet keeps each at least one pixel high in a
            // small widget.
            p.fillRect(x, y0 + 1, largura, std::max(1, y1 - y0 - 1), CorDoNivel(percentual));
        }
    }
}

}  // namespace tz
