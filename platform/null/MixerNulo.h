#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/sound/Mixer.h"

namespace tz {

// A mixer for tests of what drives it: the positions, clamped on the same scales as the real
// mixer (volumes 0..100, balance 0..32), a fixed device list, and the sources connected.
class MixerNulo : public Mixer {
  public:
    static constexpr int VolumeMaximo = 100;
    static constexpr int BalancoMaximo = 32;

    MixerNulo();

    int Volume(LinhaMixer linha) const override;
    void DefineVolume(LinhaMixer linha, int posicao) override;
    bool Mudo(LinhaMixer linha) const override;
    void DefineMudo(LinhaMixer linha, bool mudo) override;
    int Balanco() const override { return balanco_; }
    void DefineBalanco(int posicao) override;
    NivelSinal LeNivel() override;
    float GanhoCaptura() const override;
    std::vector<std::string> Dispositivos() const override { return NomesDispositivos; }
    int Dispositivo() const override { return dispositivo_; }
    bool SelecionaDispositivo(int indice) override;
    int TaxaAmostragem() const override { return 44100; }
    void Conecta(LinhaMixer linha, std::shared_ptr<FonteSom> fonte) override;
    void Desconecta(const FonteSom* fonte) override;

    std::vector<std::string> NomesDispositivos{"Dispositivo padrão", "Placa de teste"};
    // What the next LeNivel reports.
    NivelSinal ProximoNivel;
    std::vector<std::pair<LinhaMixer, std::shared_ptr<FonteSom>>> Fontes;

  private:
    std::array<int, 4> volume_{80, 100, 100, 100};
    std::array<bool, 4> mudo_{};
    int balanco_ = BalancoMaximo / 2;
    int dispositivo_ = 0;
};

}  // namespace tz
