#include "TelaPesquisas.h"

#include <initializer_list>

#include "KitMidia.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "title/context/DialogosImpressao.h"
#include "title/context/Info.h"
#include "title/context/MensagensTela.h"
#include "title/screens/SpriteBotao.h"

namespace tz {

using cursores::crEmFrente;

tQuadrosPesquisa::tQuadrosPesquisa(TInfo& info) : tModeloTela(info) {
    TzBox& palco = *info.Palco;
    // Every hint ends with a blank, which keeps a little room after the text in the hint
    // window. Should the back link fail, the template's holder takes the print link off the
    // stage.
    BotaoImprime = CriaSprite(palco, *Quadros, "Impr_0", ImprimeX, ImprimeY, crEmFrente,
                              "Imprimir texto ", 30, -20);
    BotaoVolta =
        CriaSprite(palco, *Quadros, "Volt_0", VoltaX, VoltaY, crEmFrente, "Voltar ", 30, -20);
}

// The template, the links and the arrows exist already (the first bases); the screen base then
// loads page 00 with its colours and shows it with them.
tTelaPesquisas::tTelaPesquisas(TInfo& info)
    : tQuadrosPesquisa(info),
      tSetasPaginas(info, *Quadros, {"Prev_N", "Prev_C", "Next_N", "Next_C"}),
      tTelaBase(info) {
    BotaoImprime->OnClick = [this](TzObjetoGrafico&) { ImprimeTexto(); };
    BotaoVolta->OnClick = [this](TzObjetoGrafico&) { Volta(); };
    BotaoAnterior->OnClick = [this](TzObjetoGrafico&) { Recua(); };
    BotaoProximo->OnClick = [this](TzObjetoGrafico&) { Avanca(); };
}

tTelaPesquisas::~tTelaPesquisas() {
    DesligaAcoes();
}

void tTelaPesquisas::DesligaAcoes() {
    for (TzObjetoGrafico* o : std::initializer_list<TzObjetoGrafico*>{BotaoImprime, BotaoVolta,
                                                                      BotaoAnterior, BotaoProximo})
        o->OnClick = nullptr;
}

// The pages after page 00 keep the stage's palette: every page of a song is drawn in it.
void tTelaPesquisas::Avanca() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    Vira(1, false);
}

void tTelaPesquisas::Recua() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    Vira(-1, false);
}

void tTelaPesquisas::ImprimeTexto() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    TzBox& palco = *Info.Palco;
    palco.AtivaDicas(false);
    AnimaSprite(palco, Info.Servicos.Relogio, *BotaoImprime, "Impr_", 15, ImprimeX, ImprimeY, 33);
    // The form is modal: it returns when the parent is done with it. A text that is not there
    // shows nothing, and the screen goes on as after the form.
    Info.Servicos.Impressao.ImprimeTexto(Info.CaminhoArquivoTela("_tx", 0, ".rtf"));
    BotaoImprime->AchaFrame("Impr_0");
    BotaoImprime->PosicionaPonto("0", ImprimeX, ImprimeY);
    palco.AtualizaAlterados();
    palco.CopiaParaTela();
    palco.AtivaDicas(true);
}

void tTelaPesquisas::Volta() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    TzBox& palco = *Info.Palco;
    palco.AtivaDicas(false);
    // Runs inside the back link's click, which this clears: nothing of the handler is used
    // after this point.
    DesligaAcoes();
    AnimaSprite(palco, Info.Servicos.Relogio, *BotaoVolta, "Volt_", 15, VoltaX, VoltaY, 33);
    Info.Servicos.Fila.Posta(Info.Principal, Mensagem{mensagens::WM_FILME, Info.Musica, 0, 0});
    palco.AtivaDicas(true);
}

}  // namespace tz
