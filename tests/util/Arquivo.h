/*
 * Reads a whole file into bytes, empty when it cannot be opened, and takes little-endian numbers
 * out of them.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tz::teste {

inline std::vector<uint8_t> LeTudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Needs pos + 4 <= v.size(). Bytes 78 56 34 12 give 0x12345678.
inline uint32_t Le32(const std::vector<uint8_t>& v, size_t pos) {
    return uint32_t(v[pos]) | uint32_t(v[pos + 1]) << 8 | uint32_t(v[pos + 2]) << 16 |
           uint32_t(v[pos + 3]) << 24;
}

}  // namespace tz::teste
