/*
 * Measures a string and draws it into a one-byte-per-pixel mask, taking the size from the same
 * font metrics in both cases so that the mask matches the measured box.
 */
#include "ServicoTextoQt.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstring>

#include "FonteQt.h"

namespace tz {

TamanhoHost ServicoTextoQt::Mede(const std::string& texto, const TFont& fonte) const {
    const QFontMetrics fm(FonteQt(fonte));
    return {fm.horizontalAdvance(QString::fromStdString(texto)), fm.height()};
}

MascaraTexto ServicoTextoQt::Desenha(const std::string& texto, const TFont& fonte) const {
    const QFont f = FonteQt(fonte);
    const QFontMetrics fm(f);
    const QString s = QString::fromStdString(texto);
    MascaraTexto m;
    m.Largura = fm.horizontalAdvance(s);
    m.Altura = fm.height();
    m.Cobertura.assign(static_cast<size_t>(m.Largura) * static_cast<size_t>(m.Altura), 0);
    if (m.Largura <= 0 || m.Altura <= 0) return m;

    QImage img(m.Largura, m.Altura, QImage::Format_Grayscale8);
    img.fill(0);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255));
        // drawText takes the baseline, not the top; the ascent puts the top of the line at row 0.
        p.drawText(0, fm.ascent(), s);
    }
    // QImage pads its rows to 4 bytes while the mask is packed: a width of 5 takes 8 bytes there
    // and 5 here.
    for (int y = 0; y < m.Altura; ++y)
        std::memcpy(m.Cobertura.data() + static_cast<size_t>(y) * m.Largura, img.constScanLine(y),
                    static_cast<size_t>(m.Largura));
    return m;
}

}  // namespace tz
