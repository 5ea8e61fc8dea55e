// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tz {

class Registro;

// The places a program looks for its disc, in the order it looks.
struct LugaresDisco {
    // Given on the command line (--disco): the user's choice, which no other place replaces.
    std::string Opcao;
    // The disc the installer recorded (the value "Disco" of the settings).
    std::string Configuracao;
    // The programs' own folder: the disc when the programs run from it.
    std::string PastaProgramas;
    // $XDG_DATA_DIRS as the environment holds it; unset or empty is the standard
    // "/usr/local/share:/usr/share". A package installs the disc as games/tiraluz below one.
    std::string DadosXdg;
};

// Where the disc was found: its path (a folder, with its trailing slash), or nothing, with
// every place that was looked at.
struct DiscoAchado {
    std::string Caminho;
    std::vector<std::string> Procurados;
    bool Achou() const { return !Caminho.empty(); }
};

// Finds the disc the programs read. A disc is known by its files, whatever their case: the
// three room views' backgrounds and the rooms' click sound. Nothing here writes anything.
class AchaDisco {
  public:
    static constexpr const char* Opcao = "--disco";
    // The installer's value beside the three settings of the title.
    static constexpr const char* ValorConfiguracao = "Disco";
    static constexpr const char* DadosXdgPadrao = "/usr/local/share:/usr/share";
    static constexpr const char* SubpastaDados = "games/tiraluz";

    // The one test of a disc.
    static bool EhDisco(const std::string& caminho);
    // The first place that holds a disc; a disc named by the option or nothing.
    static DiscoAchado Procura(const LugaresDisco& lugares);
    // The folders below $XDG_DATA_DIRS where a package puts the disc, in order (relative
    // entries are not data folders and are skipped).
    static std::vector<std::string> PastasDados(const std::string& dadosXdg);
    // The message when no disc was found: where the program looked, and what to do.
    static std::string TextoNaoAchado(const DiscoAchado& achado);
    // The disc the installer recorded, or nothing (also when the settings cannot be read:
    // the program reports that itself when it reads its other settings).
    static std::string LeConfiguracao(Registro& registro);
};

}  // namespace tz
