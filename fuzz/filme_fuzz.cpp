// A movie from untrusted bytes: opening and playing it must end, never crash, over-read or
// write outside the frame buffer and the stage surface.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/TzFile.h"
#include "platform/null/HostNulo.h"

namespace {
// The stage and its window, made once: their contents never steer the reader.
struct Palco {
    Palco() { Superficie.DefineTamanho(640, 480); }
    tz::TzSection Superficie;
    tz::HostNulo Host;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static Palco palco;
    palco.Host.Transferencias.clear();
    tz::TzFile filme;
    if (!filme.Abre(std::make_unique<tz::FluxoMemoria>(dados, tamanho))) return 0;
    // Two passes, so that the rewind is played too, within a bound.
    const uint64_t passos = std::min<uint64_t>(2ull * filme.NumQuadros() + 1, 200);
    for (uint64_t i = 0; i < passos; ++i)
        if (filme.ProximoQuadro())
            filme.Mostra(palco.Superficie, &palco.Host, static_cast<int32_t>(i % 3), 1);
    return 0;
}
