/*
 * Maps a game's number to its program and window caption, and tests whether that program can be
 * run from the disc.
 */
#include "title/context/Jogos.h"

#include <unistd.h>

#include <filesystem>

#include "platform/CaminhoDisco.h"

namespace tz {

JogoDoDisco JogoNumero(int32_t jogo) {
    if (jogo == 1) return {"Jogo1\\balunze.exe", "Balunzé, balunzé"};
    if (jogo == 2) return {"Jogo2\\trolero.exe", "Trolerô"};
    return {};
}

bool JogoNoDisco(const std::string& pastaPrograma, int32_t jogo) {
    const JogoDoDisco j = JogoNumero(jogo);
    // An unknown number stops here; otherwise the path looked up would be the program folder
    // itself.
    if (j.Programa.empty()) return false;
    const std::string caminho = CaminhoDisco::ResolvePrograma(pastaPrograma + j.Programa);
    std::error_code e;
    return std::filesystem::is_regular_file(caminho, e) && ::access(caminho.c_str(), X_OK) == 0;
}

}  // namespace tz
