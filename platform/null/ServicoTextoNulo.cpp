/*
 * Measures and draws text as equal cells sized from the font's height and bold style alone, with
 * Desenha taking its size from Mede so the two agree.
 */
#include "ServicoTextoNulo.h"

#include <cstdlib>
#include <vector>

namespace tz {

namespace {

int32_t PixelsEm(const TFont& f) {
    // A negative Height is the pixel size itself; a positive one is scaled by 4/5 and rounded: -11
    // gives 11, and 14 gives 58 / 5 = 11.
    return f.Height < 0 ? -f.Height : (f.Height * 4 + 2) / 5;
}

// The code points' first bytes: a blank or not, one entry a character.
std::vector<bool> Caracteres(const std::string& texto) {
    std::vector<bool> blanco;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80) blanco.push_back(c == ' ');
    return blanco;
}

}  // namespace

int32_t ServicoTextoNulo::LarguraCaractere(const TFont& fonte) {
    // For 11 pixels this is 6 + 1 = 7, or 8 in bold.
    return (PixelsEm(fonte) + 1) / 2 + 1 + ((fonte.Style & estilos::fsBold) ? 1 : 0);
}

int32_t ServicoTextoNulo::Altura(const TFont& fonte) {
    return PixelsEm(fonte) + 2;
}

TamanhoHost ServicoTextoNulo::Mede(const std::string& texto, const TFont& fonte) const {
    return {static_cast<int32_t>(Caracteres(texto).size()) * LarguraCaractere(fonte),
            Altura(fonte)};
}

MascaraTexto ServicoTextoNulo::Desenha(const std::string& texto, const TFont& fonte) const {
    const TamanhoHost t = Mede(texto, fonte);
    // Starts all clear, so blanks need no drawing; empty text gives width 0 and no bytes.
    MascaraTexto m{t.Largura, t.Altura,
                   std::vector<uint8_t>(static_cast<size_t>(t.Largura) * t.Altura, 0)};
    const int32_t lc = LarguraCaractere(fonte);
    const std::vector<bool> blanco = Caracteres(texto);
    for (size_t i = 0; i < blanco.size(); ++i) {
        if (blanco[i]) continue;
        // With lc 7, the second character fills columns 7 to 12.
        for (int32_t y = 1; y < t.Altura - 1; ++y)
            for (int32_t x = 0; x < lc - 1; ++x)
                m.Cobertura[static_cast<size_t>(y) * t.Largura + i * lc + x] = 255;
    }
    return m;
}

}  // namespace tz
