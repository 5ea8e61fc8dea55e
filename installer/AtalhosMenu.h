#pragma once

#include <string>
#include <vector>

namespace tz {

// The program group of the desktop's applications menu, the freedesktop way: the entries are
// desktop entry files in a folder of the user's applications folder, and a submenu gathers them
// through a directory entry (its name and icon) and a menu file merged into the applications
// menu. Every file is written whole through a temporary file beside it, so that a menu never
// reads half an entry.
class AtalhosMenu {
  public:
    // The folders the group's files go to.
    struct Lugares {
        std::string Aplicacoes;  // the user's applications folder ("Programs")
        std::string Diretorios;  // directory entries (XDG data home + "/desktop-directories")
        std::string Menus;       // merged menus (XDG config home + "/menus/applications-merged")
    };

    static constexpr const char* NomeGrupo = "Tiraluz 1";
    static constexpr const char* ArquivoDiretorio = "quorvane-tiraluz-1.directory";
    static constexpr const char* ArquivoMenu = "quorvane-tiraluz-1.menu";

    explicit AtalhosMenu(Lugares lugares) : lugares_(std::move(lugares)) {}

    std::string PastaGrupo() const;
    std::string CaminhoDiretorio() const;
    std::string CaminhoMenu() const;

    // The group's folder, its directory entry and its menu file naming `entradas` (file names
    // in the group's folder); false when any of them cannot be made.
    bool CriaGrupo(const std::vector<std::string>& entradas, const std::string& icone);

    // One entry: `alvo` is a program (started as it is, hidden while it is missing) or a
    // document (opened with the desktop's viewer for its kind). False when it cannot be written.
    static bool CriaAtalho(const std::string& alvo, const std::string& arquivo,
                           const std::string& descricao, const std::string& icone, bool programa);

    // Removes the group's folder (only when empty), its directory entry and its menu file;
    // false when the folder stays.
    bool RemoveGrupo();

    // The text of an entry's file, of the directory entry, of the menu file.
    static std::string TextoAtalho(const std::string& alvo, const std::string& descricao,
                                   const std::string& icone, bool programa);
    static std::string TextoDiretorio(const std::string& icone);
    static std::string TextoMenu(const std::vector<std::string>& ids);

    // A desktop file's id as menus name it: its path below the applications folder with the
    // slashes turned into dashes.
    static std::string IdDesktop(const std::string& relativo);

    // An argument of the Exec key: quoted when it holds a reserved character, with the
    // characters that quotes do not protect escaped; a percent sign doubled.
    static std::string ArgumentoExec(const std::string& argumento);
    // A value as the desktop entry's strings are escaped (backslash, line breaks, tabs, a
    // leading blank).
    static std::string EscapaValor(const std::string& valor);

    // Writes `conteudo` to `arquivo` through a temporary file in the same folder, replacing
    // it only when the whole text is on the disk.
    static bool GravaInteiro(const std::string& arquivo, const std::string& conteudo);

  private:
    Lugares lugares_;
};

}  // namespace tz
