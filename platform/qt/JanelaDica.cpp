/*
 * Paints the hint once into an image at stage size, then stretches that image over the widget at
 * each repaint, so text and border grow together. Mede and Mostra use the same font, which keeps
 * measured and drawn widths equal.
 */
#include "JanelaDica.h"

#include <QFontMetrics>
#include <QPainter>

#include "FonteQt.h"

namespace tz {

JanelaDica::JanelaDica(QWidget* dono)
    : QWidget(dono, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

TFont JanelaDica::Fonte() {
    return TFont{};
}

TamanhoHost JanelaDica::Mede(const std::string& texto) {
    const QFontMetrics fm(FonteQt(Fonte()));
    return {fm.horizontalAdvance(QString::fromStdString(texto)), fm.height()};
}

void JanelaDica::Mostra(const std::string& texto, TamanhoHost tamanho, const QRect& area) {
    texto_ = QString::fromStdString(texto);
    imagem_ =
        QImage(std::max(1, tamanho.Largura), std::max(1, tamanho.Altura), QImage::Format_RGB32);
    imagem_.fill(QColor(255, 255, 225));
    {
        QPainter p(&imagem_);
        p.setPen(Qt::black);
        // A one-pixel pen covers one more than the size given: 49 for a 50-wide image fills
        // columns 0 to 49.
        p.drawRect(0, 0, imagem_.width() - 1, imagem_.height() - 1);
        const QFont f = FonteQt(Fonte());
        p.setFont(f);
        // The y is the baseline, hence the ascent.
        p.drawText(3, 1 + QFontMetrics(f).ascent(), texto_);
    }
    setGeometry(area);
    show();
    raise();
    update();
}

void JanelaDica::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(rect(), imagem_);
}

}  // namespace tz
