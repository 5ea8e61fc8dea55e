/*
 * Checks how a wave centre loads, owns, releases and plays its buffers, with SomNulo keeping track
 * of what would sound. NovoBuffer reads a file and returns a reference to a buffer the centre
 * owns, and Clearchild passes that ownership to the caller. Playback goes through the one player
 * given to the centre, so its buffers share a single voice.
 */
#include "platform/sound/TzWaveCenter.h"

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "platform/RegrasSom.h"
#include "platform/null/SomNulo.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

struct CentroComSons : ::testing::Test {
    CentroComSons() {
        // The two lengths give images of different sizes, by which the playback test tells the
        // sounds apart.
        teste::Grava(pasta / "cresce.wav", teste::WaveConstante(200, 300));
        teste::Grava(pasta / "queima.wav", teste::WaveConstante(60, 500));
    }
    teste::PastaTemporaria pasta;
    SomNulo som;
};

TEST_F(CentroComSons, BufferGuardaOArquivoInteiro) {
    TzWaveCenter centro(som, this);
    auto& b = centro.NovoBuffer(pasta / "cresce.wav");
    EXPECT_EQ(b.Dados, teste::WaveConstante(200, 300));
    EXPECT_EQ(&b.Centro, &centro);
    EXPECT_EQ(centro.Dono, this);
    ASSERT_EQ(centro.Buffers.size(), 1u);
    EXPECT_EQ(centro.Buffers[0].get(), &b);
}

// Missing or unreadable (a read error, a folder in its place): the file error, no buffer.
TEST_F(CentroComSons, ArquivoAusenteOuIlegivelLevantaErroENadaEntraNaLista) {
    teste::CriaIlegiveis(pasta.Caminho());
    TzWaveCenter centro(som, nullptr);
    for (const char* nome : {"nao-existe.wav", "ilegivel.wav", "pasta.wav"}) {
        EXPECT_THROW(centro.NovoBuffer(pasta / nome), ErroAberturaArquivo) << nome;
        // A failed load must leave the list as it was, with no half-read buffer in it.
        EXPECT_TRUE(centro.Buffers.empty()) << nome;
    }
}

TEST_F(CentroComSons, DestruirOCentroLiberaTodosOsOnze) {
    auto centro = std::make_unique<TzWaveCenter>(som, nullptr);
    // Two files serve eleven buffers, since loading the same path again adds another buffer.
    for (int i = 0; i < 11; ++i) centro->NovoBuffer(pasta / (i % 2 ? "cresce.wav" : "queima.wav"));
    EXPECT_EQ(centro->Buffers.size(), 11u);
    centro.reset();  // a buffer left behind shows as a leak under the sanitizers
}

TEST_F(CentroComSons, ClearchildTiraDaListaEEntregaOBuffer) {
    TzWaveCenter centro(som, nullptr);
    auto& a = centro.NovoBuffer(pasta / "cresce.wav");
    auto& b = centro.NovoBuffer(pasta / "queima.wav");
    // The list holds pointers, so the references a and b stay valid as it grows and shrinks; from
    // here solto owns the first buffer.
    auto solto = centro.Clearchild(a);
    EXPECT_EQ(solto.get(), &a);
    ASSERT_EQ(centro.Buffers.size(), 1u);
    EXPECT_EQ(centro.Buffers[0].get(), &b);
    try {
        // The buffer still exists but is no longer on the list, so removing it again is a usage
        // error.
        centro.Clearchild(*solto);
        FAIL() << "a buffer off the list was accepted";
    } catch (const ErroUso& e) {
        EXPECT_STREQ(e.what(), "Erro no Clearchild do WaveCenter");
    }
}

TEST_F(CentroComSons, TocaNaoInterrompeEParaCalaQualquerSom) {
    TzWaveCenter centro(som, nullptr);
    auto& cresce = centro.NovoBuffer(pasta / "cresce.wav");
    auto& queima = centro.NovoBuffer(pasta / "queima.wav");
    cresce.Toca(false);
    queima.Toca(false);  // dropped: the other still plays
    ASSERT_NE(som.Atual(), nullptr);
    EXPECT_EQ(som.Atual()->Nome, "memória " + std::to_string(cresce.Dados.size()));
    queima.Para();  // stops the other buffer's sound as well
    EXPECT_FALSE(som.Tocando());
    // Para left the voice free, so this request is accepted where the earlier one was dropped.
    queima.Toca(true);
    som.Termina();
    EXPECT_EQ(som.Atual()->Nome, "memória " + std::to_string(queima.Dados.size()))
        << "a looping sound goes on after its end";
}

}  // namespace
}  // namespace tz
