// A bitmap file from untrusted bytes: loading must end in true or false, never in a crash, an
// over-read or an allocation larger than the input.
#include <cstddef>
#include <cstdint>

#include "engine/TzBMP.h"
#include "engine/TzSection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    tz::FluxoMemoria fluxo(dados, tamanho);
    tz::TzBMP bmp;
    tz::TzPAL paleta;
    if (bmp.Carrega(fluxo, &paleta)) {
        tz::TzSection superficie;
        superficie.DefineTamanho(64, 48);
        superficie.DefineTabelaCores(paleta);
        superficie.Desenha(-3, -3, bmp.Width(), bmp.Height(), bmp, 0, 0);
        superficie.DesenhaTransparente(10, 5, bmp.Width(), bmp.Height(), bmp, 1, 1, true);
        // Twice unmirrored and clipped at the top only: the second lays the picture out for the
        // keyed copy and draws through that.
        for (int vez = 0; vez < 2; ++vez)
            superficie.DesenhaTransparente(0, -1, bmp.Width(), bmp.Height(), bmp, 0, 0, false);
        tz::TzBMP copia(16, 16);
        copia.CopiaDe(-2, 3, bmp.Width(), bmp.Height(), bmp, 0, 0);
    }
    return 0;
}
