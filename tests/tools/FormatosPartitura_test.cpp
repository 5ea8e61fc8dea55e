/*
 * Takes one deliberately awkward score through the tool's commands and demands byte equality:
 * written with GravaXmv, exported to JSON, built again and compared. The refusal test starts from
 * the description of that same score and spoils one spot at a time, so a change to the score's
 * values must be carried into the texts its cases search for. Each test works in its own temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ArquivoXmv.h"
#include "engine/TzSprite.h"
#include "tools/formatos/Comandos.h"
#include "tools/formatos/DescricaoPartitura.h"
#include "tools/formatos/ImagemIndexada.h"
#include "util/Temporario.h"

namespace tz::formatos {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

int Roda(std::vector<std::string> args) {
    return Executa(args);
}

// A score with something in every byte the programs never read, names in Windows-1252 (the
// bytes that code page leaves undefined, a NUL, 255 bytes), a sprite folder of its own.
ArquivoXmv Partitura() {
    ArquivoXmv a;
    a.Pasta = {"figuras", {'x', 0, 3}};
    a.NaoUsado = std::vector<uint8_t>(260, 0xAB);
    a.Texto1 = {"Can\xE7\xE3o do \x80", {}};
    a.Texto2 = {"", {0, 0, 9}};
    a.NumQuadros = 2;
    // The second channel's sprite name takes 250 bytes and its leftover 5, which makes 255; the
    // refusal test adds one leftover byte to go past that.
    a.Canais = {{{"Letra \x81\x8D\x8F\x90\x9D", {}}, {"kaB_le01", {}}, 0, 1},
                {{std::string("a\0b", 3), {}}, {std::string(250, 'z'), {1, 2, 3, 4, 5}}, 7, 200}};
    // Cells run channel by channel, two frames each, as X, Y, hidden flag and picture: {-3, 4, 1,
    // 0} is channel 1 in frame 2, hidden, with picture 0. The third cell sits on the limits of its
    // fields.
    a.Celulas = {{10, 20, 0, 1}, {-3, 4, 1, 0}, {-32768, 32767, 255, 65535}, {0, 0, 1, 2}};
    return a;
}

TEST(FormatosPartitura, ExportadaEMontadaDeNovoEhOMesmoArquivo) {
    teste::PastaTemporaria d;
    fs::create_directories(d.Caminho() / "figuras");
    GravaXmv(d / "p.xmv", Partitura());
    TzBMP b(2, 2);
    GravaSPR(d / "figuras/kaB_le01.spr", "s", nullptr, 0, {{"0", &b, {}, {}}});

    testing::internal::CaptureStdout();
    ASSERT_EQ(Roda({"mostra", d / "p.xmv"}), 0);
    std::fflush(stdout);
    const std::string saida = testing::internal::GetCapturedStdout();
    EXPECT_NE(saida.find("partitura de 2 canais e 2 quadros; sprites na pasta \"figuras\""),
              std::string::npos)
        << saida;
    EXPECT_NE(saida.find("canal 1 \"Letra \u0081\u008d\u008f\u0090\u009d\": sprite \"kaB_le01\", " +
                         (d.Caminho() / "figuras/kaB_le01.spr").string() + "; transparente"),
              std::string::npos)
        << saida;
    // Only kaB_le01.spr was created, so the long name of channel 2 must be listed as not found
    // without making the command fail.
    EXPECT_NE(saida.find("zzz.spr (não encontrado); transparente"), std::string::npos) << saida;
    EXPECT_NE(saida.find("quadro 2: canal 1 oculto (-3, 4) figura 0; canal 2 oculto (0, 0) "
                         "figura 2"),
              std::string::npos)
        << saida;

    ASSERT_EQ(Roda({"exporta", d / "p.xmv", d / "json"}), 0);
    ASSERT_EQ(Roda({"monta", d / "json/partitura.json", d / "nova.xmv"}), 0);
    EXPECT_EQ(Bytes(d / "p.xmv"), Bytes(d / "nova.xmv"));

    // No channels, no frames, nothing else: the smallest score comes back too.
    GravaXmv(d / "vazia.xmv", ArquivoXmv{});
    ASSERT_EQ(Roda({"exporta", d / "vazia.xmv", d / "vazia"}), 0);
    ASSERT_EQ(Roda({"monta", d / "vazia/partitura.json", d / "vazia2.XMV"}), 0);
    EXPECT_EQ(Bytes(d / "vazia.xmv"), Bytes(d / "vazia2.XMV"));
}

// A description that no file could hold is refused by what is wrong in it, and nothing is
// written; a cut file is refused by name.
TEST(FormatosPartitura, DescricaoRuimEArquivoCortadoSaoRecusados) {
    teste::PastaTemporaria d;
    const std::string base = EscreveDescricaoPartitura(Partitura()).toStdString();
    struct Caso {
        std::string de, para, motivo;
    };
    // Each case replaces the first match of its text. The numbers go just past a limit (256 after
    // 255, 65536 after 65535) or well past it (40000 after 32767); dropping a cell leaves channel
    // 1 with one for two frames, and "abab" makes the unused bytes 262 instead of 260.
    const std::vector<Caso> casos = {
        {"[10, 20, 0, 1]", "[10, 20, 0]", "canal 1, célula 1"},
        {"[10, 20, 0, 1]", "[40000, 20, 0, 1]", "canal 1, célula 1"},
        {"[0, 0, 1, 2]", "[0, 0, 256, 2]", "canal 2, célula 2"},
        {"[10, 20, 0, 1],", "", "canal 1: \"celulas\" precisa ser uma lista de 2"},
        {"\"quadros\": 2", "\"quadros\": 65536", "\"quadros\""},
        {"\"kaB_le01\"", "\"\u4e2d\"", "canal 1: \"sprite\""},
        {"\"sobra\": \"0102030405\"", "\"sobra\": \"010203040506\"", "canal 2: \"sprite\""},
        {"\"nao_usado\": \"", "\"nao_usado\": \"abab", "\"nao_usado\""},
        {"\"transparente\": 200", "\"transparente\": true", "canal 2: \"transparente\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.para);
        std::string json = base;
        const size_t onde = json.find(c.de);
        // Guards against a case whose text is no longer in the description: it would leave the
        // JSON valid and test nothing.
        ASSERT_NE(onde, std::string::npos) << json;
        json.replace(onde, c.de.size(), c.para);
        std::ofstream(d / "p.json") << json;
        try {
            Roda({"monta", d / "p.json", d / "p.xmv"});
            ADD_FAILURE() << "aceita";
        } catch (const ErroFormato& e) {
            EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::exists(d / "p.xmv"));
    }
    // Thirty-one channels.
    ArquivoXmv a;
    // Thirty channels are written, then the text of the first channel object is copied in front of
    // itself with a comma. Cutting at the first closing brace works only while a channel holds no
    // nested object.
    a.Canais.resize(30);
    std::string json = EscreveDescricaoPartitura(a).toStdString();
    const size_t canal = json.find("{", json.find("\"canais\""));
    const size_t fim = json.find("}", canal);
    json.insert(canal, json.substr(canal, fim - canal + 1) + ",");
    ArquivoXmv lido;
    EXPECT_NE(LeDescricaoPartitura(QByteArray::fromStdString(json), lido), "");

    // One byte short is enough to be refused.
    std::vector<uint8_t> cortado = EscreveXmv(Partitura());
    cortado.pop_back();
    std::ofstream(d / "cortado.xmv", std::ios::binary)
        .write(reinterpret_cast<const char*>(cortado.data()),
               static_cast<std::streamsize>(cortado.size()));
    try {
        Roda({"mostra", d / "cortado.xmv"});
        ADD_FAILURE() << "aceita";
    } catch (const ErroFormato& e) {
        EXPECT_NE(std::string(e.what()).find(d / "cortado.xmv"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tz::formatos
