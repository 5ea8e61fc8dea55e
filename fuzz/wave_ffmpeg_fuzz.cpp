// A compressed wave file (MP3, ADPCM, mu-law, ... frames in a RIFF) through FFmpeg's decoders
// and our converter, as the wave sounds of the title and the game are decoded: whatever the
// frames claim, one after the other, the decode ends with a sound or nothing, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/sound/LeitorRiff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::span<const uint8_t> bytes(dados, tamanho);
    const auto f = tz::LeRiffWave(bytes);
    // Plain PCM is ours alone (the riff target reads it); the rest goes through FFmpeg.
    if (!f || f->EhPcmSimples()) return 0;
    // Two mixer rates: the converter resamples up and down.
    for (const int taxa : {44100, 22050})
        if (const auto som = tz::DecodificaWave(bytes, taxa); som && som->Amostras.size() % 2)
            __builtin_trap();  // always whole stereo frames
    return 0;
}
