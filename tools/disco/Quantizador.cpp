#include "tools/disco/Quantizador.h"

#include <vector>

namespace tz::disco {

Quantizador::Quantizador(const std::array<EntradaPaleta, 256>& cores, int indiceChave)
    : cores_(cores), chave_(indiceChave) {
    for (size_t i = 0; i < 256; ++i) {
        r_[i] = cores[i].Vermelho;
        g_[i] = cores[i].Verde;
        b_[i] = cores[i].Azul;
    }
}

uint8_t Quantizador::MaisProxima(uint32_t rgb) const {
    const int r = static_cast<int>((rgb >> 16) & 0xFF);
    const int g = static_cast<int>((rgb >> 8) & 0xFF);
    const int b = static_cast<int>(rgb & 0xFF);
    const int32_t* rr = r_.data();
    const int32_t* gg = g_.data();
    const int32_t* bb = b_.data();
    int melhor = 0;
    int64_t menor = INT64_MAX;
    for (int i = 0; i < 256; ++i) {
        if (i == chave_) continue;
        // Weighted as the eye weighs the channels, so greens stay smooth.
        const int dr = r - rr[i], dg = g - gg[i], db = b - bb[i];
        const int64_t d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < menor) {
            menor = d;
            melhor = i;
        }
    }
    return static_cast<uint8_t>(melhor);
}

TzBMP Quantizador::Quantiza(const QImage& imagem) const {
    Memoria memoria;
    return Quantiza(imagem, memoria);
}

TzBMP Quantizador::Quantiza(const QImage& imagem, Memoria& memoria) const {
    const QImage argb = imagem.convertToFormat(QImage::Format_ARGB32);
    TzBMP saida(argb.width(), argb.height());
    saida.Preenche(0);
    // Drawn art repeats few colours in long runs: the pixel before answers most pixels, a small
    // direct-mapped table most of the rest, and only new colours are searched.
    Memoria::Visto* vistos = memoria.vistos_.data();
    // Opaque white is 0xFFFFFFFF too: the first pixel is always looked up.
    uint32_t anterior = 0xFFFFFFFFu;
    uint8_t indiceAnterior = MaisProxima(0xFFFFFF);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* linha = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
        uint8_t* destino = saida.Bits() + static_cast<size_t>(y) * saida.BytesPorLinha();
        for (int x = 0; x < argb.width(); ++x) {
            const uint32_t p = linha[x];
            if (p != anterior) {
                anterior = p;
                if ((p >> 24) < 128 && chave_ >= 0) {
                    indiceAnterior = static_cast<uint8_t>(chave_);
                } else {
                    const uint32_t rgb = p & 0xFFFFFF;
                    Memoria::Visto& v = vistos[(rgb ^ (rgb >> 8) * 40503u) & 0xFFFF];
                    if (v.Rgb != rgb) v = {rgb, MaisProxima(rgb)};
                    indiceAnterior = v.Indice;
                }
            }
            destino[x] = indiceAnterior;
        }
    }
    return saida;
}

}  // namespace tz::disco
