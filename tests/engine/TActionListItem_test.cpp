#include "engine/TActionListItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Erros.h"
#include "engine/ArquivoXmv.h"
#include "engine/TzBox.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "util/Bloco.h"
#include "util/Temporario.h"

namespace tz {
namespace {

// --- a score file put together field by field, independent of our writer --------------------

void Poe16(std::vector<uint8_t>& b, int v) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
// A 256-byte text field: the length byte, the text, then `sobra` and NUL bytes.
void Texto256(std::vector<uint8_t>& b, const std::string& s, const std::string& sobra = "") {
    b.push_back(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    b.insert(b.end(), sobra.begin(), sobra.end());
    b.insert(b.end(), 255 - s.size() - sobra.size(), 0);
}

struct CanalBruto {
    std::string nome, arquivo;
    uint8_t transparente = 1;
};
struct CelulaBruta {
    int x, y;
    uint8_t oculto;
    int quadro;
};

// Cells channel by channel.
std::vector<uint8_t> Xmv(const std::string& pasta, const std::vector<CanalBruto>& canais,
                         int quadros, const std::vector<CelulaBruta>& celulas,
                         int canaisDeclarados = -1) {
    std::vector<uint8_t> b;
    Texto256(b, pasta);
    b.insert(b.end(), 260 + 256 + 256, 0);
    Poe16(b, canaisDeclarados < 0 ? static_cast<int>(canais.size()) : canaisDeclarados);
    Poe16(b, quadros);
    for (const CanalBruto& c : canais) {
        Texto256(b, c.nome);
        Texto256(b, c.arquivo);
        b.push_back(0);
        b.push_back(c.transparente);
    }
    for (const CelulaBruta& c : celulas) {
        Poe16(b, c.x);
        Poe16(b, c.y);
        b.push_back(c.oculto);
        Poe16(b, c.quadro);
    }
    return b;
}

template <class E, class F>
std::string MensagemDe(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "(nenhum erro)";
}

// Every field where the table puts it, the bytes no one reads included: they come back from
// the writer as they were.
TEST(ArquivoXmv, LeCadaCampoEEscreveOMesmoArquivo) {
    std::vector<uint8_t> b;
    Texto256(b, "figuras", "lixo\x01");
    for (int i = 0; i < 260; ++i) b.push_back(static_cast<uint8_t>(i == 259 ? 9 : i % 3));
    Texto256(b, "autor", "x");
    Texto256(b, "");
    Poe16(b, 2);
    Poe16(b, 2);
    Texto256(b, "Primeira linha da letra", "??");
    Texto256(b, "kaB_le01");
    b.insert(b.end(), {7, 2});
    Texto256(b, std::string(255, 'n'));
    Texto256(b, "\xE7\xE3o");
    b.insert(b.end(), {0, 0});
    for (const CelulaBruta& c : std::vector<CelulaBruta>{
             {10, 20, 0, 1}, {-1, -32768, 5, 65535}, {32767, 0, 1, 0}, {0, 479, 0, 2}}) {
        Poe16(b, c.x);
        Poe16(b, c.y);
        b.push_back(c.oculto);
        Poe16(b, c.quadro);
    }
    ASSERT_EQ(b.size(), 1032u + 2 * 514 + 4 * 7);

    std::vector<uint8_t> comResto = b;
    comResto.insert(comResto.end(), {1, 2, 3});
    FluxoMemoria f(comResto);
    const ArquivoXmv a = LeXmv(f, "p.xmv");
    EXPECT_EQ(f.Posicao(), static_cast<int64_t>(b.size())) << "what follows the cells is left";
    EXPECT_EQ(a.Pasta.Texto, "figuras");
    EXPECT_EQ(a.Pasta.Sobra, (std::vector<uint8_t>{'l', 'i', 'x', 'o', 1}));
    EXPECT_EQ(a.NaoUsado.size(), 260u);
    EXPECT_EQ(a.Texto1.Texto, "autor");
    EXPECT_EQ(a.NumQuadros, 2);
    ASSERT_EQ(a.Canais.size(), 2u);
    EXPECT_EQ(a.Canais[0].Nome.Texto, "Primeira linha da letra");
    EXPECT_EQ(a.Canais[0].Arquivo.Texto, "kaB_le01");
    EXPECT_EQ(a.Canais[0].NaoUsado, 7);
    EXPECT_EQ(a.Canais[0].Transparente, 2);
    EXPECT_EQ(a.Canais[1].Nome.Texto.size(), 255u);
    EXPECT_EQ(a.Canais[1].Transparente, 0);
    EXPECT_EQ(a.Celula(0, 1), (CelulaXmv{-1, -32768, 5, 65535}));
    EXPECT_EQ(a.Celula(1, 0), (CelulaXmv{32767, 0, 1, 0}));
    EXPECT_EQ(a.Celula(1, 1), (CelulaXmv{0, 479, 0, 2}));
    EXPECT_EQ(EscreveXmv(a), b);
}

TEST(ArquivoXmv, EscritorRecusaOQueNenhumArquivoGuarda) {
    ArquivoXmv a;
    a.Canais.resize(31);
    EXPECT_THROW(EscreveXmv(a), ErroUso);
    a.Canais.resize(2);
    a.NumQuadros = 3;
    a.Celulas.resize(5);
    EXPECT_THROW(EscreveXmv(a), ErroUso);
    a.Celulas.resize(6);
    a.Canais[1].Arquivo = {std::string(250, 'a'), std::vector<uint8_t>(6, 1)};
    EXPECT_THROW(EscreveXmv(a), ErroUso);
    a.Canais[1].Arquivo.Sobra.pop_back();
    EXPECT_EQ(EscreveXmv(a).size(), 1032u + 2 * 514 + 6 * 7);
}

// --- the score on a stage --------------------------------------------------------------------

// Picture (frame) sizes and colours of the sprite files the fixture writes.
struct Figura {
    int32_t w, h;
    uint8_t cor;
};
const std::vector<Figura> Letra = {{4, 2, 10}, {3, 3, 20}, {2, 2, 30}};

class TxScoreTeste : public ::testing::Test {
  protected:
    void SetUp() override {
        box.DefineDC(&host);
        box.SetBounds(0, 0, 64, 48);
        std::filesystem::create_directories(pasta.Caminho() / "spr");
        GravaSprite(pasta / "letra.spr", Letra);
        GravaSprite(pasta / "spr/fundo.spr", {{5, 5, 40}});
    }
    static void GravaSprite(const std::string& nome, const std::vector<Figura>& figuras) {
        std::vector<TzBMP> bmps;
        for (const Figura& f : figuras) {
            bmps.emplace_back(f.w, f.h);
            bmps.back().Preenche(f.cor);
        }
        std::vector<FrameSpr> frames;
        for (size_t i = 0; i < bmps.size(); ++i)
            frames.push_back({"q" + std::to_string(i), &bmps[i], {}, {}});
        GravaSPR(nome, "s", nullptr, 0, frames);
    }
    void Grava(const std::string& nome, const std::vector<uint8_t>& bytes) {
        GravaArquivo(pasta / nome, bytes);
    }
    // The score's folder the way the disc names it, with a trailing backslash.
    std::string Pasta() const { return pasta.Caminho().string() + "\\"; }

    teste::PastaTemporaria pasta;
    RelogioManual relogio;
    HostNulo host{64, 48};
    TzBox box{relogio};
    TxScore score;
};

// Two channels of three frames: the letter (transparent) and the picture from "spr".
std::vector<uint8_t> DoisCanais() {
    return Xmv(".", {{"Letra", "letra", 1}, {"Figura", "spr\\fundo", 0}}, 3,
               {{1, 2, 0, 1},
                {5, 6, 0, 0},
                {9, 9, 1, 3},  //
                {0, 0, 1, 1},
                {-3, 40, 0, 9},
                {7, 8, 0, 1}});
}

TEST_F(TxScoreTeste, CarregaRegistraUmSpritePorCanalEmOrdem) {
    box.AdicionaObjeto(std::make_unique<teste::Bloco>(0, 0, 4, 4, 1));
    Grava("p.xmv", DoisCanais());
    score.Carrega(Pasta(), pasta / "p.xmv", box.Paleta, box);
    ASSERT_EQ(score.NumCanais(), 2);
    EXPECT_EQ(score.NumQuadros(), 3);
    EXPECT_EQ(score.QuadroAtual, 0);
    EXPECT_EQ(score.Paleta(), &box.Paleta);
    ASSERT_EQ(box.NumObjetos(), 2) << "what the stage held before is gone";
    EXPECT_EQ(box.Objeto(0), &score.Sprite(1));
    EXPECT_EQ(box.Objeto(1), &score.Sprite(2));
    EXPECT_EQ(score.Sprite(1).NumFrames(), 3);
    EXPECT_TRUE(score.Sprite(1).Transparente);
    EXPECT_EQ(score.Sprite(2).NumFrames(), 1);
    EXPECT_FALSE(score.Sprite(2).Transparente);
    EXPECT_EQ(score.Lista(1).Item(1), (TActionListItem{5, 6, false, 0}));
    EXPECT_EQ(score.Lista(2).Item(0), (TActionListItem{0, 0, true, 1}));
    EXPECT_EQ(score.Lista(2).Item(1), (TActionListItem{-3, 40, false, 9}));
}

// The header's folder: "." is the score's own; anything else lies under it, joined the disc's
// way; a resolver given by the program turns every name into a file of this machine.
TEST_F(TxScoreTeste, PastaDosSpritesVemDoCabecalho) {
    Grava("a.xmv", Xmv(".", {{"c", "letra"}}, 1, {{0, 0, 0, 1}}));
    Grava("b.xmv", Xmv("spr", {{"c", "fundo"}}, 1, {{0, 0, 0, 1}}));
    score.Carrega(Pasta(), pasta / "a.xmv", box.Paleta, box);
    EXPECT_EQ(score.Sprite(1).NumFrames(), 3);
    score.Carrega(Pasta(), pasta / "b.xmv", box.Paleta, box);
    EXPECT_EQ(score.Sprite(1).NumFrames(), 1);

    // The disc's names, turned into this machine's files by the program's resolver.
    std::vector<std::string> pedidos;
    const std::string raiz = "D:\\musica";
    const ResolveCaminho resolve = [&](const std::string& n) {
        pedidos.push_back(n);
        std::string s = pasta.Caminho().string() + n.substr(raiz.size());
        std::replace(s.begin(), s.end(), '\\', '/');
        return s;
    };
    score.Carrega(raiz + "\\", raiz + "\\b.xmv", box.Paleta, box, resolve);
    EXPECT_EQ(score.Sprite(1).NumFrames(), 1);
    EXPECT_EQ(pedidos, (std::vector<std::string>{raiz + "\\b.xmv", raiz + "\\spr\\fundo.spr"}));
    EXPECT_EQ(TxScore::ArquivoSprite("ka", ".", "kaB_le01"), "ka\\kaB_le01.spr");
}

TEST_F(TxScoreTeste, MaisDe30CanaisSaoRecusadosAntesDeQualquerSprite) {
    std::vector<CanalBruto> canais(31, {"c", "nao_existe"});
    std::vector<CelulaBruta> celulas(31, {0, 0, 0, 1});
    Grava("31.xmv", Xmv(".", canais, 1, celulas));
    box.AdicionaObjeto(std::make_unique<teste::Bloco>(0, 0, 4, 4, 1));
    // A sprite made for any channel would fail on its missing file first.
    const std::string m =
        MensagemDe<ErroLeitura>([&] { score.Carrega(Pasta(), pasta / "31.xmv", box.Paleta, box); });
    EXPECT_NE(m.find("31 canais"), std::string::npos) << m;
    EXPECT_NE(m.find(pasta / "31.xmv"), std::string::npos) << m;
    EXPECT_EQ(box.NumObjetos(), 0);
    EXPECT_EQ(score.NumCanais(), 0);

    canais.assign(30, {"c", "letra"});
    celulas.resize(30);
    Grava("30.xmv", Xmv(".", canais, 1, celulas));
    score.Carrega(Pasta(), pasta / "30.xmv", box.Paleta, box);
    EXPECT_EQ(score.NumCanais(), 30);
    EXPECT_EQ(box.NumObjetos(), 30);
}

// A file cut anywhere, or whose counts ask for more than it holds, is a read error naming it,
// and no channel of it stays behind on the stage or in the score.
TEST_F(TxScoreTeste, ArquivoCortadoEmQualquerByteNaoDeixaCanais) {
    const std::vector<uint8_t> inteiro = DoisCanais();
    Grava("x.xmv", Xmv(".", {{"c", "letra"}}, 1, {{0, 0, 0, 1}}));
    for (size_t n = 0; n < inteiro.size(); ++n) {
        SCOPED_TRACE("cortado em " + std::to_string(n));
        // A channel from an earlier load, to be seen gone.
        score.Carrega(Pasta(), pasta / "x.xmv", box.Paleta, box);
        ASSERT_EQ(box.NumObjetos(), 1);
        FluxoMemoria f(inteiro.data(), n);
        const std::string m = MensagemDe<ErroLeitura>(
            [&] { score.Carrega(Pasta(), f, "cortado.xmv", box.Paleta, box); });
        EXPECT_NE(m.find("cortado.xmv."), std::string::npos) << m;
        EXPECT_EQ(box.NumObjetos(), 0);
        EXPECT_EQ(score.NumCanais(), 0);
        if (HasFailure()) break;
    }
    FluxoMemoria f(inteiro);
    score.Carrega(Pasta(), f, "inteiro.xmv", box.Paleta, box);
    EXPECT_EQ(score.NumCanais(), 2);
}

TEST_F(TxScoreTeste, ArquivoQueFaltaNaoDeixaCanaisPelaMetade) {
    Grava("p.xmv", Xmv(".", {{"a", "letra"}, {"b", "falta"}, {"c", "letra"}}, 1,
                       {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}}));
    box.AdicionaObjeto(std::make_unique<teste::Bloco>(0, 0, 4, 4, 1));
    const std::string m = MensagemDe<ErroAberturaArquivo>(
        [&] { score.Carrega(Pasta(), pasta / "p.xmv", box.Paleta, box); });
    EXPECT_NE(m.find("falta.spr"), std::string::npos) << m;
    EXPECT_EQ(box.NumObjetos(), 0);
    EXPECT_EQ(score.NumCanais(), 0);
    EXPECT_THROW(score.Carrega(Pasta(), pasta / "nenhum.xmv", box.Paleta, box),
                 ErroAberturaArquivo);
}

// Each step: the frame shown, then per channel visible, picture, left and top.
struct Estado {
    int32_t quadro;
    bool visivel1;
    int32_t frame1, left1, top1;
    bool visivel2;
    int32_t frame2, left2, top2;
    friend bool operator==(const Estado&, const Estado&) = default;
};

TEST_F(TxScoreTeste, MostraProximoQuadroPassaPelasCelulas) {
    Grava("p.xmv", DoisCanais());
    score.Carrega(Pasta(), pasta / "p.xmv", box.Paleta, box);
    // Channel 1: picture 1, then 0 (kept), then 3; channel 2: picture 9 of a one-picture sprite
    // is its last.
    const std::vector<Estado> passos = {
        {1, true, 0, 1, 2, false, 0, 0, 0},
        {2, true, 0, 5, 6, true, 0, -3, 40},
        {3, false, 2, 9, 9, true, 0, 7, 8},
        {1, true, 0, 1, 2, false, 0, 0, 0},
    };
    for (const Estado& e : passos) {
        score.MostraProximoQuadro();
        SCOPED_TRACE("quadro " + std::to_string(e.quadro));
        const TzSprite& a = score.Sprite(1);
        const TzSprite& b = score.Sprite(2);
        EXPECT_EQ(score.QuadroAtual, e.quadro);
        EXPECT_EQ((Estado{score.QuadroAtual, a.Visible, a.Frame, a.Left, a.Top, b.Visible, b.Frame,
                          b.Left, b.Top}),
                  e);
        EXPECT_TRUE(a.Alterado && b.Alterado);
        box.AtualizaAlterados();
    }
    // The user follows a clock by setting the frame: the next one is shown, and past the end
    // the first.
    score.QuadroAtual = 1;
    score.MostraProximoQuadro();
    EXPECT_EQ(score.Sprite(1).Left, 5);
    score.QuadroAtual = 3;
    score.MostraProximoQuadro();
    EXPECT_EQ(score.QuadroAtual, 1);
    score.QuadroAtual = 2147483647;
    score.MostraProximoQuadro();
    EXPECT_EQ(score.QuadroAtual, 1);
}

// The stepping edge cases, on one channel of the letter sprite: its cells, the steps taken,
// then the frame shown and the sprite's picture and left.
struct CasoPasso {
    const char* nome;
    std::vector<CelulaBruta> celulas;
    int passos;
    int32_t quadro, frame, left;
};

TEST_F(TxScoreTeste, CasosDosPassos) {
    const std::vector<CasoPasso> casos = {
        {"um quadro fica sempre no primeiro", {{4, 0, 0, 2}}, 5, 1, 1, 4},
        {"depois do último volta ao primeiro", {{1, 0, 0, 1}, {2, 0, 0, 2}}, 3, 1, 0, 1},
        {"índice 0 move e guarda a figura", {{1, 0, 0, 2}, {8, 0, 0, 0}}, 2, 2, 1, 8},
        {"índice além da última mostra a última", {{1, 0, 0, 60000}}, 1, 1, 2, 1},
    };
    for (const CasoPasso& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava("c.xmv", Xmv(".", {{"c", "letra"}}, static_cast<int>(c.celulas.size()), c.celulas));
        score.Carrega(Pasta(), pasta / "c.xmv", box.Paleta, box);
        score.QuadroAtual = 0;
        for (int i = 0; i < c.passos; ++i) score.MostraProximoQuadro();
        EXPECT_EQ(score.QuadroAtual, c.quadro);
        EXPECT_EQ(score.Sprite(1).Frame, c.frame);
        EXPECT_EQ(score.Sprite(1).Left, c.left);
    }
    // No frames, or no channels: nothing moves.
    Grava("z.xmv", Xmv(".", {{"c", "letra"}}, 0, {}));
    score.Carrega(Pasta(), pasta / "z.xmv", box.Paleta, box);
    score.QuadroAtual = 0;
    score.MostraProximoQuadro();
    EXPECT_EQ(score.QuadroAtual, 0);
    score.LimpaCanais();
    score.MostraProximoQuadro();
    EXPECT_EQ(score.QuadroAtual, 0);
}

// A channel that moves, or changes to a smaller picture, is erased where it was drawn by the
// partial update its user runs after each step.
TEST_F(TxScoreTeste, AtualizacaoParcialApagaOndeOCanalEstava) {
    Grava("p.xmv",
          Xmv(".", {{"c", "letra", 0}}, 3, {{0, 0, 0, 2}, {20, 10, 0, 0}, {20, 10, 0, 3}}));
    score.Carrega(Pasta(), pasta / "p.xmv", box.Paleta, box);
    score.MostraProximoQuadro();
    box.Redesenha();
    ASSERT_EQ(box.Superficie().Pixel(2, 2), 20);
    score.MostraProximoQuadro();
    box.AtualizaAlterados();
    EXPECT_EQ(box.Superficie().Pixel(2, 2), 0) << "the old place shows the background";
    EXPECT_EQ(box.Superficie().Pixel(22, 12), 20);
    score.MostraProximoQuadro();
    box.AtualizaTodos();
    EXPECT_EQ(box.Superficie().Pixel(21, 11), 30);
    EXPECT_EQ(box.Superficie().Pixel(22, 12), 0) << "the bigger picture before is erased";
}

TEST(TxScoreCanais, CanaisQuadrosECelulas) {
    TzSprite a, b;
    TxScore score;
    score.DefineNumQuadros(2);
    score.AdicionaCanal(a);
    EXPECT_EQ(score.Lista(1).Count(), 2);
    EXPECT_EQ(score.Lista(1).Item(1), (TActionListItem{0, 0, true, 1}));
    score.DefineCelula(1, 2, {3, 4, false, 2});
    score.DefineNumQuadros(4);
    EXPECT_EQ(score.Lista(1).Item(3), (TActionListItem{3, 4, false, 2})) << "padded with the last";
    score.AdicionaCanal(b);
    EXPECT_EQ(score.Lista(2).Count(), 4);
    score.DefineNumQuadros(1);
    EXPECT_EQ(score.Lista(1).Count(), 1);
    EXPECT_EQ(score.Lista(2).Count(), 1);
    EXPECT_THROW(score.DefineCelula(1, 2, {}), ErroUso);
    EXPECT_THROW(score.DefineCelula(3, 1, {}), ErroUso);
    EXPECT_THROW(score.DefineCelula(0, 1, {}), ErroUso);
    EXPECT_THROW(score.DefineNumQuadros(-1), ErroUso);
    score.LimpaCanais();
    EXPECT_EQ(score.NumCanais(), 0);
    EXPECT_THROW(score.Sprite(1), ErroUso);
    // An empty channel list is padded with default cells.
    score.DefineNumQuadros(0);
    score.AdicionaCanal(a);
    score.DefineNumQuadros(2);
    EXPECT_EQ(score.Lista(1).Item(1), TActionListItem{});
    for (int i = 1; i < 30; ++i) score.AdicionaCanal(b);
    EXPECT_THROW(score.AdicionaCanal(b), ErroUso);
}

}  // namespace
}  // namespace tz
