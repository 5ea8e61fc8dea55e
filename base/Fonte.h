#pragma once

#include <cstdint>
#include <string>

namespace tz {

// A colour as the platform's controls take it: 0x00BBGGRR.
using TColor = uint32_t;
constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
    return r | (uint32_t{g} << 8) | (uint32_t{b} << 16);
}
constexpr uint8_t Vermelho(TColor c) {
    return c & 0xFF;
}
constexpr uint8_t Verde(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr uint8_t Azul(TColor c) {
    return (c >> 16) & 0xFF;
}
namespace cores {
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
}  // namespace cores

// Font styles, as a bit set.
namespace estilos {
constexpr uint32_t fsBold = 1u << 0;
constexpr uint32_t fsItalic = 1u << 1;
constexpr uint32_t fsUnderline = 1u << 2;
constexpr uint32_t fsStrikeOut = 1u << 3;
}  // namespace estilos

// A font as the programs describe it: a face name of the original platform ("ms sans serif",
// "Arial", "System"), which the text service maps onto an installed font, a size and a
// colour. Height is in pixels: negative is the character height (what a point size gives at
// 96 pixels an inch), positive the whole cell.
struct TFont {
    std::string Name = "ms sans serif";
    int32_t Height = -11;  // 8 points
    uint32_t Style = 0;
    TColor Color = cores::clBlack;

    int32_t Size() const { return (-Height * 72 + 48) / 96; }
    void DefineSize(int32_t pontos) { Height = -((pontos * 96 + 36) / 72); }
    friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace tz
