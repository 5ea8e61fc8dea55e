#pragma once

#include <cstddef>
#include <cstdint>

#include "base/HostPalco.h"
#include "title/context/MensagensTela.h"
#include "title/context/TamanhoPalco.h"

namespace tz {

// One hot spot of a room view: where it lies (stage pixels), its cursor, its hint with the
// hint's offset from the spot's corner, and what a click on it does.
struct PontoQuarto {
    enum class Acao {
        Avanca,        // the view's own Avanca: the strip on the right edge
        Recua,         // the view's own Recua: the strip on the left edge
        Preferencias,  // the preferences dialog, over the room
        Transicao,     // the room's movie number Parametro, then Mensagem with Parametro
        TrocaTela,     // the click sound, then Mensagem with Parametro
        Jogo,          // game number Parametro starts when the program closes, which it does now
    };

    int32_t Vista;  // -1 left, 0 middle, 1 right
    const char* Dica;
    int32_t X, Y, W, H;
    int16_t Cursor;
    int32_t DicaX, DicaY;
    Acao Clique;
    uint32_t Mensagem;
    int64_t Parametro;
};

// The hot spots of the three views, each view's in the order it adds them to the stage: where
// two overlap, the later one gives cursor and hint, and a click reaches both, the earlier
// first. The room views build their spots from this table and the disc builder paints the
// object each spot stands for under it, so that the picture and the spots agree. Every hint
// ends with a blank, which keeps a little room after the text in the hint window.
namespace pontos_quarto {
using A = PontoQuarto::Acao;
using namespace mensagens;
using namespace cursores;
// The edge strips run along the stage's sides, ten pixels wide (the context makes the stage
// LarguraPalco x AlturaPalco).
constexpr int32_t Direita = LarguraPalco - 10;

inline constexpr PontoQuarto Tabela[] = {
    {-1, "Vista do centro ", Direita, 0, 10, AlturaPalco, crDireita, -70, 240, A::Avanca, 0, 0},
    {-1, "Samba-Lelê ", 413, 35, 88, 121, crEmFrente, 30, -20, A::Transicao, WM_FILME, 2},
    {-1, "Preferências ", 75, 101, 95, 97, crEmFrente, 30, -20, A::Preferencias, 0, 0},
    {-1, "O trem de ferro ", 171, 110, 86, 85, crEmFrente, 30, -20, A::Transicao, WM_FILME, 0},
    {-1, "O cravo brigou com a rosa ", 263, 97, 55, 85, crEmFrente, 30, -20, A::Transicao, WM_FILME,
     3},
    {-1, "As almas penadas ", 347, 224, 105, 38, crEmFrente, 30, -20, A::Transicao, WM_ESTORIAS,
     11},
    {-1, "Créditos ", 243, 0, 75, 80, crEmFrente, 30, 85, A::TrocaTela, WM_CREDITOS, 0},

    {0, "Vista da direita ", Direita, 0, 10, AlturaPalco, crDireita, -70, 240, A::Avanca, 0, 0},
    {0, "Vista da esquerda ", 0, 0, 10, AlturaPalco, crEsquerda, 10, 240, A::Recua, 0, 0},
    {0, "Volta para o Windows ", 389, 52, 41, 39, crEmFrente, 30, -20, A::TrocaTela, WM_SAIDA, 0},
    {0, "Boi da cara preta ", 405, 277, 84, 99, crEmFrente, 30, -20, A::Transicao, WM_FILME, 9},
    {0, "Sereno ", 285, 33, 25, 42, crEmFrente, 30, -20, A::Transicao, WM_FILME, 7},
    {0, "Jogo Trolerô ", 537, 144, 59, 69, crEmFrente, -30, -20, A::Jogo, 0, 2},
    {0, "Peixe vivo ", 185, 242, 74, 61, crEmFrente, 30, -20, A::Transicao, WM_FILME, 4},
    {0, "Carneirinho, carneirão ", 293, 272, 110, 111, crEmFrente, 30, -20, A::Transicao, WM_FILME,
     1},
    {0, "Jogo Balunzé, balunzé ", 513, 345, 88, 63, crEmFrente, 30, -20, A::Jogo, 0, 1},

    {1, "Vista do centro ", 0, 0, 10, AlturaPalco, crEsquerda, 10, 240, A::Recua, 0, 0},
    {1, "Balunzé, balunzé ", 444, 0, 87, 89, crEmFrente, 30, 94, A::Transicao, WM_FILME, 6},
    {1, "Boi da cara preta ", 9, 330, 109, 110, crEmFrente, 30, -20, A::Transicao, WM_FILME, 9},
    {1, "Meu pintinho amarelinho ", 368, 274, 71, 87, crEmFrente, 30, -20, A::Transicao, WM_FILME,
     8},
    {1, "Volta para o Windows ", 0, 58, 34, 47, crEmFrente, 30, -20, A::TrocaTela, WM_SAIDA, 0},
    {1, "Jogo Trolerô ", 168, 161, 61, 76, crEmFrente, 30, -20, A::Jogo, 0, 2},
    {1, "Jogo Balunzé, balunzé ", 142, 388, 89, 74, crEmFrente, 30, -20, A::Jogo, 0, 1},
    {1, "Marcha soldado ", 471, 216, 52, 94, crEmFrente, 30, -20, A::Transicao, WM_FILME, 5},
    {1, "Ajuda ", 535, 323, 91, 87, crEmFrente, 30, -20, A::TrocaTela, WM_AJUDA, 0},
};
}  // namespace pontos_quarto

inline constexpr const auto& PontosQuarto = pontos_quarto::Tabela;

// How many hot spots a view has.
constexpr size_t NumPontosQuarto(int32_t vista) {
    size_t n = 0;
    for (const PontoQuarto& p : PontosQuarto) n += p.Vista == vista;
    return n;
}

}  // namespace tz
