#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "installer/AtalhosMenu.h"
#include "platform/Registro.h"

namespace tz {

class Dialogos;
class FilaAvisos;
class Mixer;
class ProvedorDriversMidia;
class Registro;
class Relogio;
class Sistema;

// What the installer's forms run on, handed in by the program's main (or by a test).
struct ServicosInstalador {
    tz::Dialogos& Dialogos;
    tz::Sistema& Sistema;
    tz::Relogio& Relogio;
    ProvedorDriversMidia& Drivers;
    FilaAvisos& Avisos;
    tz::Mixer& Mixer;
    std::function<std::unique_ptr<Registro>()> CriaRegistro;
    // The installer's folder, the disc's, with its trailing slash.
    std::string PastaInstalador;
    // The user's configuration folder, where the merged menus go.
    std::string PastaConfiguracao;
    // Whether sound reaches an output device.
    std::function<bool()> ComSom = [] { return true; };
    // Ends the program's message loop with a status; the forms stop their work at once.
    std::function<void(int)> AoEncerrar;
    // The programs' own folder, with its trailing slash, when the disc lies elsewhere: the
    // title and the game are started from here, on the disc.
    std::string PastaProgramas = std::string();
    // Installed by the package, whose menu has the entries already: the installer records
    // only the settings.
    bool PorPacote = false;
    static constexpr const char* TextoPorPacote = "Instalado pelo pacote: só as preferências.";
    // The file the package puts beside the programs, which tells it.
    static constexpr const char* MarcaPacote = "instalado-pelo-pacote";

    // Where the programs are started from, and the arguments that make them read this disc
    // (none when they run from it).
    std::string Programas() const {
        return PastaProgramas.empty() ? PastaInstalador : PastaProgramas;
    }
    std::vector<std::string> ArgumentosDisco() const;

    bool Terminado = false;
    int CodigoSaida = 0;
    void Encerra(int codigo) {
        if (Terminado) return;
        Terminado = true;
        CodigoSaida = codigo;
        if (AoEncerrar) AoEncerrar(codigo);
    }

    // The settings store failed: the user is told (that the disk is full, on a line of its
    // own, when it is) and the installer ends with status 1.
    void FalhaRegistro(const ErroRegistro* erro = nullptr);

    // The menu group's places for the applications folder `programas` ("Programs").
    AtalhosMenu::Lugares LugaresMenu(const std::string& programas) const;
};

// A folder's path without its trailing slashes ("/" stays).
std::string SemBarraFinal(std::string pasta);

// The four entries of the menu group, in the order they are made and removed: the entry's
// file in the group's folder, its target in the installer's folder, its description.
struct ItemMenu {
    const char* Arquivo;
    const char* Alvo;
    const char* Descricao;
    bool Programa;
};
inline constexpr ItemMenu ItensMenu[] = {
    {"TiraluzUm.desktop", "Tiraluz1.exe", "Tiraluz 1", true},
    {"Balunzé balunzé.desktop", "jogo1\\Balunze.exe", "Balunzé balunzé", true},
    {"Trolerô.desktop", "jogo2\\Trolero.exe", "Trolerô", true},
    {"Leia-me.desktop", "Leia_me.txt", "Leia-me", false},
};

namespace instalador {
inline constexpr const char* TextoErroRegistro = "Erro ao tentar acessar o Registro do Windows";
// The title's icon on the disc, for the menu's entries.
inline constexpr const char* ArquivoIcone = "imagens\\tiraluz1.png";
}  // namespace instalador

// The file on this machine a target of the menu names: found without regard to case, a
// program also without its ".exe" (kept without it when it is not there at all).
std::string AlvoNoDisco(const std::string& pastaInstalador, const ItemMenu& item);

}  // namespace tz
