/*
 * Converts text between bytes and UTF-16 through one table for 0x80 to 0x9F, read by index when
 * decoding and searched when encoding, so both directions stay in step.
 */
#include "tools/formatos/Windows1252.h"

#include <array>
#include <cstdint>

namespace tz::formatos {

namespace {

// The characters of the bytes 0x80 to 0x9F; every other byte is the character of its value.
constexpr std::array<char16_t, 32> Faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString DeWindows1252(const std::string& bytes) {
    QString texto;
    texto.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        // Where char is signed, 0x80 would be negative and miss the table.
        const auto b = static_cast<uint8_t>(c);
        texto.append(QChar(b >= 0x80 && b < 0xA0 ? Faixa80[b - 0x80] : char16_t{b}));
    }
    return texto;
}

// The caller's bytes change only on success. U+20AC is found at index 0 and gives 0x80; U+0080 is
// not in the table and gives false.
bool ParaWindows1252(const QString& texto, std::string& bytes) {
    std::string saida;
    for (QChar q : texto) {
        const char16_t c = q.unicode();
        int b = -1;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = c;
        } else {
            for (size_t i = 0; i < Faixa80.size() && b < 0; ++i)
                if (Faixa80[i] == c) b = static_cast<int>(0x80 + i);
        }
        if (b < 0) return false;
        saida += static_cast<char>(b);
    }
    bytes = std::move(saida);
    return true;
}

}  // namespace tz::formatos
