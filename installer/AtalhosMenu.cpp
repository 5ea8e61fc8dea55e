/*
 * Builds the texts of a freedesktop menu group, writes them to disk and takes the group away
 * again. Each text is put together in memory, its variable parts escaped for their format, and
 * handed whole to GravaInteiro. The menu file names entries by id, made from the group's folder
 * and the entry's file name, so the names given to CriaGrupo must be those of the files CriaAtalho
 * writes in that folder. RemoveGrupo does not delete entries: they must be gone before it is
 * called.
 */
#include "installer/AtalhosMenu.h"

#include <filesystem>
#include <system_error>

#include "base/ArquivoInteiro.h"

namespace tz {

namespace fs = std::filesystem;

namespace {

// Reads each input character once, so the ampersand of an entity just added is not escaped a
// second time.
std::string Xml(const std::string& s) {
    std::string r;
    for (const char c : s) {
        switch (c) {
            case '&':
                r += "&amp;";
                break;
            case '<':
                r += "&lt;";
                break;
            case '>':
                r += "&gt;";
                break;
            case '"':
                r += "&quot;";
                break;
            default:
                r += c;
        }
    }
    return r;
}

}  // namespace

// The path join adds the separator, so the folders in lugares_ may come with or without a trailing
// slash.
std::string AtalhosMenu::PastaGrupo() const {
    return (fs::path(lugares_.Aplicacoes) / NomeGrupo).string();
}

std::string AtalhosMenu::CaminhoDiretorio() const {
    return (fs::path(lugares_.Diretorios) / ArquivoDiretorio).string();
}

std::string AtalhosMenu::CaminhoMenu() const {
    return (fs::path(lugares_.Menus) / ArquivoMenu).string();
}

// For example, "Tiraluz 1/TiraluzUm.desktop" becomes "Tiraluz 1-TiraluzUm.desktop"; blanks stay as
// they are.
std::string AtalhosMenu::IdDesktop(const std::string& relativo) {
    std::string id = relativo;
    for (char& c : id)
        if (c == '/') c = '-';
    return id;
}

std::string AtalhosMenu::ArgumentoExec(const std::string& argumento) {
    static const std::string reservados = " \t\n\"'\\><~|&;$*?#()`";
    // An empty argument must be quoted too, or it would vanish from the command line.
    bool aspas = argumento.empty();
    for (const char c : argumento)
        if (reservados.find(c) != std::string::npos) aspas = true;
    std::string r;
    for (const char c : argumento) {
        // A lone percent sign would start a field code such as %f. It does not call for quotes by
        // itself: 50% gives 50%%.
        if (c == '%') {
            r += "%%";
            continue;
        }
        if (aspas && (c == '"' || c == '`' || c == '$' || c == '\\')) r += '\\';
        r += c;
    }
    return aspas ? "\"" + r + "\"" : r;
}

// Only a blank in first place is escaped, since readers drop blanks after the equals sign; those
// further on are kept.
std::string AtalhosMenu::EscapaValor(const std::string& valor) {
    std::string r;
    for (size_t i = 0; i < valor.size(); ++i) {
        const char c = valor[i];
        switch (c) {
            case '\\':
                r += "\\\\";
                break;
            case '\n':
                r += "\\n";
                break;
            case '\t':
                r += "\\t";
                break;
            case '\r':
                r += "\\r";
                break;
            case ' ':
                r += i == 0 ? "\\s" : " ";
                break;
            default:
                r += c;
        }
    }
    return r;
}

std::string AtalhosMenu::TextoAtalho(const std::string& alvo, const std::string& descricao,
                                     const std::string& icone, bool programa) {
    std::string t = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    t += "Name=" + EscapaValor(descricao) + "\n";
    if (programa) {
        // The menu hides the entry while its program is not there (a game of another disc).
        t += "TryExec=" + EscapaValor(alvo) + "\n";
        // Two layers, in this order: first the command line's quoting, then the file's string
        // escaping, which doubles the backslashes of the first. The path /a$b becomes "/a\$b" and
        // is written as "/a\\$b". TryExec and Path hold plain paths, so they get the second layer
        // only.
        t += "Exec=" + EscapaValor(ArgumentoExec(alvo)) + "\n";
        t += "Path=" + EscapaValor(fs::path(alvo).parent_path().string()) + "\n";
    } else {
        t += "Exec=" + EscapaValor("xdg-open " + ArgumentoExec(alvo)) + "\n";
    }
    if (!icone.empty()) t += "Icon=" + EscapaValor(icone) + "\n";
    t += "Terminal=false\n";
    return t;
}

std::string AtalhosMenu::TextoDiretorio(const std::string& icone) {
    std::string t = "[Desktop Entry]\nType=Directory\nVersion=1.0\n";
    t += "Name=" + EscapaValor(NomeGrupo) + "\n";
    if (!icone.empty()) t += "Icon=" + EscapaValor(icone) + "\n";
    return t;
}

std::string AtalhosMenu::TextoMenu(const std::vector<std::string>& ids) {
    std::string t =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
        "<Menu>\n"
        "  <Name>Applications</Name>\n"
        "  <Menu>\n"
        "    <Name>" +
        Xml(NomeGrupo) +
        "</Name>\n"
        "    <Directory>" +
        Xml(ArquivoDiretorio) +
        "</Directory>\n"
        "    <Include>\n";
    for (const std::string& id : ids) t += "      <Filename>" + Xml(id) + "</Filename>\n";
    t += "    </Include>\n  </Menu>\n</Menu>\n";
    return t;
}

bool AtalhosMenu::GravaInteiro(const std::string& arquivo, const std::string& conteudo) {
    return GravaArquivoInteiro(arquivo, conteudo);
}

bool AtalhosMenu::CriaAtalho(const std::string& alvo, const std::string& arquivo,
                             const std::string& descricao, const std::string& icone,
                             bool programa) {
    return GravaInteiro(arquivo, TextoAtalho(alvo, descricao, icone, programa));
}

bool AtalhosMenu::CriaGrupo(const std::vector<std::string>& entradas, const std::string& icone) {
    std::error_code erro;
    for (const std::string& pasta : {PastaGrupo(), lugares_.Diretorios, lugares_.Menus}) {
        // The error of the creation is not looked at; the test after it decides, so a folder that
        // was already there passes.
        fs::create_directories(pasta, erro);
        if (!fs::is_directory(pasta, erro)) return false;
    }
    std::vector<std::string> ids;
    for (const std::string& e : entradas)
        ids.push_back(IdDesktop(std::string(NomeGrupo) + "/" + e));
    // The menu file comes last and is written only if the directory entry it refers to was.
    return GravaInteiro(CaminhoDiretorio(), TextoDiretorio(icone)) &&
           GravaInteiro(CaminhoMenu(), TextoMenu(ids));
}

bool AtalhosMenu::RemoveGrupo() {
    std::error_code erro;
    // The menu first: a menu without its folder's entries shows nothing.
    fs::remove(CaminhoMenu(), erro);
    fs::remove(CaminhoDiretorio(), erro);
    // Deletes the folder only when empty. A folder that was never there gives false without an
    // error, so the line below asks whether it still exists and counts its absence as success.
    const bool removida = fs::remove(PastaGrupo(), erro) && !erro;
    return removida || !fs::exists(PastaGrupo(), erro);
}

}  // namespace tz
