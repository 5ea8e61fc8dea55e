#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sound/DriverMidia.h"
#include "platform/sound/FilaAvisos.h"
#include "platform/sound/LeitorMidi.h"
#include "platform/sound/Mixer.h"

namespace tz {

// The sequencer device: a MIDI file rendered by FluidSynth into the mixer's speakers line.
// Positions and lengths in milliseconds, by the file's tempo. Without a soundfont the music
// plays silent, with its timing and its notifications intact.
class DriverSequenciador : public DriverMidia {
  public:
    // `soundfont` is the user's setting; empty means the distribution's usual ones.
    DriverSequenciador(Mixer& mixer, FilaAvisos& avisos, const std::string& soundfont = {},
                       const std::vector<std::string>& usuais = SoundfontsUsuais());
    ~DriverSequenciador() override;

    // The soundfont to use: the setting when it is a soundfont file, else the first of the
    // usual ones that is; empty when there is none.
    static std::string EscolheSoundfont(
        const std::string& ajuste, const std::vector<std::string>& usuais = SoundfontsUsuais());
    static const std::vector<std::string>& SoundfontsUsuais();
    bool TemSoundfont() const;

    int Abre(const std::string& arquivo) override;
    void Fecha() override;
    int Toca(std::function<void()> aoTerminar) override;
    int Pausa() override { return Para(); }
    int Para() override;
    int Posiciona(int64_t posicao) override;
    int Passo(int64_t) override { return erros_midia::FuncaoNaoSuportada; }
    int64_t Posicao() const override;
    int64_t Comprimento() const override;
    bool Tocando() const override;

    struct Estado;  // shared with the source on the audio thread

  private:
    Mixer& mixer_;
    FilaAvisos& avisos_;
    std::shared_ptr<Estado> estado_;
};

}  // namespace tz
