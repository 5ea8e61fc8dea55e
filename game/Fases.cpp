/*
 * Keeps the table of the phases and turns typed text into a request. ConfereSenha normalises the
 * text, tests the four words and then the table; IntervaloDaPalavra turns a speed word into a
 * timer interval. A phase number is its table index plus one.
 */
#include "game/Fases.h"

namespace tz {

const std::array<TFase, NumFases> Fases{{
    {"QOVRENTULA", 20, 2, 40, 10, false, 0, 0, 0, 0, 0},
    {"MIRZABOCEK", 20, 4, 40, 15, false, 0, 0, 0, 0, 0},
    {"TUNDELIVAR", 20, 4, 40, 15, true, 2000, 1000, 0, 0, 0},
    {"GOSPERILMA", 20, 4, 40, 20, true, 600, 500, 500, 0, 0},
    {"FARNOKVITE", 20, 5, 50, 15, true, 600, 500, 300, 2, 200},
    {"LUBIMERSAD", 20, 5, 55, 15, true, 500, 300, 200, 0, 150},
    {"DROVASKELT", 20, 6, 55, 15, true, 500, 200, 200, 2, 150},
    {"NEBULORIKA", 20, 6, 55, 15, true, 500, 200, 200, 3, 150},
    {"CORVIDEMPA", 20, 6, 60, 10, true, 500, 200, 200, 3, 150},
    {"WISTROLUM", 20, 8, 55, 15, true, 100, 100, 200, 4, 100},
}};

namespace {

// Cuts to ten characters after trimming, so " mirzabocekxy " still becomes MIRZABOCEK. The letters
// a to z are raised by hand, which leaves accented bytes as they are.
std::string Normaliza(const std::string& texto) {
    size_t i = 0, f = texto.size();
    // Blanks as the platform trims them: spaces and control characters.
    while (i < f && static_cast<unsigned char>(texto[i]) <= ' ') ++i;
    while (f > i && static_cast<unsigned char>(texto[f - 1]) <= ' ') --f;
    std::string r = texto.substr(i, f - i);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (r.size() > 10) r.resize(10);
    return r;
}

}  // namespace

PedidoSenha ConfereSenha(const std::string& texto) {
    const std::string s = Normaliza(texto);
    PedidoSenha p;
    if (s == "AERONAVE")
        p.palavra = PedidoSenha::Palavra::Aeronave;
    else if (s == "TARTARUG")
        p.palavra = PedidoSenha::Palavra::Tartarug;
    else if (s == "LERD")
        p.palavra = PedidoSenha::Palavra::Lerd;
    else if (s == "PADRAO")
        p.palavra = PedidoSenha::Palavra::Padrao;
    // No password equals one of the words, so a word leaves fase at 0. MIRZABOCEK is found at
    // index 1 and gives phase 2.
    for (int i = 0; i < NumFases; ++i) {
        if (s == Fases[static_cast<size_t>(i)].Senha) {
            p.fase = i + 1;
            break;
        }
    }
    return p;
}

int32_t IntervaloDaPalavra(PedidoSenha::Palavra p) {
    switch (p) {
        case PedidoSenha::Palavra::Tartarug:
            return 500;
        case PedidoSenha::Palavra::Lerd:
            return 250;
        case PedidoSenha::Palavra::Padrao:
            return 67;
        // The caller takes 0 as "leave the interval alone".
        default:
            return 0;
    }
}

}  // namespace tz
