/*
 * Loads sound files into memory buffers, keeps them in a list that owns them, and passes play and
 * stop requests through the centre to its one shared sound service.
 */
#include "platform/sound/TzWaveCenter.h"

#include <algorithm>

#include "base/ArquivoInteiro.h"
#include "base/Erros.h"

namespace tz {

tzWaveBuffer::tzWaveBuffer(TzWaveCenter& centro, const std::string& caminho) : Centro(centro) {
    CarregaWave(caminho);
}

void tzWaveBuffer::CarregaWave(const std::string& caminho) {
    // Unreadable counts as missing: the same file error, and no buffer is made.
    auto bytes = LeArquivoInteiro(caminho);
    // An empty file passes this check and leaves `Dados` empty; only a failed read throws, before
    // the old bytes are replaced.
    if (!bytes) throw ErroAberturaArquivo(caminho);
    Dados = std::move(*bytes);
}

void tzWaveBuffer::Toca(bool loop) {
    Centro.Servico().TocaMemoria(Dados, loop);
}

void tzWaveBuffer::Para() {
    Centro.Servico().Para();
}

TzWaveCenter::TzWaveCenter(Som& som, const void* dono) : Dono(dono), som_(som) {}

// A vector's own destructor guarantees no element order, hence the explicit loop.
TzWaveCenter::~TzWaveCenter() {
    // First to last, as they were created.
    while (!Buffers.empty()) Buffers.erase(Buffers.begin());
}

tzWaveBuffer& TzWaveCenter::NovoBuffer(const std::string& caminho) {
    auto buffer = std::make_unique<tzWaveBuffer>(*this, caminho);
    Buffers.push_back(std::move(buffer));
    return *Buffers.back();
}

tzWaveBuffer& TzWaveCenter::NovoBufferMudo() {
    Buffers.push_back(std::make_unique<tzWaveBuffer>(*this));
    return *Buffers.back();
}

std::unique_ptr<tzWaveBuffer> TzWaveCenter::Clearchild(const tzWaveBuffer& buffer) {
    // Matches by address, so two buffers loaded from the same file stay distinct.
    auto it = std::find_if(Buffers.begin(), Buffers.end(),
                           [&](const auto& b) { return b.get() == &buffer; });
    if (it == Buffers.end()) throw ErroUso("Erro no Clearchild do WaveCenter");
    // Moved out first, since erasing the slot would otherwise destroy the buffer. The released
    // buffer still refers to this centre.
    auto solto = std::move(*it);
    Buffers.erase(it);
    return solto;
}

}  // namespace tz
