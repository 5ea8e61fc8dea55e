#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace tz {

// The game's random draws: a 32-bit linear congruential seed and a draw below n taken from the
// upper half of the 64-bit product n x seed. Reseeding takes the milliseconds since midnight
// from the clock it was given (the system's in the program, a fixed source in the tests), so
// that two draws reseeded within one millisecond give the same values.
class TAleatorio {
  public:
    using FonteSemente = std::function<uint32_t()>;

    explicit TAleatorio(FonteSemente fonte) : fonte_(std::move(fonte)) {}

    uint32_t Semente = 0;

    // 0..n-1, and 0 when n <= 0; the seed moves on in every case.
    int32_t Sorteia(int32_t n) {
        Semente = Semente * 134775813u + 1u;
        if (n <= 0) return 0;
        return static_cast<int32_t>((uint64_t{static_cast<uint32_t>(n)} * Semente) >> 32);
    }
    void Ressemeia() { Semente = fonte_ ? fonte_() : 0; }

    // ((hour x 60 + minute) x 60 + second) x 1000 + milliseconds of the system clock, in UTC.
    static uint32_t MilissegundosDoDia();

  private:
    FonteSemente fonte_;
};

}  // namespace tz
