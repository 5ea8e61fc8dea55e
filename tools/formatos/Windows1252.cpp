/*
 * Decodes bytes through the rich-text reader's table and encodes by searching that same table for
 * 0x80 to 0x9F, the other values passing unchanged.
 */
#include "tools/formatos/Windows1252.h"

#include <cstdint>

#include "title/rtf/LeitorRtf.h"

namespace tz::formatos {

QString DeWindows1252(const std::string& bytes) {
    QString texto;
    texto.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        texto.append(QChar(rtf::CaractereWindows1252(b)));
    }
    return texto;
}

bool ParaWindows1252(const QString& texto, std::string& bytes) {
    std::string saida;
    for (QChar q : texto) {
        const char16_t c = q.unicode();
        int b = -1;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = c;
        } else {
            // The euro sign, U+20AC, matches at i = 0x80, for instance.
            for (int i = 0x80; i < 0xA0 && b < 0; ++i)
                if (rtf::CaractereWindows1252(static_cast<uint8_t>(i)) == c) b = i;
        }
        if (b < 0) return false;
        saida += static_cast<char>(b);
    }
    // Assigned only once each character has found its byte, so a failure leaves the caller's
    // string untouched.
    bytes = std::move(saida);
    return true;
}

}  // namespace tz::formatos
