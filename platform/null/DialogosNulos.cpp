/*
 * Records each message before calling AoMostrar, so the callback already finds it in Mensagens.
 */
#include "DialogosNulos.h"

namespace tz {

void DialogosNulos::Mensagem(const std::string& texto, const std::string& botao,
                             const std::string& titulo) {
    Mensagens.push_back({texto, botao, titulo});
    if (AoMostrar) AoMostrar(Mensagens.back());
}

}  // namespace tz
