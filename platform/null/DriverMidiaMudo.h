#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/sound/DriverMidia.h"

namespace tz {

// A media device that opens every file and plays nothing: the stand-in where a program needs
// a device but what it would play does not matter. `comprimento`: the length it reports.
class DriverMidiaMudo : public DriverMidia {
  public:
    explicit DriverMidiaMudo(int64_t comprimento = 1) : comprimento_(comprimento) {}
    int Abre(const std::string&) override { return 0; }
    void Fecha() override {}
    int Toca(std::function<void()>) override { return 0; }
    int Pausa() override { return 0; }
    int Para() override { return 0; }
    int Posiciona(int64_t) override { return 0; }
    int Passo(int64_t) override { return 0; }
    int64_t Posicao() const override { return 0; }
    int64_t Comprimento() const override { return comprimento_; }
    bool Tocando() const override { return false; }

  private:
    int64_t comprimento_;
};

}  // namespace tz
