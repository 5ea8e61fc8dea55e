/*
 * Models a single sound slot: a file request takes it over, while a memory request is dropped if
 * it is busy.
 */
#include "platform/null/SomNulo.h"

#include "base/ArquivoInteiro.h"
#include "platform/sound/LeitorRiff.h"

namespace tz {

void SomNulo::TocaArquivo(const std::string& caminho) {
    // The current sound stops even when the new file turns out to be missing or invalid.
    tocando_ = false;
    const auto bytes = LeArquivoInteiro(caminho);
    const bool toca = bytes && LeRiffWave(*bytes).has_value();
    Pedidos.push_back({Pedido::TipoPedido::Arquivo, caminho, false, toca});
    if (!toca) return;
    tocando_ = true;
    repete_ = false;
    atual_ = Pedidos.size() - 1;
}

void SomNulo::TocaMemoria(std::span<const uint8_t> imagem, bool repete) {
    const bool toca = !tocando_ && LeRiffWave(imagem).has_value();
    Pedidos.push_back(
        {Pedido::TipoPedido::Memoria, "memória " + std::to_string(imagem.size()), repete, toca});
    if (!toca) return;
    tocando_ = true;
    repete_ = repete;
    // An index, because a pointer would dangle when Pedidos grows.
    atual_ = Pedidos.size() - 1;
}

void SomNulo::Para() {
    Pedidos.push_back({Pedido::TipoPedido::Para, "", false, false});
    tocando_ = false;
}

void SomNulo::Termina() {
    // A looping sound goes on until Para or a file request.
    if (!repete_) tocando_ = false;
}

const SomNulo::Pedido* SomNulo::Atual() const {
    return tocando_ ? &Pedidos[atual_] : nullptr;
}

}  // namespace tz
