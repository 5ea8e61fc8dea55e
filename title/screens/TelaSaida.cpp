/*
 * Posts WM_CLOSE to the main window when a timer runs out or a mouse button is pressed, whichever
 * comes first.
 */
#include "TelaSaida.h"

#include "platform/TTimer.h"
#include "title/context/Info.h"

namespace tz {

tTelaSaida::tTelaSaida(TInfo& info) : tTelaBase(info) {
    timer_ = std::make_unique<TTimer>(Info.Servicos.Relogio);
    timer_->SetEnabled(false);
    timer_->SetInterval(Pausa);
    timer_->SetOnTimer(NoTique([this] { Fecha(); }));
    ligada_ = true;
    TocaSom(Info.CaminhoArquivoTela("_ts", 0, ".wav"));
    timer_->SetEnabled(true);
}

tTelaSaida::~tTelaSaida() {
    // The handler captures this screen, so it is stopped and dropped before the members go.
    timer_->SetEnabled(false);
    timer_->SetOnTimer(nullptr);
    timer_.reset();
    ligada_ = false;
}

void tTelaSaida::Fecha() {
    Info.Servicos.Fila.Posta(Info.Principal, Mensagem{mensagens::WM_CLOSE, 0, 0, 0});
}

void tTelaSaida::MousePressionado(int) {
    if (!ligada_) return;
    // Keeps the timer from posting a second close.
    timer_->SetEnabled(false);
    Fecha();
}

}  // namespace tz
