// One run of the real title program on a virtual X display: the demo disc the suite writes once
// (the program lies beside its data, where the build put it), settings already given, start,
// the room, a click on an edge strip, screenshots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ffmpeg/CodificaSom.h"
#include "util/DiscoCompartilhado.h"
#include "util/ExecucaoReal.h"
#include "util/SomDanificado.h"

namespace tz {
namespace {

namespace fs = std::filesystem;
using teste::Aspas;
using teste::DiscoDeDemonstracao;

// Each run keeps its settings, runtime and data folders to itself, with the three settings
// already given; the program finds its display by itself (the suite's offscreen platform goes)
// and its data in its own folder.
class ProgramaReal : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string falta = teste::FaltaParaExecucaoReal(); !falta.empty())
            GTEST_SKIP() << falta;
        ASSERT_EQ(fs::path(TZ_TIRALUZ1).parent_path(), DiscoDeDemonstracao());
        ASSERT_TRUE(execucao.DaPreferenciasDoTitulo());
        saida = execucao.Saida();
    }
    std::string Comando(const std::string& tela, const std::string& roteiro,
                        const std::string& argumentos) const {
        return execucao.Comando(tela, roteiro, argumentos);
    }
    void GuardaCapturas() const { execucao.GuardaCapturas(); }

    teste::ExecucaoReal execucao;
    fs::path saida;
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

// The same road on the disc's CUE/BIN image (--disco): the room, the song's film and its
// karaoke, whose words follow the image's audio track.
TEST_F(ProgramaReal, DaImagemCueBinOQuartoOFilmeEOKaraoke) {
    const std::string programa = Aspas(TZ_TIRALUZ1) + " " + Aspas(saida.string()) + " --disco " +
                                 Aspas((teste::ImagensDeDemonstracao() / "disco.cue").string());
    const std::string karaoke = Comando("1280x960", TZ_ROTEIRO_FILME, "karaoke " + programa + " @");
    EXPECT_EQ(std::system(karaoke.c_str()), 0) << karaoke;
    for (const char* f : {"tela_filme.ppm", "karaoke.ppm", "karaoke_letra.ppm"})
        EXPECT_TRUE(fs::exists(saida / f)) << f;
    execucao.GuardaCapturas("cuebin_");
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

// A disc of links to the demo disc's files, where the files a test damages are copies of their
// own; the program is a copy too, as it finds its data beside its own file.
class DiscoDanificado {
  public:
    DiscoDanificado() {
        const fs::path origem = DiscoDeDemonstracao();
        fs::create_directories(Caminho());
        for (auto it = fs::recursive_directory_iterator(origem);
             it != fs::recursive_directory_iterator(); ++it) {
            const fs::path destino = Caminho() / it->path().lexically_relative(origem);
            if (it->is_directory())
                fs::create_directories(destino);
            else
                fs::create_symlink(it->path(), destino);
        }
        Substitui("Tiraluz1", fs::path(TZ_TIRALUZ1));
    }
    fs::path Caminho() const { return pasta_.Caminho() / "disco"; }
    std::string Programa() const { return (Caminho() / "Tiraluz1").string(); }
    // The file `nome` of the disc becomes a copy of `arquivo` (or of itself).
    void Substitui(const std::string& nome, const fs::path& arquivo) {
        const fs::path alvo = Caminho() / nome;
        fs::remove(alvo);
        fs::copy_file(arquivo, alvo);
    }
    void Grava(const std::string& nome, const std::vector<char>& bytes) {
        fs::remove(Caminho() / nome);
        std::ofstream f(Caminho() / nome, std::ios::binary);
        f.write(bytes.data(), std::streamsize(bytes.size()));
    }

  private:
    teste::PastaTemporaria pasta_;
};

// Sounds whose channels change mid-way, where they once crashed the title: the film that the
// preferences test-open at every start (its first sound frame claims stereo), every room's
// transition sound (MP3 frames in a RIFF, stereo and then mono) and every CD track (an MP3 that
// turns mono). The opening, a song's film screen and its karaoke all play on.
TEST_F(ProgramaReal, SonsQueMudamDeCanaisNoMeioNaoDerrubamOTitulo) {
    DiscoDanificado disco;
    std::ifstream f(DiscoDeDemonstracao() / "AB/ABA_vc00.mpg", std::ios::binary);
    std::vector<char> filme{std::istreambuf_iterator<char>(f), {}};
    ASSERT_TRUE(teste::PrimeiroSomDizEstereo(filme));
    disco.Grava("AB/ABA_vc00.mpg", filme);
    int transicoes = 0;
    for (const auto& e : fs::recursive_directory_iterator(disco.Caminho())) {
        const std::string nome = e.path().filename().string();
        if (nome.size() > 10 && nome.find("_ef") == 3 && nome.ends_with(".wav")) {
            disco.Substitui(e.path().lexically_relative(disco.Caminho()).string(),
                            TZ_WAVE_MP3_MUDA);
            ++transicoes;
        }
    }
    EXPECT_GT(transicoes, 0);
    const auto mp3 = teste::Mp3DeTrechos({{2, 44100, 20}, {1, 44100, 20}});
    if (!mp3) GTEST_SKIP() << "sem codificador de MP3";
    for (const auto& e : fs::directory_iterator(DiscoDeDemonstracao() / "cdaudio")) {
        const std::string faixa = "cdaudio/" + e.path().stem().string();
        fs::remove(disco.Caminho() / (faixa + e.path().extension().string()));
        disco.Grava(faixa + ".mp3", std::vector<char>(mp3->begin(), mp3->end()));
    }
    const std::string programa = Aspas(disco.Programa()) + " " + Aspas(saida.string());
    for (const char* roteiro : {"abertura", "musica", "karaoke"}) {
        const std::string arg = std::string(roteiro) == "abertura" ? "" : " @";
        const std::string comando =
            Comando("1280x960", TZ_ROTEIRO_FILME, std::string(roteiro) + " " + programa + arg);
        EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    }
    for (const char* f : {"abertura_pulada.ppm", "filme.ppm", "karaoke_letra.ppm"})
        EXPECT_TRUE(fs::exists(saida / f)) << f;
    execucao.GuardaCapturas("sons_danificados_");
}

}  // namespace
}  // namespace tz

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
