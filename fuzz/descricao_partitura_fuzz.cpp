// A score description (the format tool's JSON) from untrusted bytes: it is read whole or
// refused with a reason, and what is read writes a score file that reads back to the same
// thing, and a description that reads back to it too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/ArquivoXmv.h"
#include "tools/formatos/DescricaoPartitura.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    tz::ArquivoXmv a;
    const QByteArray json(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    if (!tz::formatos::LeDescricaoPartitura(json, a).empty()) return 0;
    const std::vector<uint8_t> bytes = tz::EscreveXmv(a);
    tz::FluxoMemoria fluxo(bytes);
    if (!(tz::LeXmv(fluxo, "fuzz.xmv") == a)) std::abort();
    tz::ArquivoXmv de_novo;
    if (!tz::formatos::LeDescricaoPartitura(tz::formatos::EscreveDescricaoPartitura(a), de_novo)
             .empty() ||
        !(de_novo == a))
        std::abort();
    return 0;
}
