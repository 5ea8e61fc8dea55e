// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "base/DiscoArquivos.h"
#include "platform/OpcoesPrograma.h"

namespace tz {

class Dialogos;

// A program as the desktop knows it: the class of its X11 windows (the application's name),
// and the reverse-DNS id that names its desktop file, its AppStream data, its icon and its
// Wayland app id alike.
struct IdentidadePrograma {
    const char* Nome;
    const char* IdAplicacao;
};

namespace identidade {
inline constexpr IdentidadePrograma Titulo{"Tiraluz1", "io.github.tiraluz.tiraluz1"};
inline constexpr IdentidadePrograma Jogo{"balunze", "io.github.tiraluz.balunze"};
}  // namespace identidade

// Right after the application object: its name and desktop file. The installer keeps its
// own name and no desktop file (the package's menu has none for it).
void IdentificaPrograma(const IdentidadePrograma& id);

// The icon of every window the program opens: the installed hicolor icons named `idIcone`
// (below each folder of $XDG_DATA_HOME and $XDG_DATA_DIRS), or else the picture on the disc.
void DefineIconePrograma(const std::string& idIcone, const std::string& arquivoDisco);

// The disc the program reads: the option, the installer's setting, the programs' own folder,
// the data folders of $XDG_DATA_DIRS. When none holds one, the message says where the program
// looked (on the standard error as well) and the answer is empty: the program ends.
// A disc image or a drive named by the option (or, without one, by the setting) is opened
// and mounted at its own path for as long as `montagem` lives; one that cannot be read gives
// its message and the program ends (a setting's is passed over for the other places).
std::string AchaDiscoDoPrograma(const OpcoesPrograma& opcoes, const std::string& pastaProgramas,
                                Dialogos& dialogos,
                                std::unique_ptr<MontagensDisco::Montagem>& montagem);

}  // namespace tz
