#include "TelasQuarto.h"

#include "engine/TzBox.h"
#include "title/context/Info.h"
#include "title/context/MensagensTela.h"

namespace tz {

using namespace mensagens;
using cursores::crDireita;
using cursores::crEmFrente;
using cursores::crEsquerda;

// Every hint ends with a blank, which keeps a little room after the text in the hint window.

tTelaQuartoEsquerda::tTelaQuartoEsquerda(TInfo& info) : tTelaQuarto(info) {
    Info.Quarto = -1;
    const TzBox& palco = *Info.Palco;
    auto& p = Pontos;
    CriaSpriteVazio(
        p[0], palco.Width() - 10, 0, 10, palco.Height(), crDireita,
        [this](TzObjetoGrafico&) { Avanca(); }, "Vista do centro ", -70, 240);
    CriaSpriteVazio(
        p[1], 413, 35, 88, 121, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 2); }, "Samba-Lelê ", 30, -20);
    CriaSpriteVazio(
        p[2], 75, 101, 95, 97, crEmFrente, [this](TzObjetoGrafico&) { Info.MostraPreferencias(); },
        "Preferências ", 30, -20);
    CriaSpriteVazio(
        p[3], 171, 110, 86, 85, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 0); }, "O trem de ferro ", 30, -20);
    CriaSpriteVazio(
        p[4], 263, 97, 55, 85, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 3); }, "O cravo brigou com a rosa ", 30,
        -20);
    CriaSpriteVazio(
        p[5], 347, 224, 105, 38, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_ESTORIAS, 11); }, "As almas penadas ", 30,
        -20);
    CriaSpriteVazio(
        p[6], 243, 0, 75, 80, crEmFrente, [this](TzObjetoGrafico&) { TrocaTela(WM_CREDITOS, 0); },
        "Créditos ", 30, 85);
}

void tTelaQuartoEsquerda::Avanca() {
    TrocaTela(WM_QUARTO, 0);
}

tTelaQuartoMeio::tTelaQuartoMeio(TInfo& info) : tTelaQuarto(info) {
    Info.Quarto = 0;
    const TzBox& palco = *Info.Palco;
    auto& p = Pontos;
    CriaSpriteVazio(
        p[0], palco.Width() - 10, 0, 10, palco.Height(), crDireita,
        [this](TzObjetoGrafico&) { Avanca(); }, "Vista da direita ", -70, 240);
    CriaSpriteVazio(
        p[1], 0, 0, 10, palco.Height(), crEsquerda, [this](TzObjetoGrafico&) { Recua(); },
        "Vista da esquerda ", 10, 240);
    CriaSpriteVazio(
        p[2], 389, 52, 41, 39, crEmFrente, [this](TzObjetoGrafico&) { TrocaTela(WM_SAIDA, 0); },
        "Volta para o Windows ", 30, -20);
    CriaSpriteVazio(
        p[3], 405, 277, 84, 99, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 9); }, "Boi da cara preta ", 30, -20);
    CriaSpriteVazio(
        p[4], 285, 33, 25, 42, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 7); }, "Sereno ", 30, -20);
    CriaSpriteVazio(
        p[5], 537, 144, 59, 69, crEmFrente, [this](TzObjetoGrafico&) { IniciaJogo(2); },
        "Jogo Trolerô ", -30, -20);
    CriaSpriteVazio(
        p[6], 185, 242, 74, 61, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 4); }, "Peixe vivo ", 30, -20);
    CriaSpriteVazio(
        p[7], 293, 272, 110, 111, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 1); }, "Carneirinho, carneirão ", 30,
        -20);
    CriaSpriteVazio(
        p[8], 513, 345, 88, 63, crEmFrente, [this](TzObjetoGrafico&) { IniciaJogo(1); },
        "Jogo Balunzé, balunzé ", 30, -20);
}

void tTelaQuartoMeio::Avanca() {
    TrocaTela(WM_QUARTO, 1);
}

void tTelaQuartoMeio::Recua() {
    TrocaTela(WM_QUARTO, -1);
}

tTelaQuartoDireita::tTelaQuartoDireita(TInfo& info) : tTelaQuarto(info) {
    Info.Quarto = 1;
    const TzBox& palco = *Info.Palco;
    auto& p = Pontos;
    CriaSpriteVazio(
        p[0], 0, 0, 10, palco.Height(), crEsquerda, [this](TzObjetoGrafico&) { Recua(); },
        "Vista do centro ", 10, 240);
    CriaSpriteVazio(
        p[1], 444, 0, 87, 89, crEmFrente, [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 6); },
        "Balunzé, balunzé ", 30, 94);
    CriaSpriteVazio(
        p[2], 9, 330, 109, 110, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 9); }, "Boi da cara preta ", 30, -20);
    CriaSpriteVazio(
        p[3], 368, 274, 71, 87, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 8); }, "Meu pintinho amarelinho ", 30,
        -20);
    CriaSpriteVazio(
        p[4], 0, 58, 34, 47, crEmFrente, [this](TzObjetoGrafico&) { TrocaTela(WM_SAIDA, 0); },
        "Volta para o Windows ", 30, -20);
    CriaSpriteVazio(
        p[5], 168, 161, 61, 76, crEmFrente, [this](TzObjetoGrafico&) { IniciaJogo(2); },
        "Jogo Trolerô ", 30, -20);
    CriaSpriteVazio(
        p[6], 142, 388, 89, 74, crEmFrente, [this](TzObjetoGrafico&) { IniciaJogo(1); },
        "Jogo Balunzé, balunzé ", 30, -20);
    CriaSpriteVazio(
        p[7], 471, 216, 52, 94, crEmFrente,
        [this](TzObjetoGrafico&) { TransicaoFilme(WM_FILME, 5); }, "Marcha soldado ", 30, -20);
    CriaSpriteVazio(
        p[8], 535, 323, 91, 87, crEmFrente, [this](TzObjetoGrafico&) { TrocaTela(WM_AJUDA, 0); },
        "Ajuda ", 30, -20);
}

void tTelaQuartoDireita::Recua() {
    TrocaTela(WM_QUARTO, 0);
}

}  // namespace tz
