/*
 * Builds little-endian integer reads on top of a stream's raw byte reads, and appends the same
 * byte layout to a vector for the writers. The integer readers go through LeTudo to the virtual
 * Le, so file and memory streams share them. Short reads come back as false or null, while failing
 * to open or save a file raises.
 */
#include "Fluxo.h"

#include <cstring>
#include <filesystem>

#include "base/ArquivoInteiro.h"
#include "base/Erros.h"

namespace tz {

int64_t Fluxo::Restante() const {
    const int64_t r = Tamanho() - Posicao();
    return r > 0 ? r : 0;
}

// On a short read v keeps its old value, but the bytes that did arrive are already consumed.
bool Fluxo::LeU16(uint16_t& v) {
    uint8_t b[2];
    if (!LeTudo(b, 2)) return false;
    v = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool Fluxo::LeU32(uint32_t& v) {
    uint8_t b[4];
    if (!LeTudo(b, 4)) return false;
    v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
        (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

bool Fluxo::LeI32(int32_t& v) {
    uint32_t u;
    if (!LeU32(u)) return false;
    v = static_cast<int32_t>(u);
    return true;
}

FluxoArquivo::FluxoArquivo(const std::string& nome) : arquivo_(AbreArquivoDisco(nome)) {
    if (!arquivo_) throw ErroAberturaArquivo(nome);
}

int64_t FluxoArquivo::Posiciona(int64_t posicao) {
    arquivo_->Posiciona(posicao);
    return Posicao();
}

size_t FluxoMemoria::Le(void* destino, size_t n) {
    // Cannot wrap, since posicao_ never passes tamanho_.
    const size_t resta = tamanho_ - posicao_;
    if (n > resta) n = resta;
    if (n > 0) std::memcpy(destino, dados_ + posicao_, n);
    posicao_ += n;
    return n;
}

const uint8_t* FluxoMemoria::Vista(size_t n) {
    // Comparing with what is left, rather than adding n to posicao_, keeps a huge n from
    // overflowing.
    if (n > tamanho_ - posicao_) return nullptr;
    const uint8_t* p = dados_ + posicao_;
    posicao_ += n;
    return p;
}

int64_t FluxoMemoria::Posiciona(int64_t posicao) {
    // The end itself is a valid position; a request outside the range leaves posicao_ where it
    // was.
    if (posicao >= 0 && static_cast<uint64_t>(posicao) <= tamanho_)
        posicao_ = static_cast<size_t>(posicao);
    return Posicao();
}

void GravaArquivo(const std::string& nome, const std::vector<uint8_t>& bytes) {
    if (!GravaArquivoInteiro(
            nome, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        throw ErroLeitura("Não foi possível gravar o arquivo " + nome + ".");
}

void PoeU16(std::vector<uint8_t>& saida, uint16_t v) {
    saida.push_back(static_cast<uint8_t>(v));
    saida.push_back(static_cast<uint8_t>(v >> 8));
}

void PoeU32(std::vector<uint8_t>& saida, uint32_t v) {
    for (int i = 0; i < 4; ++i) saida.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PoeNome(std::vector<uint8_t>& saida, const std::string& nome, size_t tamanho) {
    // At least one NUL must fit: with tamanho 8, an 8-byte name keeps 7 bytes, a 3-byte one gets 5
    // NULs.
    const size_t n = nome.size() < tamanho ? nome.size() : tamanho - 1;
    saida.insert(saida.end(), nome.begin(), nome.begin() + static_cast<std::ptrdiff_t>(n));
    saida.insert(saida.end(), tamanho - n, 0);
}

}  // namespace tz
