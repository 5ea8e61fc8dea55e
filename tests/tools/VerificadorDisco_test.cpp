/*
 * Checks the disc verifier by damaging private copies of the demo disc, and tests beside it the
 * manifest, the file search and the WAV reader. The shared disc is only read; a test that spoils
 * something first copies it into its own temporary folder. Corta, Escreve, TrocaByte and
 * MudaSprite do much of the damage, and Verifica returns the problems found. An empty list from
 * the verifier, or an empty string from LeManifesto and LeWave, means that nothing is wrong.
 */
#include "tools/disco/VerificadorDisco.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/TzSprite.h"
#include "tools/disco/AchaArquivo.h"
#include "tools/disco/ArtePesquisa.h"
#include "tools/disco/Manifesto.h"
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

// Keeps the front of the file, with the sizes declared there, and drops the rest: 1001 bytes at
// 0.5 become 500, the fraction of a byte being discarded.
void Corta(const fs::path& arquivo, double fracao) {
    fs::resize_file(arquivo, static_cast<uintmax_t>(fs::file_size(arquivo) * fracao));
}

void Escreve(const fs::path& arquivo, const std::string& bytes) {
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << bytes;
}

// One byte inside a file changed, its length and its headers left as they were.
void TrocaByte(const fs::path& arquivo, std::streamoff onde) {
    std::fstream f(arquivo, std::ios::binary | std::ios::in | std::ios::out);
    // A negative place counts from the end: -100 in a file of 5000 bytes is byte 4900.
    if (onde < 0) onde += static_cast<std::streamoff>(fs::file_size(arquivo));
    f.seekg(onde);
    // XOR with a value other than 0 cannot give the same byte back, so there is a change to find.
    // get() has moved the position on, hence the second seek, which a file stream also needs
    // between reading and writing.
    const char c = static_cast<char>(f.get() ^ 0x5A);
    f.seekp(onde);
    f.put(c);
}

// Rewrites a sprite file with one change made to its frames.
void MudaSprite(const fs::path& arquivo, const std::function<void(FrameSpr&)>& muda) {
    TzSprite s;
    ASSERT_TRUE(s.CarregaArquivo(arquivo.string()));
    std::vector<FrameSpr> frames;
    for (const auto& f : s.Frames()) {
        // bmp.get() only lends the pixels: they stay owned by s, which has to live until GravaSPR
        // has written them.
        frames.push_back({f->Nome, f->bmp.get(), f->Rects, f->Points});
        muda(frames.back());
    }
    GravaSPR(arquivo.string(), "teste", s.Paleta().Cores().data(), s.Paleta().NumCores(), frames);
}

TEST(VerificadorDisco, PassaNoDiscoDeDemonstracao) {
    VerificadorDisco v(teste::DiscoDeDemonstracao());
    const auto problemas = v.Verifica(NecessidadesDoDisco());
    for (const auto& p : problemas) ADD_FAILURE() << Descreve(p);
    // Every need plus the further pages of help, credits and the research books.
    int pesquisa = 0;
    // The first page of each book is already among the needs, so a book of 5 pages adds 4.
    for (int n : PaginasPesquisa) pesquisa += n - 1;
    EXPECT_EQ(v.ArquivosVistos(), static_cast<int>(NecessidadesDoDisco().size()) + 3 + pesquisa);
    EXPECT_NE(Resumo(v, problemas.size()).find("Disco completo"), std::string::npos);
}

TEST(VerificadorDisco, AchaOsArquivosSemLigarParaMaiusculas) {
    teste::PastaTemporaria copia;
    teste::CopiaDoDisco(teste::DiscoDeDemonstracao(), copia.Caminho());
    fs::rename(copia / "GE", copia / "ge");
    fs::rename(copia / "Leia_me.txt", copia / "LEIA_ME.TXT");
    // Here both the name and the extension change case. The manifest in the copy still has the old
    // spelling, so its entries must be matched without regard to case too.
    fs::rename(copia / "AB/ABA_an01.spr", copia / "AB/aba_AN01.SPR");
    EXPECT_TRUE(Verifica(copia.Caminho()).empty());
}

// Faz receives the root of a copy and spoils one thing in it. Arquivo is spelled with backslashes,
// as the report gives it, while Faz uses the slashes of the file system.
struct Estrago {
    const char* Caso;
    std::function<void(const fs::path&)> Faz;
    const char* Arquivo;  // as the problem must name it
    const char* Diz;      // a word of its description
};

