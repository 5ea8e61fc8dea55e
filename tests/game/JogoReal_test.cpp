// The real title program and game on a virtual X display, the round trip a child makes: the
// game's toy in the room, phase 1, the boy walks, Alt+F4 and "Não" play on, Alt+F4 and "Sim"
// bring the title program back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "util/DiscoCompartilhado.h"
#include "util/ExecucaoReal.h"

namespace tz {
namespace {

namespace fs = std::filesystem;
using teste::Aspas;

TEST(JogoReal, DoQuartoAoJogoEDeVoltaAoQuarto) {
    if (const std::string falta = teste::FaltaParaExecucaoReal(); !falta.empty())
        GTEST_SKIP() << falta;
    ASSERT_EQ(fs::path(TZ_BALUNZE).parent_path().parent_path(), teste::DiscoDeDemonstracao());
    teste::ExecucaoReal execucao;
    // The title program starts, and comes back, with its settings given.
    ASSERT_TRUE(execucao.DaPreferenciasDoTitulo());
    const std::string comando = execucao.Comando(
        "1280x960", TZ_ROTEIRO_JOGO, Aspas(TZ_TIRALUZ1) + " " + Aspas(execucao.Saida().string()));
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    for (const char* f :
         {"quarto.ppm", "fase1.ppm", "andou.ppm", "confirmacao.ppm", "nao.ppm", "titulo.ppm"})
        EXPECT_TRUE(fs::exists(execucao.Saida() / f)) << f;
    execucao.GuardaCapturas();
}

}  // namespace
}  // namespace tz
