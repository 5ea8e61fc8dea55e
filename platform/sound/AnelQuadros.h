#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace tz {

// A ring of sample frames between one thread that writes and one that reads, neither of which
// ever waits for the other: the audio thread on one side, a decoder, a writer or a capture on
// the other. A frame is `Largura` values (two floats of stereo, the bytes of a recorded frame);
// a frame is never split. The memory is taken once, when the ring is made.
//
// The writer calls only ParaEscrever/Escritos (or Escreve) and the reader only ParaLer/Lidos
// (or Le). Usados, Livres and the totals may be read from any thread: a figure of that moment.
// Esvazia starts the ring afresh and must not run while either side may be using it (both
// stopped, or every use of the ring under one lock).
template <typename T>
class AnelQuadros {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    // Up to two pieces of the ring's memory, in order: the second starts at the ring's start.
    struct Trechos {
        std::array<std::span<T>, 2> Partes;
        size_t Quadros = 0;
    };

    AnelQuadros(size_t quadros, size_t largura)
        : largura_(std::max<size_t>(largura, 1)),
          capacidade_(quadros),
          dados_(capacidade_ * largura_) {}
    AnelQuadros(const AnelQuadros&) = delete;
    AnelQuadros& operator=(const AnelQuadros&) = delete;

    size_t Capacidade() const { return capacidade_; }
    size_t Largura() const { return largura_; }
    // Frames written and not read yet, and room for more.
    size_t Usados() const {
        const uint64_t lidos = lidos_.load(std::memory_order_acquire);
        return size_t(escritos_.load(std::memory_order_acquire) - lidos);
    }
    size_t Livres() const { return capacidade_ - Usados(); }
    // Frames written, and read, since the ring was made or emptied.
    uint64_t TotalEscritos() const { return escritos_.load(std::memory_order_acquire); }
    uint64_t TotalLidos() const { return lidos_.load(std::memory_order_acquire); }

    // Writer: the free room for up to `quadros` frames. What is put there counts once Escritos
    // says how many frames it holds.
    Trechos ParaEscrever(size_t quadros) {
        const uint64_t w = escritos_.load(std::memory_order_relaxed);
        const uint64_t r = lidos_.load(std::memory_order_acquire);
        return Pedaco(w, std::min<size_t>(quadros, capacidade_ - size_t(w - r)));
    }
    void Escritos(size_t quadros) {
        escritos_.store(escritos_.load(std::memory_order_relaxed) + quadros,
                        std::memory_order_release);
    }
    // Writer: copies in as many of `quadros` frames as there is room for; returns how many.
    size_t Escreve(const T* origem, size_t quadros) {
        const Trechos t = ParaEscrever(quadros);
        for (const auto& parte : t.Partes) {
            if (!parte.empty()) std::memcpy(parte.data(), origem, parte.size_bytes());
            origem += parte.size();
        }
        Escritos(t.Quadros);
        return t.Quadros;
    }

    // Reader: the frames waiting, up to `quadros`. They stay in the ring until Lidos.
    Trechos ParaLer(size_t quadros) {
        const uint64_t r = lidos_.load(std::memory_order_relaxed);
        const uint64_t w = escritos_.load(std::memory_order_acquire);
        return Pedaco(r, std::min<size_t>(quadros, size_t(w - r)));
    }
    void Lidos(size_t quadros) {
        lidos_.store(lidos_.load(std::memory_order_relaxed) + quadros, std::memory_order_release);
    }
    // Reader: copies out up to `quadros` frames; returns how many.
    size_t Le(T* destino, size_t quadros) {
        const Trechos t = ParaLer(quadros);
        for (const auto& parte : t.Partes) {
            if (!parte.empty()) std::memcpy(destino, parte.data(), parte.size_bytes());
            destino += parte.size();
        }
        Lidos(t.Quadros);
        return t.Quadros;
    }

    void Esvazia() {
        escritos_.store(0, std::memory_order_relaxed);
        lidos_.store(0, std::memory_order_release);
    }

  private:
    Trechos Pedaco(uint64_t contador, size_t quadros) {
        Trechos t;
        t.Quadros = quadros;
        if (quadros == 0) return t;
        const size_t inicio = size_t(contador % capacidade_);
        const size_t primeiro = std::min(quadros, capacidade_ - inicio);
        t.Partes[0] = std::span<T>(dados_).subspan(inicio * largura_, primeiro * largura_);
        t.Partes[1] = std::span<T>(dados_).first((quadros - primeiro) * largura_);
        return t;
    }

    const size_t largura_;
    const size_t capacidade_;
    std::vector<T> dados_;
    // Frames written and read since the start: each is changed by one side only. Apart, so
    // that the two sides do not fight over one cache line.
    alignas(64) std::atomic<uint64_t> escritos_{0};
    alignas(64) std::atomic<uint64_t> lidos_{0};
};

}  // namespace tz
