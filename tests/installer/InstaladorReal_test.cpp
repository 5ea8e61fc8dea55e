// One run of the real installer on a virtual X display, from the demo disc's folder where the
// build put it: the panel, the wizard's pages, the installation, screenshots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>

#include "platform/Registro.h"
#include "platform/qt/RegistroQt.h"
#include "util/DiscoCompartilhado.h"
#include "util/Temporario.h"

namespace tz {
namespace {

namespace fs = std::filesystem;

bool TemXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

class InstaladorReal : public ::testing::TestWithParam<const char*> {};

TEST_P(InstaladorReal, InstalaPeloAssistente) {
    if (!TemXvfb()) GTEST_SKIP() << "xvfb-run não está instalado (pacotes xvfb e xauth)";
    ASSERT_EQ(fs::path(TZ_INSTALADOR).parent_path(), teste::DiscoDeDemonstracao());
    teste::PastaTemporaria tmp;
    const fs::path saida = tmp.Caminho() / "saida", config = tmp.Caminho() / "config",
                   dados = tmp.Caminho() / "dados", runtime = tmp.Caminho() / "runtime";
    for (const auto& p : {saida, config, dados, runtime}) fs::create_directories(p);
    fs::permissions(runtime, fs::perms::owner_all);
    const std::string comando = "env -u QT_QPA_PLATFORM XDG_CONFIG_HOME='" + config.string() +
                                "' XDG_DATA_HOME='" + dados.string() + "' XDG_RUNTIME_DIR='" +
                                runtime.string() +
                                "' SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 " + GetParam() +
                                "x24 -nolisten tcp' '" TZ_ROTEIRO_INSTALADOR "' '" + TZ_INSTALADOR +
                                "' '" + saida.string() + "' 2>&1";
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    for (const char* f : {"painel", "realce", "pagina1", "pagina2", "canais", "canais_resposta",
                          "pagina3", "pagina4", "concluida"})
        EXPECT_TRUE(fs::exists(saida / (std::string(f) + ".ppm"))) << f;
    EXPECT_TRUE(fs::exists(config / "Quorvane/Tiraluz 1.conf"));
    EXPECT_TRUE(fs::exists(dados / "applications/Tiraluz 1/TiraluzUm.desktop"));
    if (const char* capturas = std::getenv("TZ_CAPTURAS")) {
        std::error_code e;
        fs::create_directories(capturas, e);
        for (const auto& f : fs::directory_iterator(saida, e))
            fs::copy_file(
                f.path(),
                fs::path(capturas) / (std::string(GetParam()) + "_" + f.path().filename().string()),
                fs::copy_options::overwrite_existing, e);
    }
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
