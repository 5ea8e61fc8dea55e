// A sprite file from untrusted bytes: loading must end in true or false with whole frames only,
// and whatever was loaded must select, place, collide and draw without a crash or an over-read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Erros.h"
#include "engine/TzBox.h"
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
