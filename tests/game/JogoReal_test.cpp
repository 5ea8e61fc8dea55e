// One run of the real game on a virtual X display, started as the title program starts it (its
// path and "@"): phase 1, the boy walks, closing with "Sim" brings the title program back.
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

TEST(JogoReal, Fase1OGarotoAndaEFecharTrazOTitulo) {
    if (const std::string falta = teste::FaltaParaExecucaoReal(); !falta.empty())
        GTEST_SKIP() << falta;
    ASSERT_EQ(fs::path(TZ_BALUNZE).parent_path().parent_path(), teste::DiscoDeDemonstracao());
    teste::ExecucaoReal execucao;
    // The title program comes back with its settings given.
    ASSERT_TRUE(execucao.DaPreferenciasDoTitulo());
    const std::string comando =
        execucao.Comando("1280x960", TZ_ROTEIRO_JOGO,
                         Aspas(TZ_BALUNZE) + " " + Aspas(execucao.Saida().string()) + " " +
                             Aspas(TZ_TIRALUZ1) + " @");
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    for (const char* f : {"fase1.ppm", "andou.ppm", "confirmacao.ppm", "titulo.ppm"})
        EXPECT_TRUE(fs::exists(execucao.Saida() / f)) << f;
    execucao.GuardaCapturas();
}

}  // namespace
}  // namespace tz
