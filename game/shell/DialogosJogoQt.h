#pragma once

#include <QImage>
#include <QPointer>
#include <memory>
#include <string>

#include "game/DialogosJogo.h"

class QWidget;

namespace tz {

class ServicoCursor;
class TFBlack;
class TFSair;
class TFSenha;

// The game's forms on Qt, over the stage window. The password dialog and the exit
// confirmation live as long as the program; the others are made for each showing.
class DialogosJogoQt : public DialogosJogo {
  public:
    // `pastaArte`: where the help page and the message form's icon are read from.
    DialogosJogoQt(QWidget* janela, ServicoCursor* cursor, const std::string& pastaArte);
    ~DialogosJogoQt() override;

    void MostraCapa() override;
    void FechaCapa() override;
    void MostraMensagem(const std::string& texto, const std::string& titulo,
                        const std::string& botao) override;
    int Senha(std::string& texto) override;
    int Sair() override;
    void Ajuda() override;

  private:
    QWidget* janela_;
    std::string pastaArte_;
    QImage icone_;
    std::unique_ptr<TFSenha> senha_;
    std::unique_ptr<TFSair> sair_;
    std::unique_ptr<TFBlack> capa_;
    QPointer<TFBlack> capaFechada_;
};

}  // namespace tz
