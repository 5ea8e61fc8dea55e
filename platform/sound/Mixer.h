#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/FonteSom.h"

namespace tz {

// The lines of the volume window. Speakers carry the master volume and the balance; the film's
// sound and the memory sounds go to the wave line, the music to the speakers only; the
// microphone line is the capture gain and is never heard.
enum class LinhaMixer { AltoFalantes, CD, Wave, Microfone };

// Peak of the wave line since the last reading, per channel, on the 16-bit scale (0..32767).
struct NivelSinal {
    int32_t Esquerdo = 0;
    int32_t Direito = 0;
};

// The program's own mixer: it changes only this program's sound, never the system's volume.
// Positions are integers on the mixer's own scales; a position set out of range is clamped,
// and reading it back gives the accepted value (callers find the ends that way).
class Mixer {
  public:
    virtual ~Mixer() = default;

    virtual int Volume(LinhaMixer linha) const = 0;
    virtual void DefineVolume(LinhaMixer linha, int posicao) = 0;
    virtual bool Mudo(LinhaMixer linha) const = 0;
    virtual void DefineMudo(LinhaMixer linha, bool mudo) = 0;
    // Balance of the speakers: the lowest position hears only the left channel, the highest
    // only the right one.
    virtual int Balanco() const = 0;
    virtual void DefineBalanco(int posicao) = 0;

    // The level meter of the wave line; reading it starts a new measure.
    virtual NivelSinal LeNivel() = 0;

    // The microphone's volume and mute as a factor for captured samples (0 when muted).
    virtual float GanhoCaptura() const = 0;

    // Output devices by name; the first is the system's default. Selecting one that does not
    // open leaves the program silent and returns false.
    virtual std::vector<std::string> Dispositivos() const = 0;
    virtual int Dispositivo() const = 0;
    virtual bool SelecionaDispositivo(int indice) = 0;

    virtual int TaxaAmostragem() const = 0;
    // Sources start playing at the next period of the output; the mixer holds them until they
    // end or are disconnected.
    virtual void Conecta(LinhaMixer linha, std::shared_ptr<FonteSom> fonte) = 0;
    virtual void Desconecta(const FonteSom* fonte) = 0;
};

}  // namespace tz
