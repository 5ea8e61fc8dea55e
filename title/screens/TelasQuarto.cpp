/*
 * Each view stores its position in Info.Quarto, from -1 to 1, and creates the hot spots of that
 * same number. Turning sends WM_QUARTO with the neighbour's number: from the middle, Avanca asks
 * for 1 and Recua for -1.
 */
#include "TelasQuarto.h"

#include "title/context/Info.h"
#include "title/context/MensagensTela.h"

namespace tz {

using namespace mensagens;

tTelaQuartoEsquerda::tTelaQuartoEsquerda(TInfo& info) : tTelaQuarto(info) {
    Info.Quarto = -1;
    CriaPontos(-1, Pontos);
}

void tTelaQuartoEsquerda::Avanca() {
    TrocaTela(WM_QUARTO, 0);
}

tTelaQuartoMeio::tTelaQuartoMeio(TInfo& info) : tTelaQuarto(info) {
    Info.Quarto = 0;
    CriaPontos(0, Pontos);
}

void tTelaQuartoMeio::Avanca() {
    TrocaTela(WM_QUARTO, 1);
}

void tTelaQuartoMeio::Recua() {
    TrocaTela(WM_QUARTO, -1);
}

tTelaQuartoDireita::tTelaQuartoDireita(TInfo& info) : tTelaQuarto(info) {
    Info.Quarto = 1;
    CriaPontos(1, Pontos);
}

void tTelaQuartoDireita::Recua() {
    TrocaTela(WM_QUARTO, 0);
}

}  // namespace tz
