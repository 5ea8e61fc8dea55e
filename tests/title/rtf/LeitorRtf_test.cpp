/*
 * Feeds RTF strings to LeRtf and checks what comes out: the paragraphs, pieces of text, formats
 * and pictures handed to a TConstrutorRtf, and the warnings and counts in the TResultadoRtf. Two
 * builders receive the reader's calls: Registro keeps the pieces for detailed checks, SoTexto only
 * the text, for the memory test. The global operators new and delete are replaced, so that two
 * counters follow the heap use of the whole binary; EntradasRuins resets the peak before each
 * reading and weighs it against the file's size. Hex, CabecalhoPng and Dib build the small
 * pictures pasted into the RTF.
 */
#include "title/rtf/LeitorRtf.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// Every allocation of this binary is counted, so that a test can see the most the reader held
// at once while it read.
namespace {
// Bytes allocated and not yet freed, by the real size of each block. Atomic, because the replaced
// operators serve whatever thread allocates.
std::atomic<size_t> vivos{0};
// The highest value of vivos since a test last stored a starting point here; allocations only
// raise it.
std::atomic<size_t> pico{0};
void* Aloca(size_t n) {
    // malloc(0) may return null; asking for one byte keeps null meaning failure alone, and
    // operator new must not return null.
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    // The block's usable size is counted, not n, because Libera can ask for that same figure again
    // from the pointer alone. The atomic += gives back the new total, so no second read is needed.
    const size_t agora = vivos += malloc_usable_size(p);
    size_t antes = pico.load();
    // A failed exchange reloads antes with the current peak, so the loop ends either when this
    // total is stored or when another thread has stored one at least as high.
    while (agora > antes && !pico.compare_exchange_weak(antes, agora)) {
    }
    return p;
}
void Libera(void* p) {
    if (p == nullptr) return;
    // The size has to be read before free: afterwards the pointer may no longer be passed to
    // malloc_usable_size.
    vivos -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace
// All the forms of new and delete below go through the same pair, Aloca and Libera; a block from
// one allocator given to the other's release would upset both the heap and the count.
void* operator new(size_t n) {
    return Aloca(n);
}
void* operator new[](size_t n) {
    return Aloca(n);
}
void operator delete(void* p) noexcept {
    Libera(p);
}
void operator delete[](void* p) noexcept {
    Libera(p);
}
// The size the compiler passes is ignored, since Libera takes the figure from the block itself,
// just as Aloca counted it.
void operator delete(void* p, size_t) noexcept {
    Libera(p);
}
void operator delete[](void* p, size_t) noexcept {
    Libera(p);
}

namespace tz::rtf {
namespace {

// One call of the reader inside a paragraph. Conteudo is also what Registro::Texto writes for it;
// Fonte and Formato are filled only for text, Imagem only for a picture.
struct Peca {
    enum Tipo { Texto, Tab, Quebra, Figura } Tipo;
    std::string Conteudo;
    std::string Fonte;
    TCaractereRtf Formato;
    TFiguraRtf Imagem;
};
// A paragraph with its pieces in the order the reader gave them.
struct ParLido {
    TParagrafoRtf Formato;
    std::vector<Peca> Pecas;
};

// Keeps the document as the reader built it; Texto() writes it out with '\n' between
// paragraphs, '\t' for tabs, '|' for line breaks and "[figura]" for pictures.
class Registro : public TConstrutorRtf {
  public:
    std::vector<ParLido> Pars;

    // Opens the paragraph that the calls after it fill through Pars.back(). The reader must
    // therefore call this before the first piece, with the format already settled, even though RTF
    // settles it only at the paragraph's end.
    void Paragrafo(const TParagrafoRtf& f) override { Pars.push_back({f, {}}); }
    void Texto(std::string_view s, const TCaractereRtf& f) override {
        Pars.back().Pecas.push_back({Peca::Texto, std::string(s), std::string(f.Fonte), f, {}});
        // The font name was copied into Fonte just above; clearing it here keeps the stored format
        // from referring to a name that belongs to the reader.
        Pars.back().Pecas.back().Formato.Fonte = {};
    }
    void QuebraLinha() override { Pars.back().Pecas.push_back({Peca::Quebra, "|", {}, {}, {}}); }
    void Tabulacao(const TCaractereRtf&) override {
        Pars.back().Pecas.push_back({Peca::Tab, "\t", {}, {}, {}});
    }
    void Figura(const TFiguraRtf& f) override {
        Pars.back().Pecas.push_back({Peca::Figura, "[figura]", {}, {}, f});
    }

    std::string Texto() const {
        std::string s;
        for (size_t i = 0; i < Pars.size(); ++i) {
            if (i > 0) s += '\n';
            for (const auto& p : Pars[i].Pecas) s += p.Conteudo;
        }
        return s;
    }
    // The first piece of text that holds the given words.
    const Peca& Com(std::string_view palavras) const {
        for (const auto& par : Pars)
            for (const auto& p : par.Pecas)
                if (p.Tipo == Peca::Texto && p.Conteudo.find(palavras) != std::string::npos)
                    return p;
        // Static because a reference is returned. ADD_FAILURE marks the test as failed but lets it
        // go on, so the caller still needs a piece it can read.
        static const Peca nenhuma{Peca::Texto, "(nenhuma)", {}, {}, {}};
        ADD_FAILURE() << "sem texto com: " << palavras << "\nno documento:\n" << Texto();
        return nenhuma;
    }
};

// Only the text, in the form of Registro::Texto, so that it costs no memory of its own to speak of.
class SoTexto : public TConstrutorRtf {
  public:
    std::string Saida;
    // The separator goes before each paragraph except the first, so the result has no '\n' at its
    // end and equals what Registro::Texto gives.
    bool Primeiro = true;
    void Paragrafo(const TParagrafoRtf&) override {
        if (!Primeiro) Saida += '\n';
        Primeiro = false;
    }
    void Texto(std::string_view s, const TCaractereRtf&) override { Saida.append(s); }
    void QuebraLinha() override { Saida += '|'; }
    void Tabulacao(const TCaractereRtf&) override { Saida += '\t'; }
    void Figura(const TFiguraRtf&) override { Saida += "[figura]"; }
};

std::string Le(std::string_view rtf, TResultadoRtf* resultado = nullptr) {
    Registro r;
    TResultadoRtf res = LeRtf(rtf, r);
    if (resultado != nullptr) *resultado = res;
    return r.Texto();
}

// Two lowercase digits a byte, high half first: 0x89 gives "89", 0x0D gives "0d".
std::string Hex(const std::vector<uint8_t>& b) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (uint8_t v : b) {
        s += d[v >> 4];
        s += d[v & 15];
    }
    return s;
}

// The head of a PNG: what the reader checks of one (signature and size).
std::vector<uint8_t> CabecalhoPng(uint32_t w, uint32_t h) {
    // The eight bytes of the signature, then the IHDR chunk's length, 13, and its name.
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                              0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // Width, then height, each with its highest byte first: 64 becomes 00 00 00 40.
    for (uint32_t v : {w, h})
        for (int i = 3; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    // Depth 8, colour type 2 and three zeros complete the 13 bytes of IHDR; the last four zeros
    // fill the place of the CRC. Figuras expects this head to pass without a warning, so the
    // reader must not demand a correct CRC or any pixel data.
    b.insert(b.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// A DIB of 24 bits a pixel; `linhas` rows of pixels follow the header whatever it says.
std::vector<uint8_t> Dib(int32_t w, int32_t h, int linhas) {
    // The 40 bytes are the BITMAPINFOHEADER; the fields not set below stay zero. The width must
    // not be negative, as it is turned into a size_t for the row length.
    std::vector<uint8_t> b(40, 0);
    // Writes the n low bytes of v at offset em, lowest byte first, as a DIB stores its numbers.
    const auto poe = [&](size_t em, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[em + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    poe(0, 40, 4);
    poe(4, static_cast<uint32_t>(w), 4);
    poe(8, static_cast<uint32_t>(h), 4);
    poe(12, 1, 2);
    poe(14, 24, 2);
    // Rows are padded to a multiple of four bytes: 3 pixels are 72 bits, (72 + 31) / 32 = 3 words,
    // 12 bytes instead of 9.
    const size_t linha = ((static_cast<size_t>(w) * 24 + 31) / 32) * 4;
    b.resize(40 + linha * linhas, 0x7F);
    return b;
}

// A small song sheet that uses most of what the tests look at: font and colour tables, skipped
// groups, escapes, lists and styles. It must read without a warning when whole, and
// CortadoEmQualquerPonto relies on the title being closed by "\b0\par". Where two spaces follow a
// control word, the first ends the word and the second is text.
const char* const Cantiga =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046"
    "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}"
    "{\\f2\\fnil\\fcharset2 Symbol;}{\\f3\\fmodern Courier New;}}"
    "{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green96\\blue0;}"
    "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Cantiga}{\\author Tiraluz}}"
    "\\viewkind4\\uc1\\pard\\qc\\sa240\\f1\\fs32\\b Can\\'e7\\'e3o da Lua\\b0\\par\n"
    "\\pard\\qj\\li360\\ri360\\fi720\\sb120\\f0\\fs24 A can\\'e7\\'e3o \\'e9 cantada em roda, "
    "de m\\'e3os dadas.\\par\n"
    "\\pard{\\i Dizem que vem do interior.}\\par\n"
    "{\\pntext\\f2\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf2{\\pntxtb\\'b7}}\\pard\\fi-360\\li720 "
    "Primeiro verso{\\cf1  vermelho}\\par\n"
    "{\\pntext\\f2\\'b7\\tab}\\pard\\fi-360\\li720 Segundo\\line verso\\par\n"
    "\\pard\\qr\\ul sublinhado\\ulnone  \\strike riscado\\strike0  "
    "{\\f3 mono}\\plain  simples\\par\n}";

TEST(LeitorRtf, CantigaComFormatos) {
    Registro r;
    const TResultadoRtf res = LeRtf(Cantiga, r);
    EXPECT_EQ(res.TotalAvisos, 0) << (res.Avisos.empty() ? "" : res.Avisos[0]);
    // The bullets come from the \pntext groups, while the \*\pn group beside the first one adds
    // nothing. Six \par give six paragraphs: the last one does not open an empty seventh.
    EXPECT_EQ(r.Texto(),
              "Canção da Lua\n"
              "A canção é cantada em roda, de mãos dadas.\n"
              "Dizem que vem do interior.\n"
              "•\tPrimeiro verso vermelho\n"
              "•\tSegundo|verso\n"
              "sublinhado riscado mono simples");
    ASSERT_EQ(r.Pars.size(), 6u);
    // The fields run alignment, left indent, right indent, first line, space before, space after;
    // here only \qc and \sa240 are set.
    EXPECT_EQ(r.Pars[0].Formato, (TParagrafoRtf{TAlinhamento::Centro, 0, 0, 0, 0, 240}));
    EXPECT_EQ(r.Pars[1].Formato, (TParagrafoRtf{TAlinhamento::Justificado, 360, 360, 720, 120, 0}));
    // \pard alone brings back the defaults, so neither the justification nor the indents of the
    // paragraph above carry over.
    EXPECT_EQ(r.Pars[2].Formato, TParagrafoRtf{});
    EXPECT_EQ(r.Pars[3].Formato, (TParagrafoRtf{TAlinhamento::Esquerda, 720, 0, -360, 0, 0}));
    EXPECT_EQ(r.Pars[5].Formato.Alinhamento, TAlinhamento::Direita);

    const Peca& titulo = r.Com("Canção");
    EXPECT_EQ(titulo.Fonte, "Arial");
    EXPECT_EQ(titulo.Formato.Familia, TFamiliaFonte::Suica);
    // \fs counts half points: 32 is a 16-point title.
    EXPECT_EQ(titulo.Formato.MeiosPontos, 32);
    EXPECT_TRUE(titulo.Formato.Negrito);
    const Peca& corpo = r.Com("roda");
    EXPECT_EQ(corpo.Fonte, "Times New Roman");
    EXPECT_FALSE(corpo.Formato.Negrito);
    EXPECT_EQ(corpo.Formato.MeiosPontos, 24);
    EXPECT_TRUE(r.Com("interior").Formato.Italico);
    EXPECT_FALSE(r.Com("Primeiro").Formato.Italico);  // the group gave its italics back
    EXPECT_EQ(r.Com("vermelho").Formato.Cor, (TCorRtf{192, 0, 0}));
    // \cf1 was set inside the braces around "vermelho", so the text before it keeps the automatic
    // colour.
    EXPECT_FALSE(r.Com("Primeiro").Formato.Cor.has_value());
    EXPECT_TRUE(r.Com("sublinhado").Formato.Sublinhado);
    EXPECT_TRUE(r.Com("riscado").Formato.Tachado);
    EXPECT_FALSE(r.Com("riscado").Formato.Sublinhado);
    EXPECT_EQ(r.Com("mono").Fonte, "Courier New");
    const Peca& simples = r.Com("simples");
    EXPECT_EQ(simples.Fonte, "Times New Roman");  // \plain: the document's font
    EXPECT_FALSE(simples.Formato.Tachado || simples.Formato.Sublinhado);
    EXPECT_EQ(res.Paragrafos, 6);
}

TEST(LeitorRtf, FacesLivres) {
    // The name is matched without regard to case and can be enough by itself, as the next line
    // shows with no family given. With neither name nor family the answer is DejaVu Sans.
    EXPECT_EQ(FaceLivre("Arial", TFamiliaFonte::Suica), "Liberation Sans");
    EXPECT_EQ(FaceLivre("times new roman", TFamiliaFonte::Nenhuma), "Liberation Serif");
    EXPECT_EQ(FaceLivre("Courier New", TFamiliaFonte::Moderna), "Liberation Mono");
    EXPECT_EQ(FaceLivre("Book Antiqua", TFamiliaFonte::Romana), "DejaVu Serif");
    EXPECT_EQ(FaceLivre("Lucida Console", TFamiliaFonte::Moderna), "DejaVu Sans Mono");
    EXPECT_EQ(FaceLivre("Comic Sans MS", TFamiliaFonte::Manuscrita), "DejaVu Sans");
    EXPECT_EQ(FaceLivre("", TFamiliaFonte::Nenhuma), "DejaVu Sans");
}

// Characters as the file writes them and as they come out.
TEST(LeitorRtf, Caracteres) {
    struct Caso {
        const char* rtf;
        const char* texto;
    };
    const Caso casos[] = {
        {"\\'e1\\'e0\\'e2\\'e3\\'e7\\'c9\\'ca\\'cd\\'d3\\'d4\\'d5\\'da\\'fc", "áàâãçÉÊÍÓÔÕÚü"},
        {"\\'80\\'93\\'94\\'85", "€“”…"},
        {"a\\u233?b", "aéb"},
        {"\\uc0\\u231\\u227 o", "ção"},
        {"\\uc2\\u8364 xyz", "€z"},
        {"\\uc1\\u8364\\'80z", "€z"},                 // an escape is one fallback character
        {"\\u-3913?", "\xEF\x82\xB7"},                // negative: the code unit's value
        {"\\u-10180?\\u-8267?", "\xF0\x9F\x8E\xB5"},  // a pair of surrogates, one character
        {"{\\uc3\\u233 abc}d", "éd"},
        {"\\u233{x}", "éx"},  // a brace ends the fallback
        {"a\\~b\\-c\\_d",
         "a\xC2\xA0"
         "b\xC2\xAD"
         "c\xE2\x80\x91"
         "d"},
        {"\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote", "—–•‘’“”"},
        {"\\\\ \\{ \\}", "\\ { }"},
        {"um\\tab dois\tquatro", "um\tdois\tquatro"},
        {"linha\r\nsem\n quebra", "linhasem quebra"},
        {"a\\par b\\\nc", "a\nb\nc"},
        {"\\palavranova1 ok \\xyz-12ok", "ok ok"},
    };
    // The space after \ansi only ends that word, so it does not show up in the expected text.
    for (const Caso& c : casos)
        EXPECT_EQ(Le(std::string("{\\rtf1\\ansi ") + c.rtf + "}"), c.texto) << c.rtf;
}

TEST(LeitorRtf, FontesDeSimbolos) {
    const std::string rtf =
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2\\fcharset2 Wingdings;}}"
        "{\\f1\\'b7}{\\f2\\'a7\\'d8}\\'b7}";
    // The same byte B7 is a bullet in Symbol and a middle dot in Arial: the table used follows the
    // font in force, and closing the group returns to \f0.
    EXPECT_EQ(Le(rtf), "•▪➢·");
}

TEST(LeitorRtf, TabelasSemGrupoPorEntradaENomesComEscapes) {
    Registro r;
    // Colours are numbered by their semicolons: 0 is the empty entry before the first one, 1 is
    // (1,2,3), 2 is empty again and 3 is white. The \panose group must not leak into the name of
    // font 5.
    LeRtf(
        "{\\rtf1{\\fonttbl\\f0\\fswiss Arial;\\f5\\froman{\\*\\panose 0202}Caf\\'e9 Serif;}"
        "{\\colortbl;\\red1\\green2\\blue3;;\\red255\\green255\\blue255;}"
        "\\f5\\cf3\\cb1 a\\cf2 b\\cf9 c\\f7 d}",
        r);
    ASSERT_EQ(r.Pars.size(), 1u);
    const auto& p = r.Pars[0].Pecas;
    // Each change of format starts a new piece, so the four letters arrive separately.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].Fonte, "Café Serif");
    EXPECT_EQ(p[0].Formato.Familia, TFamiliaFonte::Romana);
    EXPECT_EQ(p[0].Formato.Cor, (TCorRtf{255, 255, 255}));
    EXPECT_EQ(p[0].Formato.Fundo, (TCorRtf{1, 2, 3}));
    EXPECT_FALSE(p[1].Formato.Cor.has_value());  // an empty entry is the automatic colour
    EXPECT_FALSE(p[2].Formato.Cor.has_value());  // past the table
    EXPECT_EQ(p[3].Fonte, "");                   // a font the table does not have
}

TEST(LeitorRtf, EstilosLigamEDesligam) {
    Registro r;
    LeRtf(
        "{\\rtf1 \\b\\i\\ul\\strike a\\b0\\i0\\ul0\\strike0 b\\uldb c\\ulnone d"
        "\\b1 e\\b0 x{\\b f}g\\fs40 h\\fs0 i\\plain\\fs-5\\b j}",
        r);
    const auto& p = r.Pars[0].Pecas;
    ASSERT_EQ(p.size(), 11u);
    const auto estilo = [](const Peca& x) {
        return std::string(x.Formato.Negrito ? "b" : "") + (x.Formato.Italico ? "i" : "") +
               (x.Formato.Sublinhado ? "u" : "") + (x.Formato.Tachado ? "s" : "");
    };
    const char* esperados[] = {"bius", "", "u", "", "b", "", "b", "", "", "", "b"};
    for (size_t i = 0; i < p.size(); ++i) EXPECT_EQ(estilo(p[i]), esperados[i]) << p[i].Conteudo;
    EXPECT_EQ(p[8].Formato.MeiosPontos, 40);
    // \fs0 and \fs-5 are no usable sizes, so both fall back to 24 half points, that is 12 points.
    EXPECT_EQ(p[9].Formato.MeiosPontos, 24);
    EXPECT_EQ(p[10].Formato.MeiosPontos, 24);
}

// Paragraph properties are those in force at the paragraph's end; a group gives them back.
TEST(LeitorRtf, ParagrafosTomamOFormatoDoSeuFim) {
    Registro r;
    LeRtf(
        "{\\rtf1 \\pard um\\qc\\li100\\par dois\\par{\\pard\\qr tr\\par}quatro\\pard\\sa60 "
        "\\par\\par\\qj cinco}",
        r);
    ASSERT_EQ(r.Pars.size(), 6u);
    // "um" was written before \qc and \li100, yet takes both, since they are in force when its
    // \par arrives. The next paragraph has no \pard and so inherits them.
    EXPECT_EQ(r.Pars[0].Formato, (TParagrafoRtf{TAlinhamento::Centro, 100, 0, 0, 0, 0}));
    EXPECT_EQ(r.Pars[1].Formato, r.Pars[0].Formato);
    EXPECT_EQ(r.Pars[2].Formato.Alinhamento, TAlinhamento::Direita);
    EXPECT_EQ(r.Pars[3].Formato.EspacoDepois, 60);
    EXPECT_EQ(r.Pars[4].Pecas.size(), 0u);  // an empty paragraph is a blank line
    EXPECT_EQ(r.Pars[5].Formato.Alinhamento, TAlinhamento::Justificado);  // no \par at the end
}

TEST(LeitorRtf, DestinosPuladosELidos) {
    // A starred group the reader does not know is dropped with all it holds, and so are headers,
    // footnotes and bookmarks. Of a field only the result stays, not its instruction.
    EXPECT_EQ(Le("{\\rtf1 a{\\*\\qualquer coisa {\\b escondida}}b"
                 "{\\header cabe\\'e7alho}{\\footnote nota}{\\*\\generator Editor 1.0;}"
                 "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt ligado}}"
                 "{\\*\\bkmkstart m}c{\\pn\\pnlvlblt{\\pntxtb\\'b7}}d}"),
              "abligadocd");
    // Newer writers put a picture twice: the one we draw in \*\shppict, a metafile beside it.
    Registro r;
    LeRtf("{\\rtf1 x{\\*\\shppict{\\pict\\pngblip " + Hex(CabecalhoPng(2, 2)) +
              "}}{\\nonshppict{\\pict\\wmetafile8 0100090000}}y}",
          r);
    EXPECT_EQ(r.Texto(), "x[figura]y");
}

TEST(LeitorRtf, Figuras) {
    const std::vector<uint8_t> png = CabecalhoPng(64, 32);
    // The smallest JPEG the reader has to measure: start marker, a short APP0 segment to step
    // over, then the frame header, with the height 20 before the width 30.
    const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4,  0, 0, 0xFF, 0xC0, 0,
                                       11,   8,    0,    20,   0, 30, 1, 1, 0x11, 0};
    const std::vector<uint8_t> dib = Dib(3, 2, 2);
    Registro r;
    const TResultadoRtf res =
        LeRtf("{\\rtf1 {\\pict\\pngblip\\picw64\\pich32\\picwgoal1440\\pichgoal720 " + Hex(png) +
                  "}{\\pict\\jpegblip\\picscalex50\\picscaley200\n" + Hex(jpeg).insert(10, "\r\n") +
                  "}{\\pict\\dibitmap0\\bin" + std::to_string(dib.size()) + " " +
                  std::string(dib.begin(), dib.end()) + "}{\\pict\\wmetafile8 01000900}z}",
              r);
    EXPECT_EQ(res.TotalAvisos, 0) << res.Avisos[0];
    EXPECT_EQ(res.Figuras, 3);
    ASSERT_EQ(r.Pars.size(), 1u);
    const auto& p = r.Pars[0].Pecas;
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].Imagem.Tipo, TTipoFigura::Png);
    EXPECT_EQ(p[0].Imagem.Bytes, png);
    EXPECT_EQ(p[0].Imagem.LarguraTwips, 1440);
    EXPECT_EQ(p[0].Imagem.AlturaTwips, 720);
    EXPECT_EQ(p[1].Imagem.Tipo, TTipoFigura::Jpeg);
    EXPECT_EQ(p[1].Imagem.Bytes, jpeg);
    // At 96 dpi a pixel is 15 twips: 30 pixels are 450, and the 50% scale leaves 225. The height
    // is 20 * 15 = 300, doubled to 600.
    EXPECT_EQ(p[1].Imagem.LarguraTwips, 30 * 15 / 2);  // its own size at 96 dpi, scaled
    EXPECT_EQ(p[1].Imagem.AlturaTwips, 20 * 15 * 2);
    EXPECT_EQ(p[2].Imagem.Tipo, TTipoFigura::Dib);
    EXPECT_EQ(p[2].Imagem.Bytes, dib);
    EXPECT_EQ(p[3].Conteudo, "z");  // the metafile draws nothing

    const std::vector<uint8_t> bmp = ArquivoBmpDeDib(dib);
    // The file header adds 14 bytes in front: this DIB has 40 + 2 * 12 = 64 bytes, so the file has
    // 78 and its pixels begin at 54.
    ASSERT_EQ(bmp.size(), dib.size() + 14);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[10], 14 + 40);  // 24 bits a pixel: no colours before the pixels
}

// What a broken or hostile file does: the reader keeps what it could read, says what was wrong
// and holds no more memory than a few times the file's size.
TEST(LeitorRtf, EntradasRuins) {
    const std::string png = Hex(CabecalhoPng(8, 8));
    // The header promises 100 rows of 300 bytes but only three follow: 940 bytes in place of
    // 30040.
    const std::vector<uint8_t> dibMentiroso = Dib(100, 100, 3);
    struct Caso {
        const char* nome;
        std::string rtf;
        std::string texto;
        // Whether at least one warning is expected; how many, or their wording, is not checked.
        bool aviso;
    };
    // Text read before the damage must survive. A \bin longer than the file takes all that is
    // left, and a negative one takes nothing. Braces nested too deep lose their text but are still
    // counted, so the "c" after them is read again; inside a skipped group the same depth gives no
    // warning. A PNG cut after its head is still delivered.
    const std::vector<Caso> casos = {
        {"chave a mais", "{\\rtf1 a}}b}", "ab", true},
        {"chaves a menos", "{\\rtf1 {\\b a{\\i b", "ab", true},
        {"cortado numa barra", "{\\rtf1 abc\\", "abc", true},
        {"cortado num escape", "{\\rtf1 ab\\'e", "ab", true},
        {"cortado numa figura", "{\\rtf1 a{\\pict\\pngblip " + png, "a[figura]", true},
        {"bin de 1 GB", "{\\rtf1 a\\bin1000000000 xyz}", "a", true},
        {"bin numa figura", "{\\rtf1 {\\pict\\pngblip\\bin1073741824 abc}}", "", true},
        {"bin negativo", "{\\rtf1 a\\bin-5 b}", "ab", false},
        {"hex que não é hex", "{\\rtf1 a\\'zzb\\'4g}", "azzb4g", true},
        {"figura com lixo no hex",
         "{\\rtf1 {\\pict\\pngblip " + png.substr(0, 10) + "xy" + png.substr(10) + "}}", "[figura]",
         true},
        {"png sem assinatura", "{\\rtf1 a{\\pict\\pngblip 0123456789abcdef}b}", "ab", true},
        {"png de tamanho falso",
         "{\\rtf1 {\\pict\\pngblip " + Hex(CabecalhoPng(100000, 100000)) + "}}", "", true},
        {"dib com linhas que não tem", "{\\rtf1 {\\pict\\dibitmap0 " + Hex(dibMentiroso) + "}}", "",
         true},
        {"tamanho pedido impossível",
         "{\\rtf1 {\\pict\\pngblip\\picwgoal2000000000\\pichgoal-7 " + png + "}}", "[figura]",
         true},
        {"escala enorme", "{\\rtf1 {\\pict\\pngblip\\picscalex2147483647 " + png + "}}", "[figura]",
         true},
        {"parâmetro enorme", "{\\rtf1 \\fs99999999999999999999 a\\li-99999999999999 b}", "ab",
         false},
        {"palavra enorme", "{\\rtf1 \\" + std::string(5000, 'a') + " b}", "b", false},
        {"não é rtf", "texto simples", "texto simples", true},
        {"linhas antes do cabeçalho", "\r\n\r\n{\\rtf1 a}", "a", false},
        {"vazio", "", "", true},
        {"\\u fora do Unicode", "{\\rtf1 \\u2000000000?\\u1?a}", "a", false},
        {"fallback comprido", "{\\rtf1 {\\uc2147483647\\u233 abcdef}g}", "ég", false},
        {"aninhado 100.000 níveis",
         "{\\rtf1 a" + std::string(100000, '{') + "b" + std::string(100000, '}') + "c}", "ac",
         true},
        {"destino pulado aninhado 100.000 níveis",
         "{\\rtf1 a{\\*\\x" + std::string(100000, '{') + std::string(100000, '}') + "}c}", "ac",
         false},
        {"só aberturas", "{\\rtf1 x" + std::string(200000, '{'), "x", true},
        {"muitas fontes",
         [] {
             std::string s = "{\\rtf1{\\fonttbl";
             for (int i = 0; i < 5000; ++i) s += "\\f" + std::to_string(i) + " F;";
             return s + "}\\f4999 a}";
         }(),
         "a", true},
        {"muitas cores", "{\\rtf1{\\colortbl" + std::string(100000, ';') + "}\\cf90000 a}", "a",
         true},
        {"trechos curtos",
         [] {
             std::string s = "{\\rtf1 ";
             // Bold flips at each letter, so no two letters can share a run: 20000 runs from four
             // or five bytes each.
             for (int i = 0; i < 20000; ++i) s += i % 2 ? "\\b a" : "\\b0 a";
             return s + "}";
         }(),
         std::string(20000, 'a'), false},
    };
    // A first reading before measuring, so that anything set up once and kept is not charged to
    // the first case.
    SoTexto aquecimento;
    LeRtf(Cantiga, aquecimento);
    for (const Caso& c : casos) {
        SoTexto r;
        // Room for the expected text is taken before the base is read, so the builder's own string
        // does not count as the reader's memory.
        r.Saida.reserve(c.texto.size() + 64);
        const size_t base = vivos.load();
        // Without this the peak of an earlier case, or of building the table, would hide this one.
        // It also keeps pico from being below base in the subtraction further down.
        pico = base;
        const TResultadoRtf res = LeRtf(c.rtf, r);
        const size_t usado = pico.load() - base;
        EXPECT_EQ(r.Saida, c.texto) << c.nome;
        EXPECT_EQ(res.TotalAvisos > 0, c.aviso)
            << c.nome << ": " << (res.Avisos.empty() ? "" : res.Avisos[0]);
        const size_t inicio = c.rtf.find_first_not_of(" \r\n\t");
        // The header counts as present when "{\rtf" comes first after blanks. The npos test must
        // come first: compare throws when its position is past the end, as it would be for the
        // empty file.
        EXPECT_EQ(res.Cabecalho,
                  inicio != std::string::npos && c.rtf.compare(inicio, 5, "{\\rtf") == 0)
            << c.nome;
        // The list of messages has to stay short however many faults a file has, or the warnings
        // themselves would use up the memory.
        EXPECT_LE(res.Avisos.size(), 24u);
        // The worst is a run every four bytes, while its vector grows.
        EXPECT_LE(usado, 16 * c.rtf.size() + 64 * 1024) << c.nome;
    }
}

// A file cut at every byte reads as far as it goes.
TEST(LeitorRtf, CortadoEmQualquerPonto) {
    const std::string inteiro = Cantiga;
    for (size_t n = 0; n <= inteiro.size(); ++n) {
        Registro r;
        // The view ends at n with no terminator, and the rest of the sheet lies right behind it; a
        // reader that looked past the end would pick up real characters.
        const TResultadoRtf res = LeRtf(std::string_view(inteiro).substr(0, n), r);
        // Each shorter piece lacks at least the closing brace, so it must warn, the empty one
        // included.
        if (n < inteiro.size()) {
            EXPECT_GT(res.TotalAvisos, 0) << n;
        }
        const std::string texto = r.Texto();
        // Byte 1 occurs nowhere in the sheet, neither raw nor as an escape, so finding it would
        // mean the reader let out something that was never text.
        EXPECT_EQ(texto.find('\x01'), std::string::npos);
    }
    // The heading is whole once its paragraph is.
    const size_t fimTitulo = inteiro.find("\\b0\\par") + 7;
    // The cut falls right after "\par", seven characters from the start of "\b0\par", with nothing
    // to end the word. The end of the input must end it, and the title comes out with no empty
    // paragraph behind it.
    EXPECT_EQ(Le(inteiro.substr(0, fimTitulo)), "Canção da Lua");
}

}  // namespace
}  // namespace tz::rtf
