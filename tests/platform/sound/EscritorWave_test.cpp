/*
 * Checks that the wave writer leaves a readable file after each write, not just after closing. The
 * tests append blocks of different sizes and read the file back both as raw header fields and
 * through the RIFF reader. Failures are covered as well: paths that cannot be created must give a
 * reason, and a disc that fills must keep the part that fitted.
 */
#include "platform/sound/EscritorWave.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sound/LeitorRiff.h"
#include "util/Arquivo.h"
#include "util/Filho.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

// The bytes step by 7 and wrap at 256, so a shifted, lost or repeated piece shows up in a
// comparison. Seed 2 gives 2, 9, 16.
std::vector<uint8_t> Padrao(size_t n, uint8_t semente) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = uint8_t(semente + i * 7);
    return v;
}

// The file as any reader finds it: a whole wave whose sizes are those of the bytes it holds.
void ConfereArquivo(const std::string& caminho, const std::vector<uint8_t>& esperado) {
    const auto bytes = teste::LeTudo(caminho);
    ASSERT_EQ(bytes.size(), EscritorWave::TamanhoCabecalho + esperado.size());
    // The RIFF size at offset 4 leaves out its own 8-byte chunk header; the data size at offset 40
    // counts samples alone.
    EXPECT_EQ(teste::Le32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(teste::Le32(bytes, 40), esperado.size());
    const auto f = LeRiffWave(bytes);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->EhPcmSimples());
    EXPECT_EQ(f->Canais, 2);
    EXPECT_EQ(f->Taxa, 22050u);
    EXPECT_EQ(f->Bits, 8);
    EXPECT_EQ(f->BytesPorSegundo, 44100u);
    EXPECT_EQ(std::vector<uint8_t>(f->Dados.begin(), f->Dados.end()), esperado);
}

TEST(EscritorWave, OArquivoEhUmaWaveInteiraDepoisDeCadaEscrita) {
    teste::PastaTemporaria pasta;
    const std::string caminho = pasta / "voz.wav";
    EscritorWave w;
    ASSERT_TRUE(w.Abre(caminho, 2, 22050, 8)) << w.Erro();
    // Opening already writes a whole header, so the file is a valid wave with no samples.
    ConfereArquivo(caminho, {});
    std::vector<uint8_t> esperado;
    // A part frame at the end of a write is left out.
    for (size_t n : {2u, 4096u, 7u, 0u, 1u, 4096u}) {
        const auto bloco = Padrao(n, uint8_t(n));
        EXPECT_TRUE(w.Acrescenta(bloco));
        // A stereo 8-bit frame has 2 bytes: of 7 bytes 6 are kept, and of 1 none. The odd byte is
        // dropped, not joined to the next write.
        esperado.insert(esperado.end(), bloco.begin(), bloco.begin() + std::ptrdiff_t(n - n % 2));
        ConfereArquivo(caminho, esperado);
        EXPECT_EQ(w.BytesDados(), esperado.size());
    }
    EXPECT_TRUE(w.Fecha());
    ConfereArquivo(caminho, esperado);
}

TEST(EscritorWave, DadosDeTamanhoImparGanhamOEnchimentoAoFechar) {
    teste::PastaTemporaria pasta;
    EscritorWave w;
    ASSERT_TRUE(w.Abre(pasta / "mono.wav", 1, 11025, 8));
    ASSERT_TRUE(w.Acrescenta(Padrao(3, 1)));
    ASSERT_TRUE(w.Fecha());
    const auto bytes = teste::LeTudo(pasta / "mono.wav");
    // 44 bytes of header, 3 of data and 1 of padding, because RIFF chunks have even lengths. The
    // RIFF size of 40 counts the padding; the data size stays 3.
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(teste::Le32(bytes, 4), 40u);
    EXPECT_EQ(teste::Le32(bytes, 40), 3u);
    ASSERT_TRUE(LeRiffWave(bytes));
    EXPECT_EQ(LeRiffWave(bytes)->Dados.size(), 3u);
}

TEST(EscritorWave, ArquivoQueNaoPodeSerCriadoDizPorQue) {
    teste::PastaTemporaria pasta;
    teste::Grava(pasta / "arquivo", {1, 2, 3});
    struct Caso {
        std::string Caminho;
        const char* Motivo;
    };
    // The second path uses a plain file as if it were a folder. The last one opens, but /dev/full
    // refuses each write for lack of space, so the failure comes with the header.
    const Caso casos[] = {
        {pasta / "nao-existe/voz.wav", "a pasta não existe"},
        {pasta / "arquivo/voz.wav", "a pasta não existe"},
        {pasta.Caminho().string(), "esse nome é de uma pasta"},
        {"/dev/full", "o disco está cheio"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caminho);
        EscritorWave w;
        EXPECT_FALSE(w.Abre(c.Caminho, 2, 22050, 8));
        EXPECT_FALSE(w.Aberto());
        EXPECT_NE(w.Erro().find(c.Motivo), std::string::npos) << w.Erro();
        EXPECT_NE(w.Erro().find(c.Caminho), std::string::npos) << w.Erro();
        EXPECT_FALSE(w.Acrescenta(Padrao(4, 0)));
    }
    // A failed opening must not delete a path that was there before it.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST(EscritorWave, DiscoQueEncheGuardaTudoQueCoube) {
    teste::PastaTemporaria pasta;
    const std::string caminho = pasta / "voz.wav";
    const auto dados = Padrao(3 * 4096, 9);
    // The disc takes 5000 bytes of samples: the second write reaches it only in part.
    const int codigo = teste::EmFilho([&] {
        teste::LimitaTamanhoArquivos(EscritorWave::TamanhoCabecalho + 5000);
        EscritorWave w;
        if (!w.Abre(caminho, 2, 22050, 8)) return 1;
        if (!w.Acrescenta(std::span(dados).first(4096))) return 2;
        // Only 904 of these 4096 bytes fit after the first block, so the call fails, yet those
        // bytes must stay in the file.
        if (w.Acrescenta(std::span(dados).subspan(4096, 4096))) return 3;
        if (w.Erro().find("o disco está cheio") == std::string::npos) return 4;
        if (w.Erro().find("está guardado") == std::string::npos) return 5;
        // After a failure further blocks are refused, while closing still succeeds.
        if (w.Acrescenta(std::span(dados).subspan(8192))) return 6;
        return w.Fecha() ? 0 : 7;
    });
    ASSERT_EQ(codigo, 0);
    // The sizes in the header must match the 5000 bytes kept, not the 8192 handed over.
    ConfereArquivo(caminho, std::vector<uint8_t>(dados.begin(), dados.begin() + 5000));
}

}  // namespace
}  // namespace tz
