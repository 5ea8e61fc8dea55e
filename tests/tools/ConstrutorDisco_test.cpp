#include "tools/disco/ConstrutorDisco.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "engine/TzFile.h"
#include "engine/TzSprite.h"
#include "title/context/Info.h"
#include "title/rtf/LeitorRtf.h"
#include "tools/disco/ArtePesquisa.h"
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
    for (const char* nome : {"AJ/AJC_an00.spr", "CE/CEC_an00.spr", "AB/ABA_an01.spr",
                             "tr/trC_an00.spr", "imagens/buttons.spr"}) {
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

// What a research text holds as the reader sees it.
struct Leitura : rtf::TConstrutorRtf {
    void Paragrafo(const rtf::TParagrafoRtf& f) override {
        ++Paragrafos;
        Recuado = f.RecuoPrimeiraLinha < 0;
    }
    void Texto(std::string_view t, const rtf::TCaractereRtf& f) override {
        Todo += t;
        if (t == "•" && Recuado) ++Itens;
        if (Paragrafos == 1 && f.Negrito) MaiorTitulo = std::max(MaiorTitulo, f.MeiosPontos);
        if (Paragrafos > 1 && !f.Negrito) Corpo = std::max(Corpo, f.MeiosPontos);
        Italico = Italico || (f.Italico && !f.Negrito);
        for (char c : t) Palavras += c == ' ';
    }
    void QuebraLinha() override {}
    void Tabulacao(const rtf::TCaractereRtf&) override {}
    void Figura(const rtf::TFiguraRtf& f) override {
        ++Figuras;
        Png = f.Tipo == rtf::TTipoFigura::Png && f.LarguraPixels > 0 && f.LarguraTwips > 0;
    }
    int Paragrafos = 0, Itens = 0, Figuras = 0, Palavras = 0;
    int32_t MaiorTitulo = 0, Corpo = 0;
    bool Recuado = false, Italico = false, Png = false;
    std::string Todo;
};

// Each song has its book: a cover and one to four pages more (counts that differ, so that both
// arrows and their absence are seen), and a text the reader reads without a fault: a bold
// heading larger than the body, an italic line, a bulleted list, accented letters; one of the
// texts has a picture.
TEST(ConstrutorDisco, LivrosDePesquisaDasDezMusicas) {
    const fs::path raiz = teste::DiscoDeDemonstracao();
    std::map<int, int> quantas;
    int figuras = 0;
    for (size_t m = 0; m < TInfo::CodigosMusica.size(); ++m) {
        const std::string codigo = TInfo::CodigosMusica[m];
        SCOPED_TRACE(codigo);
        int paginas = 0;
        while (fs::exists(raiz / codigo / (codigo + "C_bg0" + std::to_string(paginas) + ".bmp")))
            ++paginas;
        EXPECT_EQ(paginas, PaginasPesquisa[m]);
        EXPECT_GE(paginas, 2);
        EXPECT_LE(paginas, 5);
        ++quantas[paginas];
        std::ifstream f(raiz / codigo / (codigo + "C_tx00.rtf"), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(f), {}};
        EXPECT_EQ(bytes.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
        EXPECT_NE(bytes.find("\\'"), std::string::npos) << "sem \\'hh";
        for (unsigned char c : bytes) EXPECT_LT(c, 0x80) << "um byte fora do ASCII";
        Leitura l;
        const rtf::TResultadoRtf r = rtf::LeRtf(bytes, l);
        EXPECT_EQ(r.TotalAvisos, 0) << (r.Avisos.empty() ? "" : r.Avisos.front());
        EXPECT_GT(l.MaiorTitulo, l.Corpo);
        EXPECT_GT(l.Corpo, 0);
        EXPECT_TRUE(l.Italico);
        EXPECT_GE(l.Itens, 4);
        EXPECT_TRUE(l.Todo.find("ç") != std::string::npos || l.Todo.find("ã") != std::string::npos);
        // From half a page to two pages of a printed sheet.
        EXPECT_GE(l.Palavras, 250);
        EXPECT_LE(l.Palavras, 1000);
        if (l.Figuras > 0) {
            ++figuras;
            EXPECT_TRUE(l.Png);
        }
    }
    EXPECT_EQ(figuras, 1);
    EXPECT_GE(quantas.size(), 3u) << "as quantidades de páginas mal variam";
    EXPECT_GT(quantas[2], 0) << "nenhum livro de só uma página além da capa";
}

}  // namespace
}  // namespace tz::disco
