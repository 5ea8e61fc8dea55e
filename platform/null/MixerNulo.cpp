/*
 * Holds the mixer's settings in plain members, clamping positions as they are stored so that
 * readers need no range checks.
 */
#include "platform/null/MixerNulo.h"

#include <algorithm>
#include <utility>

namespace tz {

MixerNulo::MixerNulo() = default;

int MixerNulo::Volume(LinhaMixer linha) const {
    return volume_[size_t(linha)];
}

void MixerNulo::DefineVolume(LinhaMixer linha, int posicao) {
    volume_[size_t(linha)] = std::clamp(posicao, 0, VolumeMaximo);
}

bool MixerNulo::Mudo(LinhaMixer linha) const {
    return mudo_[size_t(linha)];
}

void MixerNulo::DefineMudo(LinhaMixer linha, bool mudo) {
    mudo_[size_t(linha)] = mudo;
}

void MixerNulo::DefineBalanco(int posicao) {
    balanco_ = std::clamp(posicao, 0, BalancoMaximo);
}

NivelSinal MixerNulo::LeNivel() {
    // Reading consumes the level: the next call gets a default one unless ProximoNivel is set
    // again.
    return std::exchange(ProximoNivel, {});
}

float MixerNulo::GanhoCaptura() const {
    // Muting gives 0 but keeps the stored volume; unmuted, 80 gives 0.8.
    return Mudo(LinhaMixer::Microfone) ? 0.0f : float(Volume(LinhaMixer::Microfone)) / VolumeMaximo;
}

bool MixerNulo::SelecionaDispositivo(int indice) {
    // A refused index leaves the current device selected.
    if (indice < 0 || indice >= int(NomesDispositivos.size())) return false;
    dispositivo_ = indice;
    return true;
}

void MixerNulo::Conecta(LinhaMixer linha, std::shared_ptr<FonteSom> fonte) {
    Fontes.emplace_back(linha, std::move(fonte));
}

void MixerNulo::Desconecta(const FonteSom* fonte) {
    // Removes the source from every line it was connected to.
    std::erase_if(Fontes, [&](const auto& f) { return f.second.get() == fonte; });
}

}  // namespace tz
