#include "platform/ControleJogo.h"

namespace tz {

namespace {

// Past the press limit it is held; under the release limit it is let go; between, as it was.
bool Histerese(bool antes, int32_t valor) {
    if (valor >= MapaControle::LimiteAperta) return true;
    if (valor < MapaControle::LimiteSolta) return false;
    return antes;
}

}  // namespace

void MapaControle::Aplica(const std::vector<EstadoControle>& pads, const Tecla& aoMudar) {
    eixos_.resize(pads.size(), {false, false, false, false});
    std::set<uint16_t> agora;
    for (size_t i = 0; i < pads.size(); ++i) {
        const EstadoControle& p = pads[i];
        std::array<bool, 4>& e = eixos_[i];
        e[0] = Histerese(e[0], -int32_t{p.EixoY});  // up
        e[1] = Histerese(e[1], p.EixoY);            // down
        e[2] = Histerese(e[2], -int32_t{p.EixoX});  // left
        e[3] = Histerese(e[3], p.EixoX);            // right
        if (p.Cima || e[0] || p.A) agora.insert(vk::VK_UP);
        if (p.Baixo || e[1]) agora.insert(vk::VK_DOWN);
        if (p.Esquerda || e[2]) agora.insert(vk::VK_LEFT);
        if (p.Direita || e[3]) agora.insert(vk::VK_RIGHT);
        if (p.B) agora.insert(vk::VK_SPACE);
        if (p.X) agora.insert(vk::VK_CONTROL);
        if (p.Start) agora.insert(vk::VK_PAUSE);
    }
    // Ups before downs: a change from Left to Right passes through no state with both.
    const std::set<uint16_t> antes = abaixadas_;
    for (uint16_t t : antes)
        if (!agora.count(t)) {
            abaixadas_.erase(t);
            if (aoMudar) aoMudar(t, false);
        }
    for (uint16_t t : agora)
        if (!antes.count(t)) {
            abaixadas_.insert(t);
            if (aoMudar) aoMudar(t, true);
        }
}

}  // namespace tz
