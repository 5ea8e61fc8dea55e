#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/TzBMP.h"
#include "engine/TzSprite.h"
#include "platform/sound/LeitorMidi.h"
#include "tools/disco/Necessidades.h"
#include "tools/disco/PaletaDisco.h"
#include "tools/disco/Wave.h"
#include "util/DiscoCompartilhado.h"

namespace tz::disco {
namespace {

namespace fs = std::filesystem;

const T_SpriteFramePoint* Ponto0(const T_SpriteFrame& f) {
    for (const auto& p : f.Points)
        if (p.Nome == "0") return &p;
    return nullptr;
}

// The rows and columns the frame paints (all that is not its key colour).
struct Desenhado {
    int Esquerda = 1 << 20, Topo = 1 << 20, Direita = -1, Fundo = -1;
};
Desenhado Pintado(const TzBMP& b) {
    Desenhado d;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != b.CorTransparente()) {
                d.Esquerda = std::min(d.Esquerda, x);
                d.Direita = std::max(d.Direita, x);
                d.Topo = std::min(d.Topo, y);
                d.Fundo = std::max(d.Fundo, y);
            }
    return d;
}

struct Arquivo {
    const char* Nome;
    size_t Frames;
    bool PesNoChao;     // the point "0" lies on the lowest painted row (within 3 px)
    bool MesmoTamanho;  // every frame the same size, the point in the middle (mirrored frames
                        // stand where the others do)
};

// Every frame the game names is there with its point "0" where the actor meets the ground and
// hit rectangles inside what it paints; the program places and collides by them.
TEST(ArteJogo, QuadrosFicamNoChaoComRetangulosSobreODesenho) {
    const Arquivo arquivos[] = {
        {"arvore.spr", 25, true, true},    {"balao.spr", 25, false, true},
        {"dirigivel.spr", 4, false, true}, {"regador.spr", 1, true, false},
        {"saco.spr", 1, true, false},      {"cobra.spr", 4, true, true},
        {"menino.spr", 70, true, true},
    };
    // In the air or falling: the boy's feet are off the ground there.
    const std::vector<std::string> noAr = {"PUL_05", "PUL_06", "PUL_07", "MOR_02"};
    for (const Arquivo& a : arquivos) {
        SCOPED_TRACE(a.Nome);
        TzSprite s;
        ASSERT_TRUE(
            s.CarregaArquivo((teste::DiscoDeDemonstracao() / "Jogo1/arte" / a.Nome).string()));
        // Each name the checker asks for (the program's names), and no more.
        const Necessidade* n = nullptr;
        for (const Necessidade& x : NecessidadesDoDisco())
            if (x.Arquivo == std::string("Jogo1\\arte\\") + a.Nome) n = &x;
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->Frames.size(), a.Frames);
        ASSERT_EQ(s.Frames().size(), a.Frames);
        for (size_t i = 0; i < a.Frames; ++i) {
            const T_SpriteFrame& f = *s.Frames()[i];
            SCOPED_TRACE(f.Nome);
            EXPECT_EQ(f.Nome, n->Frames[i]);
            const TzBMP& b = *f.bmp;
            EXPECT_EQ(b.CorTransparente(), PaletaDisco::IndiceChave);
            const T_SpriteFramePoint* p = Ponto0(f);
            ASSERT_NE(p, nullptr);
            const Desenhado d = Pintado(b);
            ASSERT_GE(d.Fundo, 0) << "vazio";
            const bool chao =
                a.PesNoChao && std::find(noAr.begin(), noAr.end(), f.Nome) == noAr.end();
            if (chao) {
                EXPECT_NEAR(p->Ponto.Y, d.Fundo, 3);
            }
            if (a.MesmoTamanho) {
                EXPECT_EQ(b.Width(), s.Frames()[0]->bmp->Width());
                EXPECT_EQ(b.Height(), s.Frames()[0]->bmp->Height());
                EXPECT_EQ(p->Ponto.X, s.Frames()[0]->Points[0].Ponto.X);
            }
            ASSERT_FALSE(f.Rects.empty());
            for (const auto& r : f.Rects) {
                EXPECT_LT(r.Rect.Left, r.Rect.Right);
                EXPECT_LT(r.Rect.Top, r.Rect.Bottom);
                EXPECT_GE(r.Rect.Left, d.Esquerda - 1);
                EXPECT_LE(r.Rect.Right, d.Direita + 2);
                EXPECT_GE(r.Rect.Top, d.Topo - 1);
                EXPECT_LE(r.Rect.Bottom, d.Fundo + 2);
                // Standing actors are hit down to their feet.
                if (chao && a.Nome != std::string("arvore.spr")) {
                    EXPECT_GE(r.Rect.Bottom, p->Ponto.Y - 2);
                }
            }
        }
    }
}

