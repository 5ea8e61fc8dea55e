// One run of the real installer on a virtual X display, from the demo disc's folder where the
// build put it: the panel, the wizard's pages, the installation, screenshots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>

#include "util/DiscoCompartilhado.h"
#include "util/ExecucaoReal.h"

namespace tz {
namespace {

namespace fs = std::filesystem;

class InstaladorReal : public ::testing::TestWithParam<const char*> {};

TEST_P(InstaladorReal, InstalaPeloAssistente) {
    if (const std::string falta = teste::FaltaParaExecucaoReal(); !falta.empty())
        GTEST_SKIP() << falta;
    ASSERT_EQ(fs::path(TZ_INSTALADOR).parent_path(), teste::DiscoDeDemonstracao());
    teste::ExecucaoReal execucao;
    const fs::path saida = execucao.Saida();
    const std::string comando =
        execucao.Comando(GetParam(), TZ_ROTEIRO_INSTALADOR,
                         teste::Aspas(TZ_INSTALADOR) + " " + teste::Aspas(saida.string()));
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    for (const char* f : {"painel", "realce", "pagina1", "pagina2", "canais", "canais_resposta",
                          "pagina3", "pagina4", "concluida"})
        EXPECT_TRUE(fs::exists(saida / (std::string(f) + ".ppm"))) << f;
    EXPECT_TRUE(fs::exists(execucao.Config() / "Quorvane/Tiraluz 1.conf"));
    EXPECT_TRUE(fs::exists(execucao.Dados() / "applications/Tiraluz 1/TiraluzUm.desktop"));
    execucao.GuardaCapturas(std::string(GetParam()) + "_");
}

// At 1280 x 960 the panel keeps its size; at 1920 x 1080 it is shown at twice it.
INSTANTIATE_TEST_SUITE_P(Telas, InstaladorReal, ::testing::Values("1280x960", "1920x1080"));

}  // namespace
}  // namespace tz

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