// Each damage is reported once, naming the file as the programs name it, and nothing else is.
TEST(VerificadorDisco, AcusaCadaEstragoNoArquivoCerto) {
    // A spoiled file that the manifest lists no longer matches its entry either, yet each row
    // expects a single problem: the fault in the contents is reported, and the checksum is not
    // added to it.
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
        {"ícone cortado", [](const fs::path& d) { Corta(d / "imagens/tiraluz1.png", 0.5); },
         "imagens\\tiraluz1.png", "cortado"},
        {"ícone que não é PNG",
         [](const fs::path& d) { Escreve(d / "imagens/tiraluz1.png", "GIF89a"); },
         "imagens\\tiraluz1.png", "não é uma imagem PNG"},
        {"leia-me vazio", [](const fs::path& d) { Escreve(d / "Leia_me.txt", ""); }, "Leia_me.txt",
         "vazio"},
        // Damage that only the manifest sees: the file still reads as what it is.
        {"pixels de um fundo trocados",
         [](const fs::path& d) { TrocaByte(d / "GE/GEE_bg00.bmp", 200000); }, "GE\\GEE_bg00.bmp",
         "SHA-256"},
        {"pixels de um sprite trocados",
         [](const fs::path& d) { TrocaByte(d / "AJ/AJC_an00.spr", 1200); }, "AJ\\AJC_an00.spr",
         "SHA-256"},
        {"amostras de um som trocadas",
         [](const fs::path& d) { TrocaByte(d / "FI/FIC_ts00.wav", -100); }, "FI\\FIC_ts00.wav",
         "SHA-256"},
        {"leia-me maior",
         [](const fs::path& d) { std::ofstream(d / "Leia_me.txt", std::ios::app) << "mais"; },
         "Leia_me.txt", "bytes (o manifesto diz"},
        {"página do meio removida", [](const fs::path& d) { fs::remove(d / "AJ/AJC_bg01.bmp"); },
         "AJ\\AJC_bg01.bmp", "nunca são mostradas (AJC_bg02.bmp)"},
        // The game's folders: a sound gone, frames it selects or collides with spoiled, its
        // music cut, its icon of the wrong size.
        {"som do jogo removido", [](const fs::path& d) { fs::remove(d / "Jogo1/som/22Pulo.wav"); },
         "Jogo1\\som\\22Pulo.wav", "não existe"},
        {"frame da árvore renomeado",
         [](const fs::path& d) {
             MudaSprite(d / "Jogo1/arte/arvore.spr", [](FrameSpr& f) {
                 if (f.Nome == "QUE_13") f.Nome = "QUE_12";
             });
         },
         "Jogo1\\arte\\arvore.spr", "\"QUE_13\""},
        {"menino sem retângulo",
         [](const fs::path& d) {
             MudaSprite(d / "Jogo1/arte/menino.spr", [](FrameSpr& f) {
                 if (f.Nome == "PUL_06") f.Rects.clear();
             });
         },
         "Jogo1\\arte\\menino.spr", "\"PUL_06\" não têm retângulos de colisão"},
        {"retângulo do balão fora da imagem",
         [](const fs::path& d) {
             // Only the right edge moves; the expected wording is the same as for a point outside
             // the picture, as in the cobra case.
             MudaSprite(d / "Jogo1/arte/balao.spr", [](FrameSpr& f) {
                 if (f.Nome == "BL3_02") f.Rects[0].Rect.Right = 500;
             });
         },
         "Jogo1\\arte\\balao.spr", "\"BL3_02\" têm o ponto"},
        {"ponto 0 da cobra fora da imagem",
         [](const fs::path& d) {
             MudaSprite(d / "Jogo1/arte/cobra.spr", [](FrameSpr& f) {
                 if (f.Nome == "AND_04") f.Points[0].Ponto.Y = -3;
             });
         },
         "Jogo1\\arte\\cobra.spr", "\"AND_04\" têm o ponto"},
        {"música cortada", [](const fs::path& d) { Corta(d / "Jogo1/som/trilha.mid", 0.5); },
         "Jogo1\\som\\trilha.mid", "MIDI"},
        {"ícone do tamanho errado",
         [](const fs::path& d) {
             fs::copy_file(d / "Jogo1/arte/ajuda.bmp", d / "Jogo1/arte/icone.bmp",
                           fs::copy_options::overwrite_existing);
         },
         "Jogo1\\arte\\icone.bmp", "32 x 32"},
        {"texto removido", [](const fs::path& d) { fs::remove(d / "pe/peC_tx00.rtf"); },
         "pe\\peC_tx00.rtf", "não existe"},
        {"texto cortado", [](const fs::path& d) { Corta(d / "cr/crC_tx00.rtf", 0.5); },
         "cr\\crC_tx00.rtf", "o leitor de textos acusa"},
        {"texto sem letras",
         [](const fs::path& d) { Escreve(d / "se/seC_tx00.rtf", "{\\rtf1\\ansi {\\b  }\\par}"); },
         "se\\seC_tx00.rtf", "não tem texto"},
        {"frame da impressão renomeado",
         [](const fs::path& d) {
             MudaSprite(d / "bo/boC_an00.spr", [](FrameSpr& f) {
                 if (f.Nome == "Impr_9") f.Nome = "Impr9";
             });
         },
         "bo\\boC_an00.spr", "\"Impr_9\""},
        {"página da pesquisa removida",
         [](const fs::path& d) { fs::remove(d / "pi/piC_bg02.bmp"); }, "pi\\piC_bg02.bmp",
         "nunca são mostradas (piC_bg03.bmp, piC_bg04.bmp)"},
        {"manifesto danificado",
         [](const fs::path& d) { Escreve(d / "manifesto.txt", "Tiraluz manifesto 1\n12 zz x\n"); },
         "manifesto.txt", "linha 2"},
    };
    // Each case checks the whole disc, its sums included; four at a time, each on its own copy.
    std::vector<std::vector<Problema>> achados(estragos.size());
    // Hands out the rows. proximo++ returns the old value in one atomic step, so no two threads
    // get the same i, and each thread leaves when it draws an i past the last row.
    std::atomic<size_t> proximo{0};
    const auto trabalha = [&] {
        for (size_t i; (i = proximo++) < estragos.size();) {
            teste::PastaTemporaria copia;
            // The first thread to ask may find the disc not yet built; a function's static is
            // initialised once, while the other threads wait for it.
            teste::CopiaDoDisco(teste::DiscoDeDemonstracao(), copia.Caminho());
            estragos[i].Faz(copia.Caminho());
            // Each thread writes only the element of its own i, and the vector was given its full
            // size beforehand, so no lock is needed.
            achados[i] = Verifica(copia.Caminho());
        }
    };
    std::vector<std::thread> trabalhadores;
    for (int t = 0; t < 4; ++t) trabalhadores.emplace_back(trabalha);
    // Joining comes before the results are read. The threads also use local variables by
    // reference, so they must not outlive this test.
    for (std::thread& t : trabalhadores) t.join();
    for (size_t i = 0; i < estragos.size(); ++i) {
        const Estrago& e = estragos[i];
        SCOPED_TRACE(e.Caso);
        const auto& problemas = achados[i];
        // ASSERT, not EXPECT: with an empty list the lines below would index past its end.
        ASSERT_EQ(problemas.size(), 1u);
        EXPECT_EQ(problemas[0].Arquivo, e.Arquivo);
        EXPECT_NE(problemas[0].Descricao.find(e.Diz), std::string::npos) << Descreve(problemas[0]);
        EXPECT_FALSE(problemas[0].UsadoPor.empty());
    }
}

