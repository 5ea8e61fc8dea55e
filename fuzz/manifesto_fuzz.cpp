// The disc manifest from untrusted bytes: it is read whole or refused with a reason, and what is
// read writes back and reads again to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tools/disco/Manifesto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    std::vector<tz::disco::EntradaManifesto> entradas;
    if (!tz::disco::LeManifesto(dados, tamanho, entradas).empty()) return 0;
    const std::string texto = tz::disco::EscreveManifesto(entradas);
    std::vector<tz::disco::EntradaManifesto> de_novo;
    if (!tz::disco::LeManifesto(reinterpret_cast<const uint8_t*>(texto.data()), texto.size(),
                                de_novo)
             .empty() ||
        de_novo != entradas)
        std::abort();
    return 0;
}
