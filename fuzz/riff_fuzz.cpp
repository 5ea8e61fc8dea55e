// The wave reader and decoder on arbitrary bytes: a wave file from the disc is untrusted.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/sound/LeitorRiff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::span<const uint8_t> bytes(dados, tamanho);
    if (const auto f = tz::LeRiffWave(bytes)) {
        // What the reader hands out must lie inside the input.
        if (f->Dados.data() < dados || f->Dados.data() + f->Dados.size() > dados + tamanho)
            __builtin_trap();
    }
    tz::DecodificaWave(bytes, 44100);
    return 0;
}