// A disc without a manifest is checked as before: what is inside a sound file is not known,
// but a missing middle page still is.
TEST(VerificadorDisco, SemManifestoConfereOQueOsArquivosDizem) {
    teste::PastaTemporaria copia;
    teste::CopiaDoDisco(teste::DiscoDeDemonstracao(), copia.Caminho());
    fs::remove(copia / "manifesto.txt");
    // The same change that gives a SHA-256 problem above. The bitmap's headers still agree with
    // its length, so without the manifest nothing can show it.
    TrocaByte(copia / "GE/GEE_bg00.bmp", 200000);
    VerificadorDisco v(copia.Caminho());
    EXPECT_TRUE(v.Verifica(NecessidadesDoDisco()).empty());
    EXPECT_EQ(v.ArquivosDoManifesto(), 0);
    // Nothing wrong was found, but nothing says the disc is whole either.
    const std::string resumo = Resumo(v, 0);
    EXPECT_NE(resumo.find("não foi conferido"), std::string::npos) << resumo;
    EXPECT_EQ(resumo.find("Disco completo"), std::string::npos) << resumo;
    fs::remove(copia / "CE/CEC_bg00.bmp");
    // Page 02 is still there, which is how the gap at 01 is noticed. The report lists AJ before
    // CE, although the CE file was removed first.
    fs::remove(copia / "AJ/AJC_bg01.bmp");
    const auto problemas = Verifica(copia.Caminho());
    ASSERT_EQ(problemas.size(), 2u);
    EXPECT_EQ(problemas[0].Arquivo, "AJ\\AJC_bg01.bmp");
    EXPECT_EQ(problemas[1].Arquivo, "CE\\CEC_bg00.bmp");
}

