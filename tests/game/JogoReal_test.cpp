// One run of the real game on a virtual X display, started as the title program starts it (its
// path and "@"): phase 1, the boy walks, closing with "Sim" brings the title program back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Registro.h"
#include "platform/qt/RegistroQt.h"
#include "util/DiscoCompartilhado.h"

namespace tz {
namespace {

namespace fs = std::filesystem;

std::string Aspas(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

TEST(JogoReal, Fase1OGarotoAndaEFecharTrazOTitulo) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run não está instalado (pacotes xvfb e xauth).";
    ASSERT_EQ(fs::path(TZ_BALUNZE).parent_path().parent_path(), teste::DiscoDeDemonstracao());
    char modelo[] = "/tmp/tiraluz-jogo-XXXXXX";
    const fs::path tmp = ::mkdtemp(modelo);
    const fs::path saida = tmp / "saida", config = tmp / "config", runtime = tmp / "runtime",
                   dados = tmp / "dados", gravacoes = tmp / "gravacoes";
    for (const auto& p : {saida, config, runtime, dados, gravacoes}) fs::create_directories(p);
    fs::permissions(runtime, fs::perms::owner_all);
    // The title program comes back with its settings given.
    qputenv("XDG_CONFIG_HOME", config.c_str());
    {
        RegistroQt r;
        ASSERT_TRUE(r.AbreChave(registro::ChaveTiraluz, true));
        r.EscreveInteiro(registro::ValorFormatoVideo, 0);
        r.EscreveBooleano(registro::ValorInverterCanais, false);
        r.EscreveTexto(registro::ValorDiretorio, gravacoes.string());
    }
    const std::string comando =
        "env -u QT_QPA_PLATFORM XDG_CONFIG_HOME=" + Aspas(config.string()) +
        " XDG_RUNTIME_DIR=" + Aspas(runtime.string()) + " XDG_DATA_HOME=" + Aspas(dados.string()) +
        " SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x960x24 -nolisten tcp' " +
        Aspas(TZ_ROTEIRO_JOGO) + " " + Aspas(TZ_BALUNZE) + " " + Aspas(saida.string()) + " " +
        Aspas(TZ_TIRALUZ1) + " @ 2>&1";
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    for (const char* f : {"fase1.ppm", "andou.ppm", "confirmacao.ppm", "titulo.ppm"})
        EXPECT_TRUE(fs::exists(saida / f)) << f;
    if (const char* capturas = std::getenv("TZ_CAPTURAS")) {
        std::error_code e;
        fs::create_directories(capturas, e);
        for (const auto& f : fs::directory_iterator(saida, e))
            fs::copy_file(f.path(), fs::path(capturas) / f.path().filename(),
                          fs::copy_options::overwrite_existing, e);
    }
    std::error_code e;
    fs::remove_all(tmp, e);
}

}  // namespace
}  // namespace tz
