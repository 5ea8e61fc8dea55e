#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/sound/DriverMidia.h"
#include "platform/sound/FilaAvisos.h"

namespace tz::teste {

// A sequencer that plays until the test ends the play (ChegaAoFim) or it is stopped, posting
// the end through the notices as the real drivers do. `abre` answers Abre: 0 or an error of
// erros_midia.
class SequenciadorFalso : public DriverMidia {
  public:
    SequenciadorFalso(FilaAvisos& avisos, int64_t comprimento,
                      std::function<int(const std::string&)> abre)
        : avisos_(avisos), comprimento_(comprimento), abre_(std::move(abre)) {}
    int Abre(const std::string& arquivo) override { return abre_(arquivo); }
    void Fecha() override { aoTerminar_ = nullptr; }
    int Toca(std::function<void()> aoTerminar) override {
        if (ErroToca != 0) return ErroToca;
        aoTerminar_ = std::move(aoTerminar);
        tocando_ = true;
        ++Plays;
        return 0;
    }
    int Pausa() override { return Para(); }
    int Para() override {
        aoTerminar_ = nullptr;
        tocando_ = false;
        return 0;
    }
    int Posiciona(int64_t p) override {
        posicao_ = p;
        return 0;
    }
    int Passo(int64_t) override { return erros_midia::FuncaoNaoSuportada; }
    int64_t Posicao() const override { return posicao_; }
    int64_t Comprimento() const override { return comprimento_; }
    bool Tocando() const override { return tocando_; }

    void ChegaAoFim() {
        tocando_ = false;
        posicao_ = comprimento_;
        if (aoTerminar_) avisos_.Posta(std::exchange(aoTerminar_, nullptr));
    }
    int Plays = 0;
    // What Toca answers from now on: 0, or an error of erros_midia.
    int ErroToca = 0;

  private:
    FilaAvisos& avisos_;
    int64_t comprimento_;
    std::function<int(const std::string&)> abre_;
    std::function<void()> aoTerminar_;
    bool tocando_ = false;
    int64_t posicao_ = 0;
};

// Makes a SequenciadorFalso for the sequencer and nothing for the other devices; `ultimo` is
// the last one made.
struct ProvedorSequenciadorFalso : ProvedorDriversMidia {
    ProvedorSequenciadorFalso(FilaAvisos& a, int64_t c, std::function<int(const std::string&)> f)
        : avisos(a), comprimento(c), abre(std::move(f)) {}
    std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes tipo) override {
        if (tipo != TMPDeviceTypes::dtSequencer) return nullptr;
        auto d = std::make_unique<SequenciadorFalso>(avisos, comprimento, abre);
        ultimo = d.get();
        return d;
    }
    FilaAvisos& avisos;
    int64_t comprimento;
    std::function<int(const std::string&)> abre;
    SequenciadorFalso* ultimo = nullptr;
};

}  // namespace tz::teste
