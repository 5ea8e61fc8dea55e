/*
 * Keeps a palette in two copies, the entries as loaded and the same entries shifted by the
 * brightness. Loading from a stream or an array ends in Substitui, which stores the entries and
 * has AplicaBrilho rebuild the shown copy between the two change events.
 */
#include "TzPAL.h"

#include <algorithm>

namespace tz {

namespace {
uint8_t Ajusta(uint8_t componente, int brilho) {
    // The sum is an int, so it saturates instead of wrapping: 200 + 100 gives 255, 30 - 50 gives
    // 0.
    return static_cast<uint8_t>(std::clamp(componente + brilho, 0, 255));
}
}  // namespace

bool TzPAL::CarregaDeStream(Fluxo& fluxo, int n) {
    if (n < 0 || n > MaxCores) return false;
    uint8_t tabela[MaxCores * 4];
    if (!fluxo.LeTudo(tabela, static_cast<size_t>(n) * 4)) return false;
    EntradaPaleta entradas[MaxCores];
    for (int i = 0; i < n; ++i) {
        entradas[i] = {tabela[4 * i + 2], tabela[4 * i + 1], tabela[4 * i], FlagSemColapso};
    }
    return Substitui(entradas, n);
}

bool TzPAL::DefineCores(const EntradaPaleta* entradas, int n) {
    if (n < 0 || n > MaxCores) return false;
    return Substitui(entradas, n);
}

bool TzPAL::Substitui(const EntradaPaleta* entradas, int n) {
    if (AntesDeMudar) AntesDeMudar(*this);
    temPaleta_ = false;
    numCores_ = 0;
    // A palette of no entries cannot be created: the object stays without one.
    if (n == 0) return false;
    std::copy(entradas, entradas + n, cores_.begin());
    numCores_ = n;
    // Must precede AplicaBrilho, since NumCores() reports 0 without it and no entry would be
    // adjusted.
    temPaleta_ = true;
    AplicaBrilho();
    if (AoMudar) AoMudar(*this);
    return true;
}

void TzPAL::AplicaBrilho() {
    const int k = NumCores();
    for (int i = 0; i < k; ++i) {
        // Starting from the loaded entries keeps successive brightness changes from accumulating.
        const EntradaPaleta& c = cores_[i];
        mostrada_[i] = {Ajusta(c.Vermelho, brilho_), Ajusta(c.Verde, brilho_),
                        Ajusta(c.Azul, brilho_), c.Flags};
    }
}

void TzPAL::DefineBrilho(int16_t valor) {
    brilho_ = valor;
    if (AntesDeMudar) AntesDeMudar(*this);
    AplicaBrilho();
    if (AoMudar) AoMudar(*this);
}

}  // namespace tz
