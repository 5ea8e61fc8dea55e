#pragma once

#include <cstdint>
#include <string>

namespace tz {

// A game the title program starts when it closes: its program, from the program folder, and
// the caption of the window the title program waits for.
struct JogoDoDisco {
    std::string Programa;
    std::string Titulo;
};

// The game by its number (1 the first, 2 the second); an empty program for any other number.
JogoDoDisco JogoNumero(int32_t jogo);

// True when the game's program lies in `pastaPrograma` (with its trailing separator) as a file
// that can be run: a disc may come without one of its games.
bool JogoNoDisco(const std::string& pastaPrograma, int32_t jogo);

// What the title program says, and it stays on the room view, when the game chosen is not on
// the disc, or did not open.
inline constexpr const char* TextoJogoAusente = "Este jogo não está neste disco.";
inline constexpr const char* TextoJogoNaoAbriu = "O jogo não pôde ser aberto.";

}  // namespace tz
