#include "tools/disco/VerificadorDisco.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/TzSprite.h"
#include "tools/disco/AchaArquivo.h"
#include "tools/disco/Necessidades.h"
#include "tools/disco/Wave.h"
#include "util/DiscoCompartilhado.h"
#include "util/Temporario.h"

namespace tz::disco {
namespace {

namespace fs = std::filesystem;

std::vector<Problema> Verifica(const fs::path& raiz) {
    return VerificadorDisco(raiz).Verifica(NecessidadesDoDisco());
}

void Corta(const fs::path& arquivo, double fracao) {
    fs::resize_file(arquivo, static_cast<uintmax_t>(fs::file_size(arquivo) * fracao));
}

void Escreve(const fs::path& arquivo, const std::string& bytes) {
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << bytes;
}

// Rewrites a sprite file with one change made to its frames.
void MudaSprite(const fs::path& arquivo, const std::function<void(FrameSpr&)>& muda) {
    TzSprite s;
    ASSERT_TRUE(s.CarregaArquivo(arquivo.string()));
    std::vector<FrameSpr> frames;
    for (const auto& f : s.Frames()) {
        frames.push_back({f->Nome, f->bmp.get(), f->Rects, f->Points});
        muda(frames.back());
    }
    GravaSPR(arquivo.string(), "teste", s.Paleta().Cores().data(), s.Paleta().NumCores(), frames);
}

TEST(VerificadorDisco, PassaNoDiscoDeDemonstracao) {
    VerificadorDisco v(teste::DiscoDeDemonstracao());
    const auto problemas = v.Verifica(NecessidadesDoDisco());
    for (const auto& p : problemas) ADD_FAILURE() << Descreve(p);
    // Every need plus the help's and the credits' further pages.
    EXPECT_EQ(v.ArquivosVistos(), static_cast<int>(NecessidadesDoDisco().size()) + 3);
}

TEST(VerificadorDisco, AchaOsArquivosSemLigarParaMaiusculas) {
    teste::PastaTemporaria copia;
    teste::CopiaDoDisco(teste::DiscoDeDemonstracao(), copia.Caminho());
    fs::rename(copia / "GE", copia / "ge");
    fs::rename(copia / "Leia_me.txt", copia / "LEIA_ME.TXT");
    fs::rename(copia / "AB/ABA_an01.spr", copia / "AB/aba_AN01.SPR");
    EXPECT_TRUE(Verifica(copia.Caminho()).empty());
}

struct Estrago {
    const char* Caso;
    std::function<void(const fs::path&)> Faz;
    const char* Arquivo;  // as the problem must name it
    const char* Diz;      // a word of its description
};

// Each damage is reported once, naming the file as the programs name it, and nothing else is.
TEST(VerificadorDisco, AcusaCadaEstragoNoArquivoCerto) {
    const std::vector<Estrago> estragos = {
        {"filme removido", [](const fs::path& d) { fs::remove(d / "GE/GEF_3d04.zmv"); },
         "GE\\GEF_3d04.zmv", "não existe"},
        {"frame renomeado",
         [](const fs::path& d) {
             MudaSprite(d / "AJ/AJC_an00.spr", [](FrameSpr& f) {
                 if (f.Nome == "Volt_N") f.Nome = "Volta_N";
             });
         },
         "AJ\\AJC_an00.spr", "\"Volt_N\""},
        {"ponto 0 ausente",
         [](const fs::path& d) {
             MudaSprite(d / "AB/ABA_an01.spr", [](FrameSpr& f) {
                 if (f.Nome == "Aber_7") f.Points.clear();
             });
         },
         "AB\\ABA_an01.spr", "\"Aber_7\" não têm o ponto"},
        {"fundo cortado", [](const fs::path& d) { Corta(d / "GE/GEG_bg00.bmp", 0.5); },
         "GE\\GEG_bg00.bmp", "cortados"},
        {"página seguinte cortada", [](const fs::path& d) { Corta(d / "AJ/AJC_bg02.bmp", 0.9); },
         "AJ\\AJC_bg02.bmp", "cortados"},
        {"painel do tamanho errado",
         [](const fs::path& d) {
             fs::copy_file(d / "FI/FIC_bg00.bmp", d / "imagens/b_inst.bmp",
                           fs::copy_options::overwrite_existing);
         },
         "imagens\\b_inst.bmp", "240 x 320"},
        {"filme cortado", [](const fs::path& d) { Corta(d / "GE/GEE_3d11.zmv", 0.6); },
         "GE\\GEE_3d11.zmv", "cortado"},
        {"sprite cortado", [](const fs::path& d) { Corta(d / "CE/CEC_an00.spr", 0.5); },
         "CE\\CEC_an00.spr", "cortado"},
        {"som estragado",
         [](const fs::path& d) { Escreve(d / "FI/FIC_ts00.wav", "RIFF0000WAVEjunk"); },
         "FI\\FIC_ts00.wav", "formato"},
        {"leia-me vazio", [](const fs::path& d) { Escreve(d / "Leia_me.txt", ""); }, "Leia_me.txt",
         "vazio"},
    };
    for (const Estrago& e : estragos) {
        SCOPED_TRACE(e.Caso);
        teste::PastaTemporaria copia;
        teste::CopiaDoDisco(teste::DiscoDeDemonstracao(), copia.Caminho());
        e.Faz(copia.Caminho());
        const auto problemas = Verifica(copia.Caminho());
        ASSERT_EQ(problemas.size(), 1u);
        EXPECT_EQ(problemas[0].Arquivo, e.Arquivo);
        EXPECT_NE(problemas[0].Descricao.find(e.Diz), std::string::npos) << Descreve(problemas[0]);
        EXPECT_FALSE(problemas[0].UsadoPor.empty());
    }
}

TEST(AchaArquivo, ComoOsProgramasProcuram) {
    teste::PastaTemporaria d;
    fs::create_directories(d / "Jogo1/arte");
    Escreve(d / "Jogo1/balunze", "x");
    Escreve(d / "Jogo1/arte/Balao.spr", "x");
    fs::create_directories(d / "pasta.exe");
    EXPECT_EQ(AchaArquivo(d.Caminho(), "jogo1\\BALUNZE.EXE"), d.Caminho() / "Jogo1/balunze");
    EXPECT_EQ(AchaArquivo(d.Caminho(), "JOGO1/arte/balao.SPR"),
              d.Caminho() / "Jogo1/arte/Balao.spr");
    EXPECT_FALSE(AchaArquivo(d.Caminho(), "Jogo1\\arte"));  // a folder is not a file
    EXPECT_FALSE(AchaArquivo(d.Caminho(), "pasta.exe"));
    EXPECT_FALSE(AchaArquivo(d.Caminho(), "Jogo2\\balunze.exe"));
}

TEST(Wave, EscritoELidoDeVolta) {
    SomPcm som;
    som.Taxa = 11025;
    som.Amostras = {0, 1000, -1000, 32767, -32768};
    const auto bytes = EscreveWave(som);
    InfoWave info;
    ASSERT_EQ(LeWave(bytes.data(), bytes.size(), info), "");
    EXPECT_EQ(info.Taxa, 11025u);
    EXPECT_EQ(info.Canais, 1);
    EXPECT_EQ(info.BitsPorAmostra, 16);
    EXPECT_EQ(info.BytesDeDados, 10u);
    EXPECT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(bytes[44 + 6], 0xFF);  // 32767, little-endian
    EXPECT_EQ(bytes[44 + 7], 0x7F);

    // Cut inside the samples, inside the header, and with the format chunk lying about its size.
    auto cortado = bytes;
    cortado.resize(50);
    EXPECT_NE(LeWave(cortado.data(), cortado.size(), info), "");
    EXPECT_NE(LeWave(bytes.data(), 30, info), "");
    auto mentira = bytes;
    mentira[16] = 0xFF;
    mentira[17] = 0xFF;
    EXPECT_NE(LeWave(mentira.data(), mentira.size(), info), "");
}

}  // namespace
}  // namespace tz::disco
