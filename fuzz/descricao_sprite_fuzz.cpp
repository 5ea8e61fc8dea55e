// A sprite description (the JSON beside exported frames) from untrusted bytes: it is read whole
// or refused with a reason, and what is read writes back and reads again to the same thing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tools/formatos/DescricaoSprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    tz::formatos::DescricaoSprite d;
    const QByteArray json(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    if (!tz::formatos::LeDescricao(json, d).empty()) return 0;
    tz::formatos::DescricaoSprite de_novo;
    if (!tz::formatos::LeDescricao(tz::formatos::EscreveDescricao(d), de_novo).empty() ||
        de_novo.Frames.size() != d.Frames.size() || de_novo.Paleta != d.Paleta)
        std::abort();
    return 0;
}
