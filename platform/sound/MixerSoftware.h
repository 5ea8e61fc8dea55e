#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound/Mixer.h"
#include "platform/sound/SaidaAudio.h"

namespace tz {

// Our software mixer. Scales: every volume 0..100 (0 is silence, each position 0.4 dB, so
// equal slider steps sound like equal steps and 100 is the sound as recorded); balance 0..32,
// 16 in the middle, 0 only the left channel, 32 only the right one.
//
// The output calls Mistura on its audio thread; everything else is called from the program's
// thread. Sources that end are handed back through ColheTerminadas, never on the audio thread.
class MixerSoftware : public Mixer {
  public:
    static constexpr int VolumeMaximo = 100;
    static constexpr int BalancoMaximo = 32;
    static constexpr int BalancoCentro = BalancoMaximo / 2;
    static constexpr int VolumeInicialMestre = 80;
    static constexpr double DecibeisPorPosicao = 0.4;

    explicit MixerSoftware(int taxa = 44100);

    int Volume(LinhaMixer linha) const override;
    void DefineVolume(LinhaMixer linha, int posicao) override;
    bool Mudo(LinhaMixer linha) const override;
    void DefineMudo(LinhaMixer linha, bool mudo) override;
    int Balanco() const override { return balanco_.load(); }
    void DefineBalanco(int posicao) override;
    NivelSinal LeNivel() override;
    float GanhoCaptura() const override;
    std::vector<std::string> Dispositivos() const override;
    int Dispositivo() const override;
    bool SelecionaDispositivo(int indice) override;
    int TaxaAmostragem() const override { return taxa_; }
    void Conecta(LinhaMixer linha, std::shared_ptr<FonteSom> fonte) override;
    void Desconecta(const FonteSom* fonte) override;

    // The factor a volume position gives: 0 at 0, 1 at the maximum.
    static float Ganho(int posicao);

    // Audio thread: `quadros` frames of 16-bit stereo, interleaved. With no source connected
    // it only writes silence.
    void Mistura(int16_t* saida, size_t quadros);
    // Audio thread, before Mistura: sleeps while no source is connected, until Conecta brings
    // one or the wait is released; true when it slept. An output that calls it does not wake
    // every period to mix silence while nothing plays, which is most of the time.
    bool EsperaFonte();
    // While released, EsperaFonte returns at once: an output releases it before it stops the
    // thread that waits there.
    void LiberaEspera(bool liberada);

    // Calls AoTerminar of the sources that ended and lets them go.
    void ColheTerminadas();
    // Waits until a source ended or Acorda was called (at most `limite`).
    void EsperaTerminadas();
    void EsperaTerminadas(std::chrono::milliseconds limite);
    void Acorda();

    void DefineSaida(SaidaAudio* saida) { saida_ = saida; }
    size_t NumFontes() const;

  private:
    static constexpr size_t Bloco = 512;
    void MisturaBloco(int16_t* saida, size_t quadros);

    const int taxa_;
    std::array<std::atomic<int>, 4> volume_;
    std::array<std::atomic<bool>, 4> mudo_;
    std::atomic<int> balanco_{BalancoCentro};
    std::atomic<int> picoEsquerdo_{0}, picoDireito_{0};
    SaidaAudio* saida_ = nullptr;

    struct Ligacao {
        LinhaMixer Linha;
        std::shared_ptr<FonteSom> Fonte;
    };
    mutable std::mutex trava_;
    std::condition_variable terminou_;
    bool acordar_ = false;
    std::condition_variable haFonte_;
    bool esperaLiberada_ = false;
    std::vector<Ligacao> fontes_;
    std::vector<std::shared_ptr<FonteSom>> terminadas_;
    // Work space of the audio thread: one source's block and the three heard lines.
    std::vector<float> fonte_, falantes_, cd_, wave_;
};

}  // namespace tz
