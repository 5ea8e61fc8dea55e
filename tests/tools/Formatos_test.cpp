/*
 * Runs the format tool's commands in-process on small files made in a temporary folder, then
 * compares the results with the source bytes, with known pixel indices or with what the engine
 * reads. Roda leads into the commands: a good run returns 0, while bad input throws ErroFormato.
 * Padrao and PaletaPequena make pictures whose values are known beforehand, and Grava and Bytes
 * carry whole files to and from disk. The round trips export a file, build it again and compare,
 * so a loss in either direction shows.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/Fluxo.h"
#include "engine/TzFile.h"
#include "engine/TzSprite.h"
#include "tools/disco/ExameArquivos.h"
#include "tools/disco/PaletaDisco.h"
#include "tools/formatos/Comandos.h"
#include "tools/formatos/ImagemIndexada.h"
#include "tools/formatos/MostraRtf.h"
#include "util/Temporario.h"

namespace tz::formatos {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const fs::path& p) {
    std::vector<uint8_t> bytes(fs::file_size(p));
    std::ifstream(p, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The vector by value lets a braced list mix literals and fs::path values, which turn into
// std::string by themselves where native paths are narrow. Nothing is caught here, so an
// ErroFormato reaches the calling test.
int Roda(std::vector<std::string> args) {
    return Executa(args);
}

void Grava(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Sixteen entries with no colour repeated, as red alone climbs 0, 16, 32 up to 240. A colour read
// from a PNG thus leads back to a single index; entry 5, for one, is (80, 215, 15).
std::vector<EntradaPaleta> PaletaPequena() {
    std::vector<EntradaPaleta> p;
    for (int i = 0; i < 16; ++i)
        p.push_back({static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i * 8),
                     static_cast<uint8_t>(i * 3), 0});
    return p;
}

// Each pixel is below 16, so it stays inside PaletaPequena. A step right adds 7 and a step down
// adds 3, modulo 16, so swapped axes or a shifted row change the picture. With semente 1, pixel
// (1, 0) is 8 and pixel (0, 1) is 4.
TzBMP Padrao(int w, int h, int semente) {
    TzBMP b(w, h);
    b.Preenche(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Pixel(x, y) = static_cast<uint8_t>((x * 7 + y * 3 + semente) % 16);
    return b;
}

// Odd widths (rows padded differently in the file and in a PNG), points and rectangles, a
// palette shorter than 256 entries: export and build again must give the very same file.
TEST(Formatos, SpriteExportadoEMontadoDeNovoEhOMesmoArquivo) {
    teste::PastaTemporaria d;
    const TzBMP a = Padrao(5, 3, 1), b = Padrao(7, 4, 2);
    const auto paleta = PaletaPequena();
    GravaSPR(d / "orig.spr", "teste", paleta.data(), 16,
             {{"A_N", &a, {{"corpo", {0, 1, 4, 3}}}, {{"0", {1, 2}}, {"mao", {4, 0}}}},
              {"A_C", &b, {}, {{"0", {-3, 9}}}}});
    ASSERT_EQ(Roda({"exporta", d / "orig.spr", d / "frames"}), 0);
    EXPECT_TRUE(fs::exists(d / "frames/sprite.json"));
    ASSERT_EQ(Roda({"monta", d / "frames/sprite.json", d / "nova.spr"}), 0);
    EXPECT_EQ(Bytes(d / "orig.spr"), Bytes(d / "nova.spr"));
}

// Names are bytes (the discs were written in Windows-1252): accented letters, the bytes that
// code page leaves undefined, ten bytes and none at all. Frames with a side of 0 load in the
// engine and have no picture. All of it must come back from an export the very same file.
TEST(Formatos, NomesEFramesSemPixelsVoltamByteAByte) {
    teste::PastaTemporaria d;
    const TzBMP a = Padrao(5, 3, 1), b = Padrao(4, 2, 2), semLargura(0, 5), semAltura(7, 0);
    const auto paleta = PaletaPequena();
    // 81, 8D, 8F, 90 and 9D are the five values Windows-1252 leaves unassigned, and these names
    // use all of them. The accents are escapes: typed directly in a UTF-8 source, each would be
    // two bytes.
    GravaSPR(d / "orig.spr", "Can\xE7\xE3o", paleta.data(), 16,
             {{"Bot\xE3o_N", &a, {{"\x80\x9F\x81", {0, 1, 4, 3}}}, {{"", {1, 2}}}},
              {"", &semLargura, {}, {{"0", {0, 0}}}},
              {"ABCDEFGHIJ", &semAltura, {}, {}},
              {"\x8D\x8F\x90\x9D", &b, {{"", {0, 0, 1, 1}}}, {}}});
    ASSERT_EQ(Roda({"mostra", d / "orig.spr"}), 0);
    ASSERT_EQ(Roda({"exporta", d / "orig.spr", d / "frames"}), 0);
    ASSERT_EQ(Roda({"monta", d / "frames/sprite.json", d / "nova.spr"}), 0);
    EXPECT_EQ(Bytes(d / "orig.spr"), Bytes(d / "nova.spr"));
    TzSprite s;
    ASSERT_TRUE(s.CarregaArquivo(d / "nova.spr"));
    // Equal bytes show only that the two files agree; this shows that the engine finds frames by
    // those names. Height 5 belongs to the 0 by 5 frame alone, the others being 3, 0 and 2 high,
    // so the empty name must select that one.
    s.AchaFrame("Bot\xE3o_N");
    EXPECT_EQ(s.Frame, 0);
    s.AchaFrame("");
    EXPECT_EQ(s.Height, 5);

    // No frames and no name: the engine loads it, so it comes back too.
    GravaSPR(d / "vazio.spr", "", paleta.data(), 16, {});
    ASSERT_EQ(Roda({"exporta", d / "vazio.spr", d / "vazio"}), 0);
    ASSERT_EQ(Roda({"monta", d / "vazio/sprite.json", d / "vazio2.spr"}), 0);
    EXPECT_EQ(Bytes(d / "vazio.spr"), Bytes(d / "vazio2.spr"));

    // A sprite name field with no NUL in its 11 bytes: the engine, and so the export, keeps 10.
    auto bytes = Bytes(d / "orig.spr");
    // The name field begins at byte 8 and takes 11 bytes, 8 to 18. Eleven characters put K at byte
    // 18, where a terminator would stand.
    std::copy_n("0123456789K", 11, bytes.begin() + 8);
    Grava(d / "onze.spr", bytes);
    ASSERT_EQ(Roda({"exporta", d / "onze.spr", d / "onze"}), 0);
    ASSERT_EQ(Roda({"monta", d / "onze/sprite.json", d / "onze.spr"}), 0);
    // Byte 18, the last of the field, comes back as NUL in place of K. From byte 19 on, the new
    // file must equal the input.
    EXPECT_EQ(Bytes(d / "onze.spr")[18], 0);
    EXPECT_TRUE(std::equal(bytes.begin() + 19, bytes.end(), Bytes(d / "onze.spr").begin() + 19));

    // A character with no byte in that code page is refused by name.
    std::ofstream(d / "fora.json") << "{\"sprite\": \"x\", \"paleta\": [], \"frames\": "
                                      "[{\"nome\": \"\u4e2d\", \"largura\": 0, \"altura\": 1}]}";
    EXPECT_THROW(Roda({"monta", d / "fora.json", d / "fora.spr"}), ErroFormato);
    EXPECT_FALSE(fs::exists(d / "fora.spr"));
}

// Movies the player plays although a maker would not mean them: the tool shows what the player
// shows and warns, where the disc checker still calls each a fault.
TEST(Formatos, FilmesQueOTocadorTocaSaoMostradosComAvisos) {
    teste::PastaTemporaria d;
    std::vector<TzBMP> quadros;
    for (int i = 0; i < 4; ++i) quadros.push_back(Padrao(30, 20, i));
    const auto paleta = PaletaPequena();
    const std::vector<uint8_t> filme = CodificaZmv(quadros, paleta.data(), 16);
    const std::vector<EntradaPaleta> titulo(disco::PaletaDisco::Titulo().Cores().begin(),
                                            disco::PaletaDisco::Titulo().Cores().end());
    disco::InfoZmv info;
    // The strict check must accept the movie before it is damaged; otherwise its complaints below
    // would prove nothing.
    ASSERT_EQ(disco::ExaminaZmv(filme.data(), filme.size(), info), "");
    ASSERT_EQ(info.Registros.size(), 4u);
    // Where each record starts.
    std::vector<size_t> inicio;
    // A 26-byte header and 16 colours of 4 bytes put the first record at 90. Each record is 12
    // bytes plus its data, so one at 90 with 100 bytes of data is followed by one at 202.
    size_t pos = 26 + 16 * 4;
    for (const auto& r : info.Registros) {
        inicio.push_back(pos);
        pos += 12 + r.Bytes;
    }
    struct Caso {
        const char* Nome;
        std::function<void(std::vector<uint8_t>&)> Muda;
        const char* Aviso;
    };
    // Frames are numbered from 0, so a header count of 3 leaves the record of frame 3 beyond the
    // end. The out-of-order case writes 0 over the frame number that opens the third record, which
    // then follows frame 1.
    const std::vector<Caso> casos = {
        {"sem cores",
         [](std::vector<uint8_t>& b) {
             // The colours go together with their count at bytes 24 and 25; clearing only the
             // count would leave 64 bytes of colours where the first record is expected.
             b.erase(b.begin() + 26, b.begin() + 26 + 16 * 4);
             b[24] = b[25] = 0;
         },
         "0 cores"},
        {"registro no número de quadros", [](std::vector<uint8_t>& b) { b[16] = 3; },
         "quadro 3 está além do número de quadros (3)"},
        {"fora de ordem", [&](std::vector<uint8_t>& b) { b[inicio[2]] = 0; },
         "quadro 0 vem depois do quadro 1"},
        // Cut by erasing: a resize to size() - 5 makes GCC 12 at -O3 with the sanitizers warn
        // of a fill of nearly 2^64 bytes, for the size it cannot rule out.
        {"último registro cortado", [](std::vector<uint8_t>& b) { b.erase(b.end() - 5, b.end()); },
         "quadro 3 estão cortados"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::vector<uint8_t> b = filme;
        c.Muda(b);
        const fs::path arquivo = d / (std::string(c.Nome) + ".zmv");
        Grava(arquivo, b);
        EXPECT_NE(disco::ExaminaZmv(b.data(), b.size(), info), "");
        std::vector<std::string> avisos;
        EXPECT_EQ(disco::ExaminaZmvComoTocador(b.data(), b.size(), info, avisos), "");
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_NE(avisos[0].find(c.Aviso), std::string::npos) << avisos[0];

        ASSERT_EQ(Roda({"mostra", arquivo}), 0);
        const fs::path pasta = d / (std::string(c.Nome) + "_q");
        // One of these movies has no colours left, so the palette is named for all of them. The
        // same titulo then turns each exported colour back into the index the player holds.
        ASSERT_EQ(Roda({"exporta", arquivo, pasta, "--paleta", "titulo"}), 0);
        // Each exported picture is the player's frame buffer at that frame.
        TzFile tocador;
        ASSERT_TRUE(tocador.Abre(arquivo.string()));
        // The player is stepped once for each picture, before the comparison, so picture i is held
        // against the buffer after i + 1 steps: quadro000.png after the first.
        for (uint32_t i = 0; i < tocador.NumQuadros(); ++i) {
            tocador.ProximoQuadro();
            char nome[32];
            std::snprintf(nome, sizeof nome, "quadro%03u.png", i);
            const TzBMP png = ParaIndices(CarregaPng(pasta / nome), titulo, -1);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 30; ++x)
                    ASSERT_EQ(png.Pixel(x, y), tocador.Quadro.Pixel(x, y))
                        << nome << " (" << x << ", " << y << ")";
        }
    }
}

// Goes the other way round, from pictures to a movie and back. The palette is named only when the
// movie is made; the export runs without one and must still give colours that lead back to the
// same indices.
TEST(Formatos, FilmeDePngsExportaOsMesmosQuadros) {
    teste::PastaTemporaria d;
    fs::create_directories(d / "pngs");
    const std::vector<EntradaPaleta> paleta(disco::PaletaDisco::Titulo().Cores().begin(),
                                            disco::PaletaDisco::Titulo().Cores().end());
    std::vector<TzBMP> quadros;
    for (int i = 0; i < 4; ++i) {
        quadros.push_back(Padrao(30, 20, i % 3));  // frame 3 repeats frame 0
        GravaPng(ParaQImage(quadros.back(), paleta), d / ("pngs/q" + std::to_string(i) + ".png"));
    }
    ASSERT_EQ(Roda({"filme", d / "f.zmv", "--paleta", "titulo", d / "pngs"}), 0);
    ASSERT_EQ(Roda({"exporta", d / "f.zmv", d / "saida"}), 0);
    for (int i = 0; i < 4; ++i) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "saida/quadro%03d.png", i);
        const TzBMP lido = ParaIndices(CarregaPng(d / nome), paleta, -1);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(lido.Pixel(x, y), quadros[static_cast<size_t>(i)].Pixel(x, y))
                    << "quadro " << i << " (" << x << ", " << y << ")";
    }
}

TEST(Formatos, ConvertePngEmBitmapDaPaleta) {
    teste::PastaTemporaria d;
    const auto& titulo = disco::PaletaDisco::Titulo();
    // Three pixels for three cases: a colour that is exactly entry 40, one whose nearest entry is
    // pure red, and a transparent one, which must take the index given by --chave although its RGB
    // is black.
    QImage img(3, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, titulo.Cor(40).rgb());
    img.setPixel(1, 0, qRgb(250, 2, 3));  // near pure red
    img.setPixel(2, 0, qRgba(0, 0, 0, 0));
    GravaPng(img, d / "a.png");
    ASSERT_EQ(Roda({"converte", d / "a.png", d / "a.bmp", "--paleta", "titulo", "--chave", "255"}),
              0);
    TzBMP b;
    TzPAL pal;
    ASSERT_TRUE(b.CarregaArquivo(d / "a.bmp", &pal));
    EXPECT_EQ(pal.NumCores(), 256);
    EXPECT_EQ(b.Pixel(0, 0), 40);
    // The colour is compared instead of the index, so the test holds wherever the palette keeps
    // pure red. The sum is made in int and cannot wrap, so 0 means both parts are 0.
    const EntradaPaleta vermelho = pal.Cores()[b.Pixel(1, 0)];
    EXPECT_EQ(vermelho.Vermelho, 255);
    EXPECT_EQ(vermelho.Verde + vermelho.Azul, 0);
    EXPECT_EQ(b.Pixel(2, 0), 255);

    // A bitmap exported to PNG and turned back in its own palette is the same file.
    GravaBMP(d / "orig.bmp", Padrao(13, 7, 3), PaletaPequena().data(), 16);
    ASSERT_EQ(Roda({"exporta", d / "orig.bmp", d / "png"}), 0);
    ASSERT_EQ(Roda({"converte", d / "png/orig.png", d / "volta.bmp", "--paleta", d / "orig.bmp"}),
              0);
    EXPECT_EQ(Bytes(d / "orig.bmp"), Bytes(d / "volta.bmp"));
}

TEST(Formatos, ErrosNomeiamOArquivoENadaFicaPelaMetade) {
    teste::PastaTemporaria d;
    const TzBMP a = Padrao(5, 3, 1), grande = Padrao(8, 8, 0);
    const auto paleta = PaletaPequena();
    GravaSPR(d / "ok.spr", "ok", paleta.data(), 16, {{"A", &a, {}, {}}});
    // The same file without its last six bytes.
    const auto inteiro = Bytes(d / "ok.spr");
    std::ofstream(d / "cortado.spr", std::ios::binary)
        .write(reinterpret_cast<const char*>(inteiro.data()),
               static_cast<std::streamsize>(inteiro.size()) - 6);
    std::ofstream(d / "texto.txt") << "nada a ver";
    std::ofstream(d / "ruim.json")
        << "{\"sprite\": \"x\", \"paleta\": [], \"frames\": [{\"nome\": 3}]}";
    std::ofstream(d / "falta.json") << "{\"sprite\": \"x\", \"paleta\": [\"#000000\"], \"frames\": "
                                       "[{\"nome\": \"a\", \"imagem\": \"sumiu.png\"}]}";
    fs::create_directories(d / "tamanhos");
    // On Linux a folder can be opened for reading but not read, so this one must give "não pode
    // ser lido" where the missing file gives "não pode ser aberto".
    fs::create_directories(d / "pasta.spr");
    fs::create_symlink("/proc/self/mem", d / "ilegivel.spr");  // reads fail as on a bad sector
    GravaPng(ParaQImage(a, paleta), d / "tamanhos/1.png");
    GravaPng(ParaQImage(grande, paleta), d / "tamanhos/2.png");

    struct Caso {
        std::vector<std::string> Args;
        std::string Diz;
    };
    // Joining d with a whole sentence gives the full path followed by the message, so those rows
    // want the complete path in the error, not just the file name.
    const std::vector<Caso> casos = {
        {{"mostra", d / "nao_existe.spr"}, d / "nao_existe.spr: o arquivo não pode ser aberto"},
        {{"mostra", d / "pasta.spr"}, d / "pasta.spr: o arquivo não pode ser lido"},
        {{"mostra", d / "ilegivel.spr"}, d / "ilegivel.spr: o arquivo não pode ser lido"},
        {{"mostra", d / "cortado.spr"}, d / "cortado.spr: sprite cortado"},
        {{"mostra", d / "texto.txt"}, d / "texto.txt: formato desconhecido"},
        {{"monta", d / "ruim.json", d / "saida.spr"}, d / "ruim.json: frame 0: \"nome\""},
        {{"monta", d / "falta.json", d / "saida.spr"}, "sumiu.png"},
        {{"filme", d / "saida.zmv", "--paleta", "titulo", d / "tamanhos"},
         "2.png: tamanho diferente"},
        {{"converte", d / "tamanhos/1.png", d / "saida.bmp"}, "--paleta"},
        {{"converte", d / "tamanhos/1.png", d / "saida.bmp", "--paleta", d / "texto.txt"},
         "paleta desconhecida"},
        {{"embaralha", "x"}, "comando desconhecido: embaralha"},
    };
    for (const Caso& c : casos) {
        // Only ErroFormato is caught: another type of exception leaves the loop and fails the
        // test. Reaching ADD_FAILURE means the command accepted the bad input, and the next row is
        // still tried.
        try {
            Roda(c.Args);
            ADD_FAILURE() << c.Args[0] << " deveria falhar";
        } catch (const ErroFormato& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(c.Diz), std::string::npos) << msg;
        }
    }
    // Several rows share these outputs, so one look after the loop covers them all; a file begun
    // by a command that then failed would be found here.
    for (const char* nome : {"saida.spr", "saida.zmv", "saida.bmp"})
        EXPECT_FALSE(fs::exists(d / nome)) << nome;
}

TEST(Formatos, FolhaDeContatoDeUmDisco) {
    teste::PastaTemporaria d;
    const auto paleta = PaletaPequena();
    TzBMP fundo(640, 480);
    fundo.Preenche(5);
    const TzBMP frame = Padrao(40, 30, 1);
    fs::create_directories(d / "disco/GE");
    GravaBMP(d / "disco/GE/GEF_bg00.bmp", fundo, paleta.data(), 16);
    GravaSPR(d / "disco/GE/GEF_an00.spr", "x", paleta.data(), 16,
             {{"Botao_N", &frame, {}, {{"0", {3, 3}}}}});
    ASSERT_EQ(Roda({"contato", d / "disco", d / "folha.png"}), 0);
    const QImage folha = CarregaPng(d / "folha.png");
    // The background's 480 rows halved are 240, and the sprite frame adds its own 30; the sheet
    // must be at least as tall as both.
    EXPECT_GE(folha.height(), 240 + 30);
    // The half-size background keeps its colours.
    EXPECT_EQ(QColor(folha.pixel(12 + 1, 12 + 30 + 1)).red(), paleta[5].Vermelho);

    std::ofstream(d / "disco/GE/GEG_bg00.bmp") << "BM quebrado";
    try {
        Roda({"contato", d / "disco", d / "folha2.png"});
        ADD_FAILURE();
    } catch (const ErroFormato& e) {
        EXPECT_NE(std::string(e.what()).find("GEG_bg00.bmp"), std::string::npos) << e.what();
    }
}

// What a content author reads of a text: every paragraph and run with its formats, the face
// that will stand in for each, pictures with their sizes, and what was wrong with the file.
TEST(Formatos, TextoRicoMostradoComoOLeitorOVe) {
    teste::PastaTemporaria d;
    const std::string png = "89504e470d0a1a0a0000000d494844520000004000000020080200000000000000";
    // \fs counts half points, so 21 is 10.5 pt, and picture goals are twips, so 1440 by 720 is
    // 1.00 by 0.50 inch. The last paragraph has no \pard and keeps the right alignment of the one
    // before. The text stops inside the group of "fim", leaving that group and the outermost one
    // open: the two in the warning.
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1 Arial;}"
        "{\\f2\\fscript Letra "
        "Cursiva;}}{\\colortbl;\\red200\\green0\\blue0;\\red255\\green255\\blue0;}"
        "\\pard\\qc\\sa120\\f1\\fs28\\b Ol\\'e1\\b0\\par"
        "\\pard\\fi-360\\li720\\f0\\fs21 {\\i\\ul it\\'e1lico}\\tab{\\cf1\\cb2\\strike "
        "cor}\\line{\\f2 m\\'e3o}\\par"
        "\\pard\\qr{\\pict\\pngblip\\picwgoal1440\\pichgoal720 " +
        png +
        "}\\par"
        "{\\b fim";
    const fs::path arquivo = d / "texto.rtf";
    Grava(arquivo, std::vector<uint8_t>(rtf.begin(), rtf.end()));
    // The label is passed apart from the bytes, so the expected text holds no temporary path.
    // Sizes are printed with a decimal comma, and the accents written as \'e1 and \'e3 come out as
    // UTF-8.
    EXPECT_EQ(DescreveRtf(Bytes(arquivo), "texto.rtf"),
              "texto.rtf: texto rico; parágrafos: 4, figuras: 1\n"
              "parágrafo 1: centro, recuos 0 à esquerda, 0 à direita, 0 na primeira linha; "
              "espaço 0 antes, 120 depois (twips)\n"
              "  \"Olá\": Arial → Liberation Sans, 14 pt, negrito\n"
              "parágrafo 2: esquerda, recuos 720 à esquerda, 0 à direita, -360 na primeira "
              "linha; espaço 0 antes, 0 depois (twips)\n"
              "  \"itálico\": Times New Roman → Liberation Serif, 10,5 pt, itálico, sublinhado\n"
              "  tabulação: Times New Roman → Liberation Serif, 10,5 pt\n"
              "  \"cor\": Times New Roman → Liberation Serif, 10,5 pt, cor #c80000, fundo "
              "#ffff00, tachado\n"
              "  quebra de linha\n"
              "  \"mão\": Letra Cursiva → DejaVu Sans, 10,5 pt\n"
              "parágrafo 3: direita, recuos 0 à esquerda, 0 à direita, 0 na primeira linha; "
              "espaço 0 antes, 0 depois (twips)\n"
              "  figura PNG de 33 bytes, 64 x 32 pixels, mostrada com 1,00 x 0,50 polegadas\n"
              "parágrafo 4: direita, recuos 0 à esquerda, 0 à direita, 0 na primeira linha; "
              "espaço 0 antes, 0 depois (twips)\n"
              "  \"fim\": Times New Roman → Liberation Serif, 10,5 pt, negrito\n"
              "aviso: texto.rtf: o arquivo termina com 2 grupo(s) sem '}'\n");
    EXPECT_EQ(Roda({"mostra", arquivo}), 0);
    EXPECT_THROW(Roda({"exporta", arquivo, d / "saida"}), ErroFormato);
}

}  // namespace
}  // namespace tz::formatos
