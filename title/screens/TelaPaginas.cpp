#include "TelaPaginas.h"

#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "title/context/Info.h"
#include "title/context/MensagensTela.h"

namespace tz {

tBotoesPaginas::tBotoesPaginas(TInfo& info, const Botoes& b) : tModeloTela(info) {
    BotaoVolta =
        tSpriteBotao::Configura(*Quadros, b.Volta.X, b.Volta.Y, b.VoltaSolto, b.VoltaPressionado,
                                cursores::crEmFrente, cursores::crProibido, *info.Palco, "", 0, 0);
}

// The template, the buttons and the arrows exist already (the first bases); the screen base
// then loads page 00 and shows it with them.
tTelaPaginas::tTelaPaginas(TInfo& info, const Botoes& b)
    : tBotoesPaginas(info, b), tSetasPaginas(info, *Quadros, b.Setas), tTelaBase(info) {
    BotaoAnterior->OnClick = [this](TzObjetoGrafico&) { Recua(); };
    BotaoProximo->OnClick = [this](TzObjetoGrafico&) { Avanca(); };
}

tTelaPaginas::~tTelaPaginas() {
    LimpaCliques();
}

void tTelaPaginas::LimpaCliques() {
    for (tSpriteBotao* b : {BotaoVolta, BotaoAnterior, BotaoProximo})
        if (b != nullptr) b->OnClick = nullptr;
}

void tTelaPaginas::Avanca() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    Vira(1, true);
}

void tTelaPaginas::Recua() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    Vira(-1, true);
}

tTelaAjuda::tTelaAjuda(TInfo& info)
    : tTelaPaginas(info,
                   {"Volt_C", "Volt_N", {297, 444}, {"Prev_C", "Prev_N", "Next_C", "Next_N"}}) {
    BotaoVolta->OnClick = [this](TzObjetoGrafico&) { Volta(); };
}

void tTelaAjuda::Volta() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    LimpaCliques();
    // Help left the saved message alone, so this rebuilds the screen it was opened from.
    const Mensagem& m = Info.UltimaMensagem;
    Info.Servicos.Fila.Posta(Info.Principal, Mensagem{m.Msg, m.WParam, m.LParam, 0});
}

tTelaCreditos::tTelaCreditos(TInfo& info)
    : tTelaPaginas(info,
                   {"Volt_N", "Volt_C", {296, 440}, {"Prev_N", "Prev_C", "Next_N", "Next_C"}}) {
    BotaoVolta->OnClick = [this](TzObjetoGrafico&) { AoClicarVolta(); };
}

void tTelaCreditos::AoClicarVolta() {
    // Runs inside the handler it clears: nothing of the handler is used after this point.
    LimpaCliques();
    Volta();
}

void tTelaCreditos::Volta() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    Info.Servicos.Fila.Posta(Info.Principal, Mensagem{mensagens::WM_QUARTO, -1, 0, 0});
}

}  // namespace tz
