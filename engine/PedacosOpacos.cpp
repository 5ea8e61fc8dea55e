#include "PedacosOpacos.h"

#include <cstring>

namespace tz {

bool PedacosOpacos::Monta(const uint8_t* bits, size_t linha, int32_t w, int32_t h) {
    constexpr int32_t P = Largura;
    Destinos.clear();
    InicioLinha.clear();
    Pixels.clear();
    if (w < P || h <= 0) return false;
    // Every place in the destination must fit in 32 bits.
    if ((static_cast<uint64_t>(h) - 1) * LinhaDestino + static_cast<uint64_t>(w) > UINT32_MAX)
        return false;
    const int32_t inteiros = w / P;
    const bool cauda = inteiros * P < w;
    const size_t todos = static_cast<size_t>(inteiros + (cauda ? 1 : 0)) * static_cast<size_t>(h);
    const size_t maximo = todos * 3 / 4;
    // Whether any pixel of [x, x + n) is off the key; written so that it vectorises.
    auto temOpaco = [chave = Chave](const uint8_t* s, int32_t n) {
        uint8_t diferenca = 0;
        for (int32_t i = 0; i < n; ++i) diferenca |= static_cast<uint8_t>(s[i] ^ chave);
        return diferenca != 0;
    };
    Destinos.reserve(maximo);
    InicioLinha.reserve(static_cast<size_t>(h) + 1);
    for (int32_t y = 0; y < h; ++y) {
        InicioLinha.push_back(static_cast<uint32_t>(Destinos.size()));
        const uint8_t* s = bits + static_cast<size_t>(y) * linha;
        const uint32_t inicio = static_cast<uint32_t>(y) * LinhaDestino;
        for (int32_t k = 0; k < inteiros; ++k)
            if (temOpaco(s + k * P, P)) Destinos.push_back(inicio + static_cast<uint32_t>(k * P));
        // The tail piece: only its own pixels decide, those before it are the last whole
        // piece's.
        if (cauda && temOpaco(s + inteiros * P, w - inteiros * P))
            Destinos.push_back(inicio + static_cast<uint32_t>(w - P));
        if (Destinos.size() > maximo) {
            Destinos = {};
            InicioLinha = {};
            return false;
        }
    }
    InicioLinha.push_back(static_cast<uint32_t>(Destinos.size()));
    Destinos.shrink_to_fit();
    Pixels.resize(Destinos.size() * P);
    uint8_t* p = Pixels.data();
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* s = bits + static_cast<size_t>(y) * linha;
        const uint32_t inicio = static_cast<uint32_t>(y) * LinhaDestino;
        for (uint32_t i = InicioLinha[y]; i < InicioLinha[y + 1]; ++i, p += P)
            std::memcpy(p, s + (Destinos[i] - inicio), P);
    }
    return true;
}

}  // namespace tz
