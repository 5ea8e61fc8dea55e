#pragma once

#include "platform/Dialogos.h"

class QWidget;

namespace tz {

// The program's dialogs on Qt Widgets, owned by the program's main window once it exists.
class DialogosQt : public Dialogos {
  public:
    explicit DialogosQt(QWidget* dono = nullptr) : dono_(dono) {}
    void DefineDono(QWidget* dono) { dono_ = dono; }

    void Mensagem(const std::string& texto, const std::string& botao,
                  const std::string& titulo) override;

  private:
    QWidget* dono_;
};

}  // namespace tz
