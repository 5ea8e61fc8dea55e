#include "platform/CaminhoDisco.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "util/Temporario.h"

namespace tz {
namespace {

namespace fs = std::filesystem;

void Cria(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

TEST(CaminhoDisco, NomesDoDiscoSemDiferencaDeCaixa) {
    teste::PastaTemporaria t;
    const std::string d = t.Caminho().string();
    Cria(t.Caminho() / "GE" / "GEF_bg00.bmp");
    Cria(t.Caminho() / "ge" / "Plim2216.wav");  // an "ge" beside "GE": exact names win
    Cria(t.Caminho() / "Jogo1" / "balunze");
    Cria(t.Caminho() / "menu" / "Trolerô.lnk");
    Cria(t.Caminho() / "tr" / "trC_tx00.rtf");

    const struct {
        std::string pedido, esperado;
    } casos[] = {
        {d + "/GE\\GEF_bg00.bmp", d + "/GE/GEF_bg00.bmp"},
        {d + "/ge\\gef_BG00.BMP", d + "/ge/gef_BG00.BMP"},  // "ge" exists: no GEF there
        {d + "/Ge\\GEF_bg00.bmp", d + "/GE/GEF_bg00.bmp"},  // first in sorted order
        {d + "\\ge\\PLIM2216.wav", d + "/ge/Plim2216.wav"},
        {d + "/MENU/TROLERÔ.LNK", d + "/menu/Trolerô.lnk"},
        {d + "/TR\\TRC_TX00.RTF", d + "/tr/trC_tx00.rtf"},
        // Missing parts are kept as given, so the name can be created.
        {d + "/TR\\gravacao.wav", d + "/tr/gravacao.wav"},
        {d + "/XX\\TR\\a.wav", d + "/XX/TR/a.wav"},
        {d + "//tr//", d + "/tr/"},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(CaminhoDisco::Resolve(c.pedido), c.esperado) << c.pedido;
}

TEST(CaminhoDisco, ProgramaSemExe) {
    teste::PastaTemporaria t;
    const std::string d = t.Caminho().string();
    Cria(t.Caminho() / "Jogo1" / "balunze");
    Cria(t.Caminho() / "setup.exe");
    EXPECT_EQ(CaminhoDisco::ResolvePrograma(d + "\\JOGO1\\Balunze.exe"), d + "/Jogo1/balunze");
    EXPECT_EQ(CaminhoDisco::ResolvePrograma(d + "/jogo1/BALUNZE"), d + "/Jogo1/balunze");
    // A real .exe is taken as it is.
    EXPECT_EQ(CaminhoDisco::ResolvePrograma(d + "/SETUP.EXE"), d + "/setup.exe");
    EXPECT_EQ(CaminhoDisco::ResolvePrograma(d + "/Jogo2\\trolero.exe"), d + "/Jogo2/trolero.exe");
}

}  // namespace
}  // namespace tz
