// The MIDI reader on arbitrary bytes: the game's music file is untrusted.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/sound/LeitorMidi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    if (const auto info = tz::LeMidi(std::span<const uint8_t>(dados, tamanho))) {
        // The time and tick conversions must agree over the whole file.
        if (info->TiqueEm(info->DuracaoMs) > info->TotalTiques) __builtin_trap();
        if (info->MsEm(info->TiqueEm(info->DuracaoMs / 2)) > info->DuracaoMs / 2) __builtin_trap();
    }
    return 0;
}
