#pragma once

#include <functional>
#include <string>

namespace tz::disco {

// Writes the game's folder of the disc: its pictures and sprites into Jogo1/arte, its sounds
// and its music into Jogo1/som. `caminho` turns a name relative to the disc into the path to
// write (creating its folder and recording it for the manifest).
void EscreveJogo(const std::function<std::string(const std::string&)>& caminho);

}  // namespace tz::disco
