// The header of a CD track's wave file, read for the length it claims (a file cut after its
// header keeps its place on the disc): arbitrary bytes give a length of 0 or more, never a
// crash or a hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/sound/DiscoCD.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    std::istringstream f(std::string(reinterpret_cast<const char*>(dados), tamanho));
    if (tz::QuadrosDeclaradosWave(f, 44100) < 0) __builtin_trap();
    return 0;
}
