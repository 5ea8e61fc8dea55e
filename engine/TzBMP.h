#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Fluxo.h"
#include "MemoriaAlinhada.h"
#include "PedacosOpacos.h"
#include "TzPAL.h"

namespace tz {

class TzSection;

// An 8-bit picture: one byte of colour index per pixel, rows top to bottom, each row padded
// to a multiple of 4 bytes. It has no palette of its own.
class TzBMP {
  public:
    // Bytes kept after the last row, so that the movie decoder's four-pixel groups may run
    // up to three pixels past the last row without leaving the block.
    static constexpr size_t Folga = 4;
    // The widest row whose padded length still fits a signed 32-bit count.
    static constexpr int32_t MaxLargura = 0x7FFFFFF0;

    TzBMP() { DefineTamanho(32, 32); }
    TzBMP(int32_t largura, int32_t altura) { DefineTamanho(largura, altura); }

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t BytesPorLinha() const { return BytesPorLinha(width_); }
    static int32_t BytesPorLinha(int32_t largura) { return (largura + 3) & ~3; }

    // Resizes the block; bytes that survive keep their values, new ones are zero.
    // A negative size is a misuse (ErroUso).
    void DefineTamanho(int32_t largura, int32_t altura);

    // Loads an 8-bit uncompressed bitmap file; `paleta` (may be null) receives its colour
    // table. A missing file raises ErroAberturaArquivo; bad content returns false.
    bool CarregaArquivo(const std::string& nome, TzPAL* paleta);
    bool Carrega(Fluxo& fluxo, TzPAL* paleta);

    void InverteLinhas();

    // The writing accessors drop the keyed drawing's copy (Pedacos): a pointer or reference
    // they give is good for writing until the picture's next keyed draw, no longer.
    uint8_t* Bits() {
        AlteraPixels();
        return memoria_.data();
    }
    const uint8_t* Bits() const { return memoria_.data(); }
    uint8_t Pixel(int32_t x, int32_t y) const {
        return memoria_[static_cast<size_t>(y) * static_cast<size_t>(BytesPorLinha()) +
                        static_cast<size_t>(x)];
    }
    uint8_t& Pixel(int32_t x, int32_t y) {
        AlteraPixels();
        return memoria_[static_cast<size_t>(y) * static_cast<size_t>(BytesPorLinha()) +
                        static_cast<size_t>(x)];
    }
    uint8_t CorTransparente() const { return memoria_[0]; }
    // Every pixel of the picture (padding included) set to one index.
    void Preenche(uint8_t indice);

    // The keyed drawing's copy of this picture for destinations whose rows are
    // `linhaDestino` bytes apart (see PedacosOpacos). Null where there is none: pictures
    // narrower than a piece, pictures whose places in such a destination pass 32 bits,
    // pictures whose pieces with something to draw are more than three quarters of all (the
    // plain keyed loop is as fast there, and the copy would cost nearly the picture's size
    // again), and the first call since the pixels, the key colour or the destination's row
    // length last changed (a picture drawn once per change, as a film frame is, would pay
    // for building it at every draw). Built on the second such call, kept until a writing
    // member runs. Not for two threads at once.
    const PedacosOpacos* Pedacos(uint32_t linhaDestino) const;

    void CopiaDe(int32_t x, int32_t y, int32_t w, int32_t h, const TzBMP& origem, int32_t origemX,
                 int32_t origemY);
    void CopiaDaSuperficie(int32_t x, int32_t y, int32_t w, int32_t h, const TzSection& superficie,
                           int32_t origemX, int32_t origemY);

  private:
    enum class EstadoPedacos : uint8_t { Alterado, PedidoUmaVez, Pronto, NaoSeAplica };
    void AlteraPixels() { estadoPedacos_ = EstadoPedacos::Alterado; }
    void CopiaBloco(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* origem,
                    int32_t linhaOrigem, int32_t larguraOrigem, int32_t alturaOrigem,
                    int32_t origemX, int32_t origemY);

    int32_t width_ = 0;
    int32_t height_ = 0;
    BytesAlinhados memoria_;
    mutable PedacosOpacos pedacos_;
    mutable EstadoPedacos estadoPedacos_ = EstadoPedacos::Alterado;
};

// Writes an 8-bit bottom-up bitmap file with the given colour table (1..256 entries).
std::vector<uint8_t> EscreveBMP(const TzBMP& bmp, const EntradaPaleta* cores, int numCores);
void GravaBMP(const std::string& nome, const TzBMP& bmp, const EntradaPaleta* cores, int numCores);

}  // namespace tz
