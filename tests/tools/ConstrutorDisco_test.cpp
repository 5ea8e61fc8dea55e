#include "tools/disco/ConstrutorDisco.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "engine/TzFile.h"
#include "engine/TzSprite.h"
#include "tools/disco/PaletaDisco.h"
#include "util/DiscoCompartilhado.h"
#include "util/Temporario.h"

namespace tz::disco {
namespace {

namespace fs = std::filesystem;

// Every file of a disc folder by its relative name, leaving out the programs the build writes
// beside the data.
std::map<std::string, std::vector<char>> Conteudo(const fs::path& raiz) {
    std::map<std::string, std::vector<char>> arquivos;
    for (const auto& e : fs::recursive_directory_iterator(raiz)) {
        if (!e.is_regular_file() ||
            (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none)
            continue;
        std::vector<char> bytes(fs::file_size(e.path()));
        std::ifstream(e.path(), std::ios::binary)
            .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        arquivos[fs::relative(e.path(), raiz).string()] = std::move(bytes);
    }
    return arquivos;
}

TEST(ConstrutorDisco, EscreveOsMesmosBytesACadaVez) {
    teste::PastaTemporaria outra;
    const auto escritos = ConstrutorDisco(outra.Caminho()).Constroi();
    const auto a = Conteudo(teste::DiscoDeDemonstracao());
    const auto b = Conteudo(outra.Caminho());
    EXPECT_EQ(a.size(), escritos.size());
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [nome, bytes] : a) {
        ASSERT_TRUE(b.count(nome)) << nome;
        EXPECT_TRUE(bytes == b.at(nome)) << nome << " difere entre duas construções";
    }
}

// Help pages exist by their files, so a page an older build left behind would still be shown.
TEST(ConstrutorDisco, TiraOQueUmaConstrucaoAntigaDeixou) {
    teste::PastaTemporaria d;
    fs::create_directories(d / "AJ");
    fs::create_directories(d / "Jogo1");
    std::ofstream(d / "AJ/AJC_bg07.bmp") << "velho";
    std::ofstream(d / "AJ/programa") << "sem extensão";
    std::ofstream(d / "Jogo1/balunze") << "programa";
    std::ofstream(d / "Tiraluz1") << "programa";
    ConstrutorDisco(d.Caminho(), false).Constroi();
    EXPECT_FALSE(fs::exists(d / "AJ/AJC_bg07.bmp"));
    EXPECT_TRUE(fs::exists(d / "AJ/AJC_bg00.bmp"));
    EXPECT_TRUE(fs::exists(d / "AJ/programa"));
    EXPECT_TRUE(fs::exists(d / "Jogo1/balunze"));
    EXPECT_TRUE(fs::exists(d / "Tiraluz1"));
}

// A transition is drawn over the room as it is on the stage, so it must open on the very
// picture of the room and then move away from it.
TEST(ConstrutorDisco, TransicoesComecamNoQuartoEAproximam) {
    const fs::path ge = teste::DiscoDeDemonstracao() / "GE";
    int filmes = 0;
    for (const auto& e : fs::directory_iterator(ge)) {
        const std::string nome = e.path().filename().string();
        if (e.path().extension() != ".zmv") continue;
        ++filmes;
        TzBMP quarto;
        ASSERT_TRUE(
            quarto.CarregaArquivo((ge / (nome.substr(0, 3) + "_bg00.bmp")).string(), nullptr));
        TzFile filme;
        ASSERT_TRUE(filme.Abre(e.path().string())) << nome;
        EXPECT_GE(filme.NumQuadros(), 12u) << nome;
        ASSERT_TRUE(filme.ProximoQuadro()) << nome;
        ASSERT_EQ(filme.Quadro.Width(), 640);
        ASSERT_EQ(filme.Quadro.Height(), 480);
        int diferentes = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                diferentes += filme.Quadro.Pixel(x, y) != quarto.Pixel(x, y);
        EXPECT_EQ(diferentes, 0) << nome << ": o primeiro quadro não é o quarto";
        while (filme.QuadroAtual < static_cast<int32_t>(filme.NumQuadros()) - 1)
            filme.ProximoQuadro();
        diferentes = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                diferentes += filme.Quadro.Pixel(x, y) != quarto.Pixel(x, y);
        EXPECT_GT(diferentes, 640 * 480 / 3) << nome << ": o último quadro quase não muda";
    }
    EXPECT_EQ(filmes, 12);
}

// Title sprites are drawn leaving out their key colour, so each frame's top-left pixel must be
// the key and nothing the child should see may share it; a button's two frames have one size so
// pressing it does not make it jump.
TEST(ConstrutorDisco, FramesDosSpritesUsamAChaveEPares) {
    const fs::path raiz = teste::DiscoDeDemonstracao();
    for (const char* nome :
         {"AJ/AJC_an00.spr", "CE/CEC_an00.spr", "AB/ABA_an01.spr", "imagens/buttons.spr"}) {
        TzSprite s;
        ASSERT_TRUE(s.CarregaArquivo((raiz / nome).string())) << nome;
        const bool instalador = std::string(nome).rfind("imagens", 0) == 0;
        std::map<std::string, std::pair<int, int>> tamanhos;
        for (const auto& f : s.Frames()) {
            const TzBMP& b = *f->bmp;
            if (!instalador) {
                EXPECT_EQ(b.CorTransparente(), PaletaDisco::IndiceChave) << nome << " " << f->Nome;
            }
            int chave = 0;
            for (int y = 0; y < b.Height(); ++y)
                for (int x = 0; x < b.Width(); ++x) chave += b.Pixel(x, y) == b.CorTransparente();
            EXPECT_LT(chave, b.Width() * b.Height()) << nome << " " << f->Nome << " está vazio";
            const std::string par = f->Nome.substr(0, f->Nome.rfind('_'));
            const auto t = std::make_pair(b.Width(), b.Height());
            if (!tamanhos.count(par)) tamanhos[par] = t;
            EXPECT_EQ(tamanhos[par], t) << nome << " " << f->Nome;
        }
    }
}

}  // namespace
}  // namespace tz::disco
