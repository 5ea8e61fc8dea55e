#include "platform/CaminhoDisco.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/ArquivoInteiro.h"
#include "base/DiscoArquivos.h"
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

// A CD mounted with its plain ISO names showing: the version is no part of the name.
TEST(CaminhoDisco, DiscoMontadoComVersoesNosNomes) {
    teste::PastaTemporaria t;
    const std::string d = t.Caminho().string();
    Cria(t.Caminho() / "GE" / "GEF_BG00.BMP;1");
    Cria(t.Caminho() / "LEIA_ME.;1");
    EXPECT_EQ(CaminhoDisco::Resolve(d + "/ge\\GEF_bg00.bmp"), d + "/GE/GEF_BG00.BMP;1");
    EXPECT_EQ(CaminhoDisco::Resolve(d + "/Leia_me"), d + "/LEIA_ME.;1");
    EXPECT_EQ(CaminhoDisco::Resolve(d + "/GE/GEF_BG00.BMP;2"), d + "/GE/GEF_BG00.BMP;2");
}

// A disc mounted at a path that is no folder (as an image is at its file's path): its names
// are found through the disc's own lookup, its files read through it, and nothing of it is
// left once the mount goes.
TEST(CaminhoDisco, DiscoMontadoNoCaminhoDeUmaImagem) {
    teste::PastaTemporaria t;
    Cria(t.Caminho() / "conteudo" / "GE" / "GEF_BG00.BMP");
    Cria(t.Caminho() / "conteudo" / "Jogo1" / "arte" / "menino.spr");
    const std::string imagem = (t.Caminho() / "disco.iso").string();
    {
        const auto m =
            MontagensDisco::Monta(imagem, std::make_shared<DiscoPasta>(t.Caminho() / "conteudo"));
        EXPECT_EQ(CaminhoDisco::Resolve(imagem + "/ge\\GEF_bg00.bmp"), imagem + "/GE/GEF_BG00.BMP");
        EXPECT_EQ(CaminhoDisco::Resolve(imagem + "/JOGO1/ARTE/"), imagem + "/Jogo1/arte/");
        EXPECT_EQ(CaminhoDisco::Resolve(imagem + "/GE/novo.wav"), imagem + "/GE/novo.wav");
        // A path with "." and ".." in it names the same place.
        EXPECT_EQ(
            CaminhoDisco::Resolve(t.Caminho().string() + "/./disco.iso/GE/../ge/gef_bg00.bmp"),
            imagem + "/GE/GEF_BG00.BMP");
        EXPECT_TRUE(EhArquivoDisco(imagem + "/GE/GEF_BG00.BMP"));
        EXPECT_TRUE(EhPastaDisco(imagem));
        EXPECT_FALSE(EhArquivoDisco(imagem + "/GE"));
        EXPECT_EQ(LeArquivoInteiro(imagem + "/GE/GEF_BG00.BMP"), std::vector<uint8_t>{'x'});
        EXPECT_EQ(ListaPastaDisco(imagem + "/Jogo1").size(), 1u);
        // A path that only begins like the image's is not in it.
        EXPECT_FALSE(MontagensDisco::Acha(imagem + "x/GE"));
    }
    EXPECT_FALSE(MontagensDisco::Acha(imagem + "/GE"));
    EXPECT_EQ(TipoArquivoDisco(imagem + "/GE/GEF_BG00.BMP"), TipoEntrada::Nenhuma);
    EXPECT_FALSE(LeArquivoInteiro(imagem + "/GE/GEF_BG00.BMP"));
}

}  // namespace
}  // namespace tz
