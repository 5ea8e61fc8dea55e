#pragma once

namespace tz {

// What the title program says, and it stays on the room view, when the game chosen is not on
// the disc, or did not open.
inline constexpr const char* TextoJogoAusente = "Este jogo não está neste disco.";
inline constexpr const char* TextoJogoNaoAbriu = "O jogo não pôde ser aberto.";

}  // namespace tz
