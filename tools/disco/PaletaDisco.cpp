/*
 * Builds three fixed palettes, each on its first use, and hands out one shared, read-only copy of
 * each; the private constructor lays out the entries, and Cor reads one back as a Qt colour.
 */
#include "tools/disco/PaletaDisco.h"

#include "tools/disco/CoresArte.h"
#include "tools/disco/CoresJogo.h"

namespace tz::disco {

namespace {

EntradaPaleta Entrada(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb), 0};
}

}  // namespace

PaletaDisco::PaletaDisco(const std::array<uint32_t, 39>& proprias) {
    int i = 0;
    // The index comes to 36r + 6g + b: r=1, g=2, b=3 fills entry 51 with (51, 102, 153).
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                cores_[i++] = {static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                               static_cast<uint8_t>(b * 51), 0};
    // The 39 colours land on 216..254, which leaves exactly the last entry for the key.
    for (uint32_t rgb : proprias) cores_[i++] = Entrada(rgb);
    cores_[IndiceChave] = {255, 0, 255, 0};
}

const PaletaDisco& PaletaDisco::Titulo() {
    static const PaletaDisco paleta(cor::TabelaTitulo);
    return paleta;
}

const PaletaDisco& PaletaDisco::Instalador() {
    static const PaletaDisco paleta(cor::TabelaInstalador);
    return paleta;
}

const PaletaDisco& PaletaDisco::Jogo() {
    static const PaletaDisco paleta(corjogo::TabelaJogo);
    return paleta;
}

QColor PaletaDisco::Cor(uint8_t indice) const {
    const EntradaPaleta& e = cores_[indice];
    return QColor(e.Vermelho, e.Verde, e.Azul);
}

}  // namespace tz::disco
