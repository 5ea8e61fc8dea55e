#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogos.h"

namespace tz {

// Dialogs for tests: each call is recorded and answered at once, so a screen under test never
// blocks; AoMostrar, when set, runs while the "dialog" is open.
class DialogosNulos : public Dialogos {
  public:
    struct ChamadaMensagem {
        std::string Texto, Botao, Titulo;
        friend bool operator==(const ChamadaMensagem&, const ChamadaMensagem&) = default;
    };

    void Mensagem(const std::string& texto, const std::string& botao,
                  const std::string& titulo) override;

    std::vector<ChamadaMensagem> Mensagens;
    std::function<void(const ChamadaMensagem&)> AoMostrar;
};

}  // namespace tz
