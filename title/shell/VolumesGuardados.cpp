/*
 * Moves the mixer's lines to and from the settings through one table that pairs each line with its
 * value names, so that reading and writing cover the same lines. Restoring swallows store errors
 * and keeps what it had applied by then. Saving lets them out, and a wrapper turns them into a
 * message box.
 */
#include "title/shell/VolumesGuardados.h"

#include "platform/Dialogos.h"
#include "platform/Registro.h"
#include "platform/sound/Mixer.h"

namespace tz::volumes {

namespace {

struct LinhaGuardada {
    LinhaMixer Linha;
    const char* Volume;
    const char* Mudo;  // null: the line has no mute box
};

constexpr LinhaGuardada Linhas[] = {
    {LinhaMixer::AltoFalantes, registro::ValorVolumeGeral, nullptr},
    {LinhaMixer::CD, registro::ValorVolumeCD, registro::ValorMudoCD},
    {LinhaMixer::Wave, registro::ValorVolumeWave, registro::ValorMudoWave},
    {LinhaMixer::Microfone, registro::ValorVolumeMicrofone, registro::ValorMudoMicrofone},
};

}  // namespace

void Restaura(Mixer& mixer, Registro& registro) {
    try {
        registro.DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
        if (!registro.AbreChave(registro::ChaveTiraluz, false)) return;
        for (const LinhaGuardada& l : Linhas) {
            if (registro.ValorExiste(l.Volume))
                mixer.DefineVolume(l.Linha, LeInteiroOu(registro, l.Volume, mixer.Volume(l.Linha)));
            // The null test comes first, as the speakers' line has no mute name; any non-zero
            // number counts as muted.
            if (l.Mudo && registro.ValorExiste(l.Mudo))
                mixer.DefineMudo(l.Linha, LeInteiroOu(registro, l.Mudo, mixer.Mudo(l.Linha)) != 0);
        }
    } catch (const ErroRegistro&) {
        // Read what could be read; the rest stays as the mixer starts.
    }
}

void Guarda(const Mixer& mixer, Registro& registro) {
    registro.DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
    // A key that does not open is only a false result here; raising it gives callers one kind of
    // failure to catch.
    if (!registro.AbreChave(registro::ChaveTiraluz, true)) throw ErroRegistro("");
    for (const LinhaGuardada& l : Linhas) {
        registro.EscreveInteiro(l.Volume, mixer.Volume(l.Linha));
        if (l.Mudo) registro.EscreveBooleano(l.Mudo, mixer.Mudo(l.Linha));
    }
}

void GuardaAvisando(const Mixer& mixer, Registro& registro, Dialogos& dialogos) {
    try {
        Guarda(mixer, registro);
    } catch (const ErroRegistro& e) {
        std::string texto = TextoNaoGuardados;
        // The error is caught by reference, which keeps its derived type for this test.
        if (dynamic_cast<const ErroRegistroDiscoCheio*>(&e) != nullptr)
            texto += std::string("\n") + registro::TextoDiscoCheio;
        const std::string local = registro.Local(registro::ChaveTiraluz);
        if (!local.empty()) texto += "\n" + local;
        dialogos.Mensagem(texto, "Ok", "Tiraluz 1");
    }
}

}  // namespace tz::volumes
