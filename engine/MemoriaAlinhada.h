#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace tz {

// An allocator that starts every block on a cache line. Pixel rows are copied in wide
// vectors; in blocks that start a few bytes past a line, as the general allocator gives,
// every other access of a row straddles two lines, which makes the keyed copy about a
// third slower.
template <typename T>
struct AlocadorAlinhado {
    using value_type = T;
    static constexpr std::align_val_t Alinhamento{64};

    AlocadorAlinhado() = default;
    template <typename U>
    AlocadorAlinhado(const AlocadorAlinhado<U>&) {}

    T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), Alinhamento)); }
    void deallocate(T* p, size_t) { ::operator delete(p, Alinhamento); }

    template <typename U>
    bool operator==(const AlocadorAlinhado<U>&) const {
        return true;
    }
};

// Pixels in blocks that start on a cache line.
using BytesAlinhados = std::vector<uint8_t, AlocadorAlinhado<uint8_t>>;

}  // namespace tz
