#include "FonteQt.h"

#include <QString>

namespace tz {

QFont FonteQt(const TFont& fonte) {
    const QString nome = QString::fromStdString(fonte.Name).trimmed().toLower();
    QFont f(nome == QLatin1String("arial") ? QStringLiteral("Liberation Sans")
                                           : QStringLiteral("DejaVu Sans"));
    // A positive height is the whole cell, a negative one the character height; Qt's pixel
    // size is the latter, about four fifths of a cell.
    const int pixels = fonte.Height < 0 ? -fonte.Height : (fonte.Height * 4 + 2) / 5;
    f.setPixelSize(pixels > 0 ? pixels : 1);
    f.setBold(fonte.Style & estilos::fsBold);
    f.setItalic(fonte.Style & estilos::fsItalic);
    f.setUnderline(fonte.Style & estilos::fsUnderline);
    f.setStrikeOut(fonte.Style & estilos::fsStrikeOut);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    return f;
}

}  // namespace tz
