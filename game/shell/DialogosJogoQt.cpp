#include "game/shell/DialogosJogoQt.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "game/shell/FormsJogo.h"
#include "platform/CaminhoDisco.h"
#include "platform/qt/FormModal.h"

namespace tz {

DialogosJogoQt::DialogosJogoQt(QWidget* janela, ServicoCursor* cursor, const std::string& pastaArte)
    : janela_(janela),
      pastaArte_(pastaArte),
      icone_(CarregaFigura(CaminhoDisco::Resolve(pastaArte + "icone.bmp"))),
      senha_(std::make_unique<TFSenha>(cursor, janela)),
      sair_(std::make_unique<TFSair>(janela)) {}

DialogosJogoQt::~DialogosJogoQt() {
    // A cover closed but not yet deleted when the loop ended.
    delete capaFechada_;
}

void DialogosJogoQt::MostraCapa() {
    capa_ = std::make_unique<TFBlack>();
    capa_->show();
    // Showing only queues the painting; handling the events now lets the cover be drawn before the
    // caller goes on with other work.
    QCoreApplication::processEvents();
}

void DialogosJogoQt::FechaCapa() {
    if (!capa_) return;
    // Closed from the window's activation: Qt is still going through the windows it tells of
    // the change, this one among them, so it is hidden now and deleted once Qt has done.
    capa_->hide();
    capaFechada_ = capa_.release();
    capaFechada_->deleteLater();
}

void DialogosJogoQt::MostraMensagem(const std::string& texto, const std::string& titulo,
                                    const std::string& botao) {
    tz::MostraMensagem(texto, titulo, botao, icone_, janela_);
}

int DialogosJogoQt::Senha(std::string& texto) {
    senha_->Edit->setText(QString::fromStdString(texto));
    const int r = ExecutaModal(*senha_);
    // The edited text goes back whatever button was pressed, so the caller must look at the code
    // before using it.
    texto = senha_->Edit->text().toStdString();
    return r;
}

int DialogosJogoQt::Sair() {
    return ExecutaModal(*sair_);
}

void DialogosJogoQt::Ajuda() {
    TFHelp f(CarregaFigura(CaminhoDisco::Resolve(pastaArte_ + "ajuda.bmp")),
             janela_ != nullptr ? FatorDoPalco(*janela_) : 1.0, janela_);
    f.exec();
}

}  // namespace tz
