#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/DiscoArquivos.h"

namespace tz {

// A readable, seekable byte stream: the engine's loaders read files through it, and the fuzz
// targets and tests hand them memory instead.
class Fluxo {
  public:
    virtual ~Fluxo() = default;
    // Reads up to n bytes; returns how many arrived.
    virtual size_t Le(void* destino, size_t n) = 0;
    // Moves to an absolute position; returns the position reached (which differs from the
    // one asked for when it lies outside the stream).
    virtual int64_t Posiciona(int64_t posicao) = 0;
    virtual int64_t Posicao() const = 0;
    virtual int64_t Tamanho() const = 0;

    // Bytes between the current position and the end: what a count read from the file is
    // checked against before anything is allocated for it.
    int64_t Restante() const;
    // Reads exactly n bytes or reports false.
    bool LeTudo(void* destino, size_t n) { return Le(destino, n) == n; }
    // The next n bytes where they already lie in memory, moving past them; null (and nothing
    // moved) when the stream has no such memory or fewer bytes are left. A reader of large
    // records uses them in place instead of copying them; they stay valid as long as the
    // stream's memory does.
    virtual const uint8_t* Vista(size_t /*n*/) { return nullptr; }
    bool LeU8(uint8_t& v) { return LeTudo(&v, 1); }
    bool LeU16(uint16_t& v);
    bool LeU32(uint32_t& v);
    bool LeI32(int32_t& v);
};

// A disc's file opened for reading, on this machine or inside a mounted disc image. Opening a
// missing or unreadable file raises ErroAberturaArquivo.
class FluxoArquivo : public Fluxo {
  public:
    explicit FluxoArquivo(const std::string& nome);

    size_t Le(void* destino, size_t n) override { return arquivo_->Le(destino, n); }
    int64_t Posiciona(int64_t posicao) override;
    int64_t Posicao() const override { return arquivo_->Posicao(); }
    int64_t Tamanho() const override { return arquivo_->Tamanho(); }

  private:
    std::unique_ptr<ArquivoDisco> arquivo_;
};

// A stream over bytes in memory (not owned).
class FluxoMemoria : public Fluxo {
  public:
    FluxoMemoria(const uint8_t* dados, size_t tamanho) : dados_(dados), tamanho_(tamanho) {}
    explicit FluxoMemoria(const std::vector<uint8_t>& dados)
        : FluxoMemoria(dados.data(), dados.size()) {}

    size_t Le(void* destino, size_t n) override;
    const uint8_t* Vista(size_t n) override;
    int64_t Posiciona(int64_t posicao) override;
    int64_t Posicao() const override { return posicao_; }
    int64_t Tamanho() const override { return static_cast<int64_t>(tamanho_); }

  private:
    const uint8_t* dados_;
    size_t tamanho_;
    size_t posicao_ = 0;
};

// Writes a whole file at once: the bytes go to a temporary file beside the target, which then
// replaces it, so a failed write never leaves a half-written file. Raises ErroLeitura on
// failure.
void GravaArquivo(const std::string& nome, const std::vector<uint8_t>& bytes);

// Little-endian values at a place in memory (the format readers' headers).
inline uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Little-endian appenders used by the format writers.
void PoeU16(std::vector<uint8_t>& saida, uint16_t v);
void PoeU32(std::vector<uint8_t>& saida, uint32_t v);
inline void PoeI32(std::vector<uint8_t>& saida, int32_t v) {
    PoeU32(saida, static_cast<uint32_t>(v));
}
// A fixed-size name field: the text, cut to tamanho - 1 bytes, then NUL bytes up to tamanho.
void PoeNome(std::vector<uint8_t>& saida, const std::string& nome, size_t tamanho);

}  // namespace tz
