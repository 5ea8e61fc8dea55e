#include "platform/sound/SomWave.h"

#include "base/ArquivoInteiro.h"

namespace tz {

void SomWave::TocaArquivo(const std::string& caminho) {
    // The request takes the slot whatever the file holds: the old sound stops first.
    Para();
    // A file that cannot be read is not played, as a missing one.
    const auto bytes = LeArquivoInteiro(caminho);
    if (!bytes) return;
    Toca(*bytes, false);
}

void SomWave::TocaMemoria(std::span<const uint8_t> imagem, bool repete) {
    if (Tocando()) return;
    Para();  // lets go of a sound that ended but was not yet gathered
    Toca(imagem, repete);
}

void SomWave::Toca(std::span<const uint8_t> imagem, bool repete) {
    auto som = decodifica_(imagem, mixer_.TaxaAmostragem());
    if (!som || som->Amostras.empty()) return;
    atual_ = std::make_shared<FonteWave>(std::move(som->Amostras), repete);
    mixer_.Conecta(LinhaMixer::Wave, atual_);
}

void SomWave::Para() {
    if (!atual_) return;
    mixer_.Desconecta(atual_.get());
    atual_.reset();
}

}  // namespace tz
