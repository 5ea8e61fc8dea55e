// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tz {

// The options every program takes before its other arguments: --disco PATH (or
// --disco=PATH), --version, --help; "--" ends them. What follows is the program's own
// command line, untouched (the game runs it back when it closes, the title counts it).
struct OpcoesPrograma {
    std::string Disco;
    bool Versao = false;
    bool Ajuda = false;
    // An option that cannot be understood: the message for the user.
    std::string Erro;
    std::vector<std::string> Resto;

    static OpcoesPrograma Le(const std::vector<std::string>& argumentos);
    // argv without the program itself.
    static OpcoesPrograma Le(int argc, char** argv);

    // For the programs that start each other: the disc option in front of `resto`.
    static std::vector<std::string> ComDisco(const std::string& disco,
                                             std::vector<std::string> resto);
};

// --version and --help, printed on the standard output before any window is made; a bad
// option on the standard error. Returns the exit status when the program ends here, -1 when
// it goes on. `programa` is the name the program is installed under, `uso` its usage line.
int TrataOpcoesDeTexto(const OpcoesPrograma& opcoes, const char* programa, const char* uso);

}  // namespace tz