// The game is won by jumping over the snake: in the air (40 px up) the boy's feet pass over
// its back, on the ground they touch it.
TEST(ArteJogo, PuloPassaPorCimaDaCobra) {
    TzSprite menino, cobra;
    const fs::path arte = teste::DiscoDeDemonstracao() / "Jogo1/arte";
    ASSERT_TRUE(menino.CarregaArquivo((arte / "menino.spr").string()));
    ASSERT_TRUE(cobra.CarregaArquivo((arte / "cobra.spr").string()));
    int costas = 1 << 20;  // the snake's top above the ground line, over its four frames
    for (const auto& f : cobra.Frames())
        for (const auto& r : f->Rects) costas = std::min(costas, r.Rect.Top - f->Points[0].Ponto.Y);
    for (const auto& f : menino.Frames()) {
        int pes = -(1 << 20);
        for (const auto& r : f->Rects) pes = std::max(pes, r.Rect.Bottom - f->Points[0].Ponto.Y);
        if (f->Nome == "PUL_05" || f->Nome == "PUL_06" || f->Nome == "PUL_07") {
            EXPECT_LE(pes - 40, costas) << f->Nome;
        }
        if (f->Nome == "PARADO" || f->Nome.rfind("AND_", 0) == 0) {
            EXPECT_GT(pes, costas) << f->Nome;
        }
    }
}

std::vector<uint8_t> Le(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The effects are short and heard; the watering one, played in a loop, runs from its end into
// its start without a jump; the music lasts about a minute.
TEST(ArteJogo, SonsCurtosEMusicaDeUmMinuto) {
    const fs::path som = teste::DiscoDeDemonstracao() / "Jogo1/som";
    int sons = 0;
    for (const Necessidade& n : NecessidadesDoDisco()) {
        if (n.tipo != Necessidade::Tipo::Som || n.Arquivo.rfind("Jogo1\\", 0) != 0) continue;
        ++sons;
        const std::string nome = n.Arquivo.substr(std::string("Jogo1\\som\\").size());
        SCOPED_TRACE(nome);
        const std::vector<uint8_t> b = Le(som / nome);
        InfoWave info;
        ASSERT_EQ(LeWave(b.data(), b.size(), info), "");
        EXPECT_EQ(info.Taxa, 22050u);
        EXPECT_EQ(info.Canais, 1);
        const size_t amostras = info.BytesDeDados / 2;
        EXPECT_LT(amostras, 22050u * 2);
        ASSERT_GT(amostras, 2000u);
        const auto amostra = [&](size_t i) {
            return static_cast<int16_t>(b[b.size() - 2 * amostras + 2 * i] |
                                        (b[b.size() - 2 * amostras + 2 * i + 1] << 8));
        };
        int pico = 0;
        for (size_t i = 0; i < amostras; ++i) pico = std::max(pico, std::abs(int(amostra(i))));
        EXPECT_GT(pico, 16000);
        if (nome == "22rega.wav") {
            EXPECT_LT(std::abs(amostra(amostras - 1) - amostra(0)), 3000);
        }
    }
    EXPECT_EQ(sons, 11);
    const auto midi = LeMidi(Le(som / "trilha.mid"));
    ASSERT_TRUE(midi);
    EXPECT_EQ(midi->Formato, 1);
    EXPECT_GE(midi->DuracaoMs, 50000);
    EXPECT_LE(midi->DuracaoMs, 75000);
}

}  // namespace
}  // namespace tz::disco
