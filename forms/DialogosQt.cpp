/*
 * Forwards each message to Tfrm_Mensagem, with the current dono_ as the box's parent.
 */
#include "DialogosQt.h"

#include "f_Mensagem.h"

namespace tz {

void DialogosQt::Mensagem(const std::string& texto, const std::string& botao,
                          const std::string& titulo) {
    Tfrm_Mensagem::Mensagem(texto, botao, titulo, dono_);
}

}  // namespace tz
