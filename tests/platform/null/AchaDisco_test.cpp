// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AchaDisco.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/OpcoesPrograma.h"
#include "platform/null/RegistroNulo.h"
#include "util/Temporario.h"

namespace tz {
namespace {

namespace fs = std::filesystem;

// A disc's identifying files, in the case given.
void FazDisco(const fs::path& pasta, bool maiusculas = false) {
    for (const char* nome :
         {"GE/GEE_bg00.bmp", "GE/GEF_bg00.bmp", "GE/GEG_bg00.bmp", "GE/Plim2216.wav"}) {
        std::string n = nome;
        // The whole relative path changes case, folder included: "GE/GEE_bg00.bmp" becomes
        // "GE/GEE_BG00.BMP".
        if (maiusculas)
            for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // An ofstream creates no folders, so the parent must exist before the write; on later
        // turns it is already there and the call does nothing.
        fs::create_directories((pasta / n).parent_path());
        std::ofstream(pasta / n) << "x";
    }
}

TEST(AchaDisco, UmDiscoSeReconhecePelosArquivosEmQualquerCaixa) {
    teste::PastaTemporaria t;
    FazDisco(t.Caminho() / "a");
    FazDisco(t.Caminho() / "b", true);
    FazDisco(t.Caminho() / "c");
    // Three of the four files remain, and that is not enough: one missing name rules the folder
    // out.
    fs::remove(t.Caminho() / "c/GE/GEG_bg00.bmp");
    fs::create_directories(t.Caminho() / "d/GE/GEE_bg00.bmp");  // a folder is no file
    EXPECT_TRUE(AchaDisco::EhDisco(t / "a"));
    EXPECT_TRUE(AchaDisco::EhDisco(t / "b/"));
    EXPECT_FALSE(AchaDisco::EhDisco(t / "c"));
    EXPECT_FALSE(AchaDisco::EhDisco(t / "d"));
    EXPECT_FALSE(AchaDisco::EhDisco(t / "a/GE/GEF_bg00.bmp"));
    EXPECT_FALSE(AchaDisco::EhDisco(""));
    EXPECT_FALSE(AchaDisco::EhDisco(t / "nada"));
}

TEST(AchaDisco, AOrdemDosLugaresEOQueFoiProcurado) {
    teste::PastaTemporaria t;
    const std::string opcao = t / "opcao", conf = t / "conf", prog = t / "prog";
    const std::string xdg1 = t / "xdg1", xdg2 = t / "xdg2";
    // This disc is made once and stays for every case, so a case that expects nothing with `xdg`
    // in its list shows that the search stopped before reaching it.
    FazDisco(xdg2 + "/games/tiraluz");
    // A list with a relative entry, an empty one and one ending in a slash. The first two are not
    // searched, and the slash is not doubled in the path found.
    const std::string xdg = "relativa:" + xdg1 + "::" + xdg2 + "/";
    struct Caso {
        std::vector<std::string> discos;  // where discs are made
        LugaresDisco lugares;
        std::string achado;  // empty: none
        // Counts the places tried, the one that held the disc included.
        size_t procurados;
    };
    // The search goes option, configuration, program folder, then the data folders, and ends at
    // the first disc. In the fifth case the two empty places are not counted: `prog`, `xdg1` and
    // `xdg2` make 3.
    const Caso casos[] = {
        {{opcao, conf, prog}, {opcao, conf, prog, xdg}, opcao + "/", 1},
        // A folder the user named that holds no disc is not replaced by another.
        {{conf, prog}, {opcao, conf, prog, xdg}, "", 1},
        {{conf, prog}, {"", conf, prog, xdg}, conf + "/", 1},
        {{prog}, {"", conf, prog, xdg}, prog + "/", 2},
        {{}, {"", "", prog, xdg}, xdg2 + "/games/tiraluz/", 3},
        {{}, {"", conf, prog, "/nao/existe"}, "", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.achado);
        for (const std::string& d : c.discos) FazDisco(d);
        const DiscoAchado r = AchaDisco::Procura(c.lugares);
        EXPECT_EQ(r.Caminho, c.achado);
        EXPECT_EQ(r.Procurados.size(), c.procurados);
        // On failure the message for the user has to name each place tried.
        if (!r.Achou()) {
            const std::string texto = AchaDisco::TextoNaoAchado(r);
            for (const std::string& lugar : r.Procurados)
                EXPECT_NE(texto.find(lugar), std::string::npos) << texto;
        }
        // The discs of one case must go before the next, or an earlier place would still hold one
        // and win.
        for (const std::string& d : c.discos) fs::remove_all(d);
    }
    // With no list given, the two standard data folders are used, the local one first.
    EXPECT_EQ(
        AchaDisco::PastasDados(""),
        (std::vector<std::string>{"/usr/local/share/games/tiraluz", "/usr/share/games/tiraluz"}));
}

TEST(AchaDisco, AConfiguracaoDoInstalador) {
    ArmazemRegistro armazem;
    RegistroNulo r(armazem);
    // Read before anything is written: an absent setting gives an empty text, which the search
    // takes as no place at all.
    EXPECT_EQ(AchaDisco::LeConfiguracao(r), "");
    r.AbreChave(registro::ChaveTiraluz, true);
    r.EscreveTexto("Disco", "/media/cdrom/");
    EXPECT_EQ(AchaDisco::LeConfiguracao(r), "/media/cdrom/");
}

// Reading stops at the first argument that is not an option, and everything from there on is
// passed along untouched, even another --disco.
TEST(OpcoesPrograma, AsOpcoesVemAntesDaLinhaDeComandoDoPrograma) {
    struct Caso {
        std::vector<std::string> args;
        std::string disco, erro;
        bool versao;
        std::vector<std::string> resto;
    };
    // A "--" ends the options and is itself dropped, so the --disco after it stays in the rest. A
    // missing folder and an empty one give the same error.
    const Caso casos[] = {
        {{}, "", "", false, {}},
        {{"@"}, "", "", false, {"@"}},
        {{"--disco", "/d", "@"}, "/d", "", false, {"@"}},
        {{"--disco=/d", "--version"}, "/d", "", true, {}},
        // The game's own disc, then the title's command line with its own.
        {{"--disco", "/d", "/p/Tiraluz1", "--disco", "/d", "@"},
         "/d",
         "",
         false,
         {"/p/Tiraluz1", "--disco", "/d", "@"}},
        {{"--", "--disco", "/d"}, "", "", false, {"--disco", "/d"}},
        {{"--disco"}, "", "a opção --disco precisa de uma pasta", false, {}},
        {{"--disco="}, "", "a opção --disco precisa de uma pasta", false, {}},
    };
    for (const Caso& c : casos) {
        const OpcoesPrograma o = OpcoesPrograma::Le(c.args);
        EXPECT_EQ(o.Disco, c.disco);
        EXPECT_EQ(o.Erro, c.erro);
        EXPECT_EQ(o.Versao, c.versao);
        EXPECT_EQ(o.Resto, c.resto);
    }
    // The reverse of `Le`: an empty disc adds no option, since "--disco" with an empty folder
    // would be refused when read back.
    EXPECT_EQ(OpcoesPrograma::ComDisco("", {"@"}), (std::vector<std::string>{"@"}));
    EXPECT_EQ(OpcoesPrograma::ComDisco("/d", {"@"}),
              (std::vector<std::string>{"--disco", "/d", "@"}));
}

}  // namespace
}  // namespace tz