TEST(Manifesto, EscritoELidoDeVoltaELinhasRuinsRecusadas) {
    const std::string soma(64, 'a');
    // The edges of what a line may hold: a size of 0, a space inside the name and a size of 15
    // digits, where one of 16 is refused below.
    const std::vector<EntradaManifesto> entradas = {{"GE/GEE_bg00.bmp", 308278, soma},
                                                    {"cdaudio/Track 01.wav", 0, soma},
                                                    {"Leia_me.txt", 999999999999999, soma}};
    const std::string texto = EscreveManifesto(entradas);
    std::vector<EntradaManifesto> lidas;
    ASSERT_EQ(LeManifesto(reinterpret_cast<const uint8_t*>(texto.data()), texto.size(), lidas), "");
    EXPECT_EQ(lidas, entradas);
    // Written by a Windows tool, with CR LF.
    std::string crlf;
    for (char c : texto) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(LeManifesto(reinterpret_cast<const uint8_t*>(crlf.data()), crlf.size(), lidas), "");
    EXPECT_EQ(lidas, entradas);

    const std::string cabecalho = "Tiraluz manifesto 1\n";
    const std::string s = " " + soma + " ";
    struct Caso {
        std::string Texto, Diz;
    };
    const std::vector<Caso> casos = {
        {"", "vazio"},
        {"manifesto\n1" + s + "a", "linha 1"},
        {cabecalho + "1" + s + "a\n\n", "linha 3: precisa de tamanho"},
        {cabecalho + "1234567890123456" + s + "a", "tamanho inválido"},
        {cabecalho + "-1" + s + "a", "tamanho inválido"},
        {cabecalho + "1 " + std::string(64, 'A') + " a", "minúsculos"},
        {cabecalho + "1 " + std::string(63, 'a') + " a", "64 dígitos"},
        {cabecalho + "1" + s + "../fora", "relativo"},
        {cabecalho + "1" + s + "/etc/passwd", "relativo"},
        {cabecalho + "1" + s + "GE//a.bmp", "relativo"},
        {cabecalho + "1" + s + "GE\\a.bmp", "caractere inválido"},
        {cabecalho + "1" + s + "a\tb", "caractere inválido"},
        {cabecalho + "1" + s + std::string(300, 'a'), "longo demais"},
        {cabecalho + "1" + s + std::string(2000, 'a'), "linha 2: longa demais"},
        {cabecalho + "1" + s + "GE/a.bmp\n2" + s + "ge/A.BMP", "linha 3: ge/A.BMP aparece duas"},
    };
    // A manifest cut anywhere is damaged, even where what is left of its last line reads as a
    // line: "cdaud" would name a file that is not on the disc.
    for (size_t corte = 1; corte < texto.size(); ++corte) {
        // A cut right after a line break leaves only complete lines, so it is passed over.
        if (texto[corte - 1] == '\n') continue;
        // lidas starts out full, so a failed read that cleared it, or left in it the lines it
        // managed to read, would show.
        lidas = entradas;
        const std::string e =
            LeManifesto(reinterpret_cast<const uint8_t*>(texto.data()), corte, lidas);
        EXPECT_NE(e, "") << texto.substr(0, corte);
        EXPECT_EQ(lidas, entradas);
    }
    for (const Caso& c : casos) {
        lidas = entradas;
        const std::string e =
            LeManifesto(reinterpret_cast<const uint8_t*>(c.Texto.data()), c.Texto.size(), lidas);
        EXPECT_NE(e.find(c.Diz), std::string::npos) << c.Texto.substr(0, 80) << " -> " << e;
        EXPECT_EQ(lidas, entradas) << "um manifesto ruim não muda nada";
    }
}

TEST(AchaArquivo, ComoOsProgramasProcuram) {
    teste::PastaTemporaria d;
    fs::create_directories(d / "Jogo1/arte");
    Escreve(d / "Jogo1/balunze", "x");
    Escreve(d / "Jogo1/arte/Balao.spr", "x");
    fs::create_directories(d / "pasta.exe");
    // The file on disc has no extension, yet asking for BALUNZE.EXE must reach it. The path
    // returned has the spelling found on disc, not the one asked for.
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
    // Both ends of the 16-bit range are included, where a slip in sign or clipping would show.
    // Five samples of 2 bytes make the 10 bytes of data expected below.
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
    // 50 bytes keep the 44 of the header and three samples, while the header still promises 10
    // bytes of data. The 30 bytes tried next end within the header itself.
    cortado.resize(50);
    EXPECT_NE(LeWave(cortado.data(), cortado.size(), info), "");
    EXPECT_NE(LeWave(bytes.data(), 30, info), "");
    auto mentira = bytes;
    // Bytes 16 to 19 hold the length of the format chunk, low byte first, so it now claims 65535
    // bytes in a file of 54.
    mentira[16] = 0xFF;
    mentira[17] = 0xFF;
    EXPECT_NE(LeWave(mentira.data(), mentira.size(), info), "");
}

}  // namespace
}  // namespace tz::disco
