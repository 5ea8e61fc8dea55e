// One run of the real title program on a virtual X display: the demo disc the suite writes once
// (the program lies beside its data, where the build put it), settings already given, start,
// the room, a click on an edge strip, screenshots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Registro.h"
#include "platform/qt/RegistroQt.h"
#include "util/DiscoCompartilhado.h"

namespace tz {
namespace {

namespace fs = std::filesystem;
using teste::DiscoDeDemonstracao;

bool NoCaminho(const std::string& programa) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string s = path;
    size_t i = 0;
    while (i <= s.size()) {
        const size_t j = s.find(':', i);
        const std::string pasta = s.substr(i, j == std::string::npos ? std::string::npos : j - i);
        std::error_code e;
        if (!pasta.empty() && fs::exists(fs::path(pasta) / programa, e)) return true;
        if (j == std::string::npos) break;
        i = j + 1;
    }
    return false;
}

std::string Aspas(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

struct Pasta {
    fs::path Caminho;
    Pasta() {
        char modelo[] = "/tmp/tiraluz-real-XXXXXX";
        Caminho = ::mkdtemp(modelo);
    }
    ~Pasta() {
        std::error_code e;
        fs::remove_all(Caminho, e);
    }
};

// Each run keeps its settings, runtime and data folders to itself, with the three settings
// already given; the program finds its display by itself (the suite's offscreen platform goes)
// and its data in its own folder.
class ProgramaReal : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!NoCaminho("xvfb-run"))
            GTEST_SKIP() << "xvfb-run não está instalado (pacotes xvfb e xauth): o programa real "
                            "não pode ser executado numa tela virtual nesta máquina.";
        ASSERT_EQ(fs::path(TZ_TIRALUZ1).parent_path(), DiscoDeDemonstracao());
        saida = tmp.Caminho / "saida";
        const fs::path config = tmp.Caminho / "config", runtime = tmp.Caminho / "runtime",
                       dados = tmp.Caminho / "dados", gravacoes = tmp.Caminho / "gravacoes";
        for (const auto& p : {saida, config, runtime, dados, gravacoes}) fs::create_directories(p);
        fs::permissions(runtime, fs::perms::owner_all);
        qputenv("XDG_CONFIG_HOME", config.c_str());
        {
            RegistroQt r;
            ASSERT_TRUE(r.AbreChave(registro::ChaveTiraluz, true));
            r.EscreveInteiro(registro::ValorFormatoVideo, 0);
            r.EscreveBooleano(registro::ValorInverterCanais, false);
            r.EscreveTexto(registro::ValorDiretorio, gravacoes.string());
        }
        ambiente = "env -u QT_QPA_PLATFORM XDG_CONFIG_HOME=" + Aspas(config.string()) +
                   " XDG_RUNTIME_DIR=" + Aspas(runtime.string()) +
                   " XDG_DATA_HOME=" + Aspas(dados.string()) + " SDL_AUDIODRIVER=dummy ";
    }
    // A script on a virtual screen of the given size, driving the program with its arguments.
    std::string Comando(const std::string& tela, const std::string& roteiro,
                        const std::string& argumentos) const {
        return ambiente + "xvfb-run -a -s '-screen 0 " + tela + "x24 -nolisten tcp' " +
               Aspas(roteiro) + " " + argumentos + " 2>&1";
    }
    // The screenshots of the run, kept for a person to look at when asked for.
    void GuardaCapturas() const {
        const char* capturas = std::getenv("TZ_CAPTURAS");
        if (capturas == nullptr) return;
        std::error_code e;
        fs::create_directories(capturas, e);
        for (const auto& f : fs::directory_iterator(saida, e))
            fs::copy_file(f.path(), fs::path(capturas) / f.path().filename(),
                          fs::copy_options::overwrite_existing, e);
    }

    Pasta tmp;
    fs::path saida;
    std::string ambiente;
};

// "@" as the games pass it: no opening, a room view at once; a click on an edge strip.
TEST_F(ProgramaReal, AbreOQuartoEUmCliqueNaBordaMudaAVista) {
    const std::string comando =
        Comando("1024x768", TZ_ROTEIRO_X, Aspas(TZ_TIRALUZ1) + " " + Aspas(saida.string()) + " @");
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    for (const char* f : {"quarto.ppm", "outra_vista.ppm", "tela_final.ppm"})
        EXPECT_TRUE(fs::exists(saida / f)) << f;
    GuardaCapturas();
}

// After each dialog closed by a click on its button (the volume window, the preferences, the
// folder browser), the pointer the X server shows still follows the room's hot spots. At
// 1280 x 960 the stage is shown at twice its size.
TEST_F(ProgramaReal, OCursorSegueOsObjetosDepoisDosDialogos) {
    const std::string comando = Comando("1280x960", TZ_ROTEIRO_CURSOR,
                                        Aspas(TZ_TIRALUZ1) + " " + Aspas(saida.string()) + " @");
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    GuardaCapturas();
}

// At 1280 x 960: a song's hot spot, its film screen, Play, and the panel shows the film's
// pictures advancing in its place; then a start with the opening, which a left click skips to
// a room view.
TEST_F(ProgramaReal, OFilmeDaMusicaTocaNoPainelEOCliqueDaAberturaPulaParaOQuarto) {
    const std::string programa = Aspas(TZ_TIRALUZ1) + " " + Aspas(saida.string());
    const std::string filme = Comando("1280x960", TZ_ROTEIRO_FILME, "musica " + programa + " @");
    EXPECT_EQ(std::system(filme.c_str()), 0) << filme;
    const std::string abertura = Comando("1280x960", TZ_ROTEIRO_FILME, "abertura " + programa);
    EXPECT_EQ(std::system(abertura.c_str()), 0) << abertura;
    for (const char* f : {"tela_filme.ppm", "filme.ppm", "abertura.ppm", "abertura_pulada.ppm"})
        EXPECT_TRUE(fs::exists(saida / f)) << f;
    GuardaCapturas();
}

// At 1280 x 960: from a song's film screen its karaoke link, the karaoke screen with its
// buttons, the words moving once the CD plays, and the die back to the film.
TEST_F(ProgramaReal, OKaraokeDaMusicaAbreEALetraAndaComOCD) {
    const std::string programa = Aspas(TZ_TIRALUZ1) + " " + Aspas(saida.string());
    const std::string karaoke = Comando("1280x960", TZ_ROTEIRO_FILME, "karaoke " + programa + " @");
    EXPECT_EQ(std::system(karaoke.c_str()), 0) << karaoke;
    for (const char* f : {"karaoke.ppm", "karaoke_letra.ppm"})
        EXPECT_TRUE(fs::exists(saida / f)) << f;
    GuardaCapturas();
}

// At 1280 x 960: a song's hot spot, its film screen, the research link, the song's book on its
// first page, the next arrow, the second page with both arrows.
TEST_F(ProgramaReal, DaTelaDoFilmeAPesquisaEUmaPaginaVirada) {
    const std::string comando =
        Comando("1280x960", TZ_ROTEIRO_FILME,
                "pesquisa " + Aspas(TZ_TIRALUZ1) + " " + Aspas(saida.string()) + " @");
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    for (const char* f : {"tela_filme.ppm", "pesquisa.ppm", "pesquisa_pagina01.ppm"})
        EXPECT_TRUE(fs::exists(saida / f)) << f;
    GuardaCapturas();
}

}  // namespace
}  // namespace tz

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
