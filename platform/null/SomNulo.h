#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound/Som.h"

namespace tz {

// The sound service for tests: keeps the one-slot rules and records every request with what
// became of it. A sound plays until the test ends it (Termina) or it is stopped; a looping
// sound only stops.
class SomNulo : public Som {
  public:
    struct Pedido {
        enum class TipoPedido { Arquivo, Memoria, Para };
        TipoPedido Tipo;
        std::string Nome;  // the file, or "memória" with the image's size
        bool Repete = false;
        bool Tocou = false;  // false: dropped, missing or not a wave file
        friend bool operator==(const Pedido&, const Pedido&) = default;
    };

    void TocaArquivo(const std::string& caminho) override;
    void TocaMemoria(std::span<const uint8_t> imagem, bool repete) override;
    void Para() override;
    bool Tocando() const override { return tocando_; }

    // The sound playing reaches its end (a looping one starts over and goes on).
    void Termina();
    // The request that is playing now, or null.
    const Pedido* Atual() const;

    std::vector<Pedido> Pedidos;

  private:
    bool tocando_ = false;
    bool repete_ = false;
    size_t atual_ = 0;
};

}  // namespace tz
