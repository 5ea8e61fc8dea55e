// A sprite file from untrusted bytes: loading must end in true or false with whole frames only,
// and whatever was loaded must select, place, collide and draw without a crash or an over-read;
// a frame's span table is never larger than its picture and draws what the per-pixel test does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Erros.h"
#include "engine/TzBox.h"
#include "engine/TzSection.h"
#include "engine/TzSprite.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    tz::FluxoMemoria fluxo(dados, tamanho);
    tz::TzSprite s;
    s.Carrega(fluxo);
    if (s.NumFrames() == 0) return 0;

    tz::RelogioManual relogio;
    tz::HostNulo host(64, 48);
    tz::TzBox box(relogio);
    box.DefineDC(&host);
    box.SetBounds(0, 0, 64, 48);

    tz::TzSprite outro;
    outro.UsaFramesDe(s);
    const std::string nome = s.PegaFrame(tamanho % s.NumFrames()).Nome;
    try {
        outro.AchaFrame(nome);
    } catch (const tz::ErroUso&) {
        __builtin_trap();  // a name from the file is always found
    }
    try {
        outro.AchaFrame(nome + "?");
    } catch (const tz::ErroUso&) {
    }
    for (int32_t i = 0; i < s.NumFrames() && i < 8; ++i) {
        const tz::T_SpriteFrame& quadro = s.PegaFrame(i);
        const tz::TzBMP& bmp = *quadro.bmp;
        if (quadro.Trechos.Tamanho() >
            static_cast<size_t>(bmp.BytesPorLinha()) * static_cast<size_t>(bmp.Height()))
            __builtin_trap();
        tz::TzSection porPixel, porTrechos;
        porPixel.DefineTamanho(64, 48);
        porTrechos.DefineTamanho(64, 48);
        const int32_t x = static_cast<int32_t>(tamanho % 7) - 3;
        porPixel.DesenhaTransparente(x, -2, bmp.Width(), bmp.Height(), bmp, 0, 1, false);
        porTrechos.DesenhaTransparente(x, -2, bmp.Width(), bmp.Height(), bmp, 0, 1, false,
                                       &quadro.Trechos);
        if (!std::equal(porPixel.Bits(), porPixel.Bits() + 64 * 48, porTrechos.Bits()))
            __builtin_trap();
        s.DefineFrame(i);
        for (const bool espelhado : {false, true}) {
            s.DefineEspelhado(espelhado);
            outro.DefineEspelhado(!espelhado);
            const tz::T_SpriteFrame& f = s.PegaFrame(s.Frame);
            if (!f.Points.empty()) {
                s.PosicionaPonto(f.Points.front().Nome, 20, 15);
                s.AchaPonto(f.Points.back().Nome);
            }
            s.Colide(outro);
            outro.Colide(s);
            s.DefineTransparente(i % 2 == 0);
            s.Desenha(box);
            outro.DefineTransparente(true);
            outro.Left = -3;
            outro.Top = 40;
            outro.Desenha(box);
        }
    }
    s.DefineFrame(s.NumFrames() + 5);
    return 0;
}
