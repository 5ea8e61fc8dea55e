#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "Fluxo.h"

namespace tz {

// One palette entry in palette-entry order.
struct EntradaPaleta {
    uint8_t Vermelho = 0;
    uint8_t Verde = 0;
    uint8_t Azul = 0;
    uint8_t Flags = 0;
    friend bool operator==(const EntradaPaleta&, const EntradaPaleta&) = default;
};

// The 256-colour logical palette with a brightness offset. `Cores` keeps the entries as
// loaded; the shown palette (what the platform would hold) is `Cores` adjusted by `Brilho`.
class TzPAL {
  public:
    static constexpr int MaxCores = 256;
    static constexpr uint8_t FlagSemColapso = 4;  // the platform's no-collapse flag
    using Evento = std::function<void(TzPAL& remetente)>;

    TzPAL() = default;
    TzPAL(const TzPAL&) = delete;
    TzPAL& operator=(const TzPAL&) = delete;

    // Entries of the shown palette; 0 when there is none.
    int NumCores() const { return temPaleta_ ? numCores_ : 0; }
    bool TemPaleta() const { return temPaleta_; }

    // Reads N entries (1..256) of a bitmap-file colour table (blue, green, red, reserved).
    // A short table, or N outside 1..256, gives false with nothing changed and no event.
    bool CarregaDeStream(Fluxo& fluxo, int n);
    // Makes N entries (1..256) given in palette-entry order the palette, flags unchanged.
    // N above 256 is refused with nothing changed; N = 0 leaves no palette (false).
    bool DefineCores(const EntradaPaleta* entradas, int n);

    void AplicaBrilho();
    void DefineBrilho(int16_t valor);
    int16_t Brilho() const { return brilho_; }

    // The entries as loaded, without brightness.
    const std::array<EntradaPaleta, MaxCores>& Cores() const { return cores_; }
    // The shown palette: Cores adjusted by Brilho; NumCores() entries are meaningful.
    const std::array<EntradaPaleta, MaxCores>& Mostrada() const { return mostrada_; }

    Evento AntesDeMudar;
    Evento AoMudar;

  private:
    bool Substitui(const EntradaPaleta* entradas, int n);

    bool temPaleta_ = false;
    int numCores_ = 0;
    int16_t brilho_ = 0;
    std::array<EntradaPaleta, MaxCores> cores_{};
    std::array<EntradaPaleta, MaxCores> mostrada_{};
};

}  // namespace tz
