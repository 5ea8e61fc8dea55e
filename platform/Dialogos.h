#pragma once

#include <string>

namespace tz {

// The dialogs the programs open. Each call is modal: it returns when the user has closed the
// dialog.
class Dialogos {
  public:
    virtual ~Dialogos() = default;

    // The program's message box: the text (shown as given, wrapped by the box), the caption
    // of its one button and the window's title.
    virtual void Mensagem(const std::string& texto, const std::string& botao,
                          const std::string& titulo) = 0;
};

}  // namespace tz
