#include "engine/TzFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>

#include "base/Erros.h"
#include "platform/null/HostNulo.h"

namespace tz {
namespace {

// Movies are put together here byte by byte from the file layout, independently of the writer.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& U8(uint32_t v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& U16(uint32_t v) { return U8(v).U8(v >> 8); }
    Bytes& U32(uint32_t v) { return U16(v).U16(v >> 16); }
    Bytes& Junta(const Bytes& o) {
        b.insert(b.end(), o.b.begin(), o.b.end());
        return *this;
    }
    // Four pixels, leftmost first.
    Bytes& Grupo(uint8_t a, uint8_t b1, uint8_t c, uint8_t d) { return U8(a).U8(b1).U8(c).U8(d); }
};

Bytes Cabecalho(uint32_t w, uint32_t h, uint32_t numQuadros, uint32_t numCores) {
    Bytes s;
    s.U32(0x12345678).U32(0xFFFFFFFF);  // not examined
    s.U32(w).U32(h).U32(numQuadros).U32(0xDEADBEEF);
    s.U16(numCores);
    for (uint32_t i = 0; i < numCores; ++i) s.U8(i).U8(2 * i).U8(3 * i).U8(0);
    return s;
}

Bytes Area(uint32_t l, uint32_t t, uint32_t r, uint32_t b, bool temPixels) {
    Bytes s;
    s.U16(l).U16(t).U16(r).U16(b).U8(0x77).U8(temPixels ? 1 : 0);
    return s;
}

Bytes Registro(uint32_t quadro, uint8_t chave, uint8_t marca, uint32_t numAreas, const Bytes& d) {
    Bytes s;
    s.U32(quadro).U8(chave).U8(marca).U16(numAreas).U32(static_cast<uint32_t>(d.b.size()));
    return s.Junta(d);
}

// Chave 0xEE and marker 0xAA in every record below.
constexpr uint8_t K = 0xEE;
constexpr uint8_t M = 0xAA;

// An 8 x 2 movie of three frames: record 0 fills it with 1..16, record 2 changes one group.
Bytes FilmeTresQuadros() {
    Bytes r0;
    r0.Junta(Area(0, 0, 7, 1, true));
    r0.Grupo(1, 2, 3, 4).Grupo(5, 6, 7, 8).Grupo(9, 10, 11, 12).Grupo(13, 14, 15, 16);
    Bytes r2;
    r2.Junta(Area(4, 1, 7, 1, true)).Grupo(50, 51, 52, 53);
    return Cabecalho(8, 2, 3, 4).Junta(Registro(0, K, M, 1, r0)).Junta(Registro(2, K, M, 1, r2));
}

std::vector<uint8_t> Linha(const TzBMP& q, int32_t y) {
    std::vector<uint8_t> v;
    for (int32_t x = 0; x < q.Width(); ++x) v.push_back(q.Pixel(x, y));
    return v;
}

bool AbreBytes(TzFile& f, const std::vector<uint8_t>& b) {
    return f.Abre(std::make_unique<FluxoMemoria>(b));
}

TEST(TzFile, RegistrosSoNosQuadrosDevidosEVolta) {
    const Bytes filme = FilmeTresQuadros();
    TzFile f;
    ASSERT_TRUE(AbreBytes(f, filme.b));
    EXPECT_EQ(f.QuadroAtual, -1);
    EXPECT_EQ(f.NumQuadros(), 3u);
    EXPECT_EQ(f.Quadro.Width(), 8);
    EXPECT_EQ(f.Paleta.NumCores(), 4);
    EXPECT_EQ(f.Paleta.Cores()[3], (EntradaPaleta{3, 6, 9, 0}));

    const std::vector<uint8_t> l0{1, 2, 3, 4, 5, 6, 7, 8}, l1{9, 10, 11, 12, 13, 14, 15, 16},
        l1b{9, 10, 11, 12, 50, 51, 52, 53};
    EXPECT_TRUE(f.ProximoQuadro());
    EXPECT_EQ(Linha(f.Quadro, 0), l0);
    EXPECT_EQ(Linha(f.Quadro, 1), l1);
    EXPECT_EQ(f.Areas().size(), 1u);
    EXPECT_FALSE(f.ProximoQuadro());  // frame 1 holds the picture
    EXPECT_EQ(f.QuadroAtual, 1);
    EXPECT_EQ(Linha(f.Quadro, 1), l1);
    EXPECT_TRUE(f.ProximoQuadro());
    EXPECT_EQ(Linha(f.Quadro, 1), l1b);
    EXPECT_EQ(f.Areas().back(), (TDirtyRect{4, 1, 7, 1}));
    EXPECT_TRUE(f.ProximoQuadro());  // rewound: record 0 again
    EXPECT_EQ(f.QuadroAtual, 0);
    EXPECT_EQ(Linha(f.Quadro, 1), l1);
    // Areas gather until shown; the rewind empties them.
    EXPECT_EQ(f.Areas().size(), 1u);
}

// Token forms in one 24 x 2 record drawn over a picture of 9s.
TEST(TzFile, LiteralChaveRepeticaoESalto) {
    Bytes r0;
    r0.Junta(Area(0, 0, 23, 1, true));
    for (int y = 0; y < 2; ++y) r0.U8(6).U8(M).U16(0).Grupo(9, 9, 9, 9);  // run of 6
    Bytes r1;
    r1.Junta(Area(0, 0, 23, 1, true));
    // Row 0: a literal starting with the key (left as is), then a run of 5 writing 20 pixels.
    r1.Grupo(K, 1, 2, 3).U8(5).U8(M).U16(0xFFFF).Grupo(7, 6, 5, 4);
    // Row 1: a run of 2 whose value starts with the key skips 8 pixels; a literal; a run of 0
    // (writes nothing, moves nothing); a run of 3 ending the row.
    r1.U8(2).U8(M).U16(0).Grupo(K, 0, 0, 0).Grupo(1, 2, 3, 4);
    r1.U8(0).U8(M).U16(0).Grupo(8, 8, 8, 8).U8(3).U8(M).U16(0).Grupo(20, 21, 22, 23);
    const Bytes filme =
        Cabecalho(24, 2, 2, 1).Junta(Registro(0, K, M, 1, r0)).Junta(Registro(1, K, M, 1, r1));
    TzFile f;
    ASSERT_TRUE(AbreBytes(f, filme.b));
    ASSERT_TRUE(f.ProximoQuadro());
    ASSERT_TRUE(f.ProximoQuadro());
    std::vector<uint8_t> l0{9, 9, 9, 9};
    for (int i = 0; i < 5; ++i) l0.insert(l0.end(), {7, 6, 5, 4});
    const std::vector<uint8_t> l1{9,  9,  9,  9,  9,  9,  9,  9,  1,  2,  3,  4,
                                  20, 21, 22, 23, 20, 21, 22, 23, 20, 21, 22, 23};
    EXPECT_EQ(Linha(f.Quadro, 0), l0);
    EXPECT_EQ(Linha(f.Quadro, 1), l1);
}

TEST(TzFile, MostraCopiaAreasSemPixelsEIgnoraAreaInvertida) {
    Bytes r0;
    r0.Junta(Area(0, 0, 7, 1, true));
    r0.Grupo(1, 2, 3, 4).Grupo(5, 6, 7, 8).Grupo(9, 10, 11, 12).Grupo(13, 14, 15, 16);
    Bytes r1;
    // Bottom above top with pixels flagged: consumes no tokens, so the next area reads its own.
    r1.Junta(Area(0, 1, 7, 0, true)).Junta(Area(2, 1, 3, 1, false)).Junta(Area(4, 0, 7, 0, true));
    r1.Grupo(40, 41, 42, 43);
    const Bytes filme =
        Cabecalho(8, 2, 2, 0).Junta(Registro(0, K, M, 1, r0)).Junta(Registro(1, K, M, 3, r1));
    TzFile f;
    ASSERT_TRUE(AbreBytes(f, filme.b));
    EXPECT_EQ(f.Paleta.NumCores(), 0);  // colour count 0: no movie palette, playback unaffected
    TzSection superficie;
    superficie.DefineTamanho(640, 480);
    HostNulo host;
    ASSERT_TRUE(f.ProximoQuadro());
    f.Mostra(superficie, &host, 100, 50);
    EXPECT_EQ(host.Transferencias, (std::vector<HostNulo::Transferencia>{{0, 0, 8, 2, 100, 50}}));
    EXPECT_TRUE(f.Areas().empty());
    EXPECT_EQ(superficie.Pixel(7, 1), 16);

    superficie.Recria();  // so that only what the next Mostra copies is on the surface
    host.Transferencias.clear();
    ASSERT_TRUE(f.ProximoQuadro());
    ASSERT_EQ(f.Areas().size(), 3u);
    f.Mostra(superficie, &host, 100, 50);
    EXPECT_EQ(host.Transferencias,
              (std::vector<HostNulo::Transferencia>{{2, 1, 2, 1, 102, 51}, {4, 0, 4, 1, 104, 50}}));
    EXPECT_EQ(superficie.Pixel(2, 1), 11);  // the pixel-less area, from the frame buffer
    EXPECT_EQ(superficie.Pixel(3, 1), 12);
    EXPECT_EQ(superficie.Pixel(4, 0), 40);
    EXPECT_EQ(superficie.Pixel(1, 1), 0);
    EXPECT_EQ(superficie.Pixel(4, 1), 0);
    EXPECT_EQ(host.PixelTela(102, 51), (HostNulo::Rgb{11, 11, 11}));
}

TEST(TzFile, CabecalhoPaletaOuPrimeiroRegistroCurtos) {
    const Bytes filme = FilmeTresQuadros();
    const size_t fimPaleta = 24 + 2 + 4 * 4;
    // Every cut inside the header, the palette or the first record fails the open.
    for (size_t n : {size_t{0}, size_t{10}, size_t{23}, size_t{24}, size_t{25}, size_t{30},
                     fimPaleta, fimPaleta + 11, fimPaleta + 12, fimPaleta + 12 + 10 + 15}) {
        std::vector<uint8_t> corte(filme.b.begin(), filme.b.begin() + static_cast<long>(n));
        TzFile f;
        EXPECT_FALSE(AbreBytes(f, corte)) << n;
        EXPECT_FALSE(f.Aberto());
        EXPECT_FALSE(f.ProximoQuadro());
        EXPECT_TRUE(f.Areas().empty());
    }
}

TEST(TzFile, CabecalhosRecusados) {
    const Bytes registro = Registro(0, K, M, 0, {});
    struct Caso {
        uint32_t w, h, cores;
    };
    for (const Caso& c : {Caso{8, 2, 257}, Caso{8, 2, 0xFFFF}, Caso{0, 2, 1}, Caso{8, 0, 1},
                          Caso{4097, 2, 1}, Caso{8, 4097, 1}, Caso{0xFFFFFFFF, 0xFFFFFFFF, 1}}) {
        Bytes filme = Cabecalho(c.w, c.h, 1, c.cores > 256 ? 0 : c.cores);
        if (c.cores > 256) {
            filme.b[24] = static_cast<uint8_t>(c.cores);
            filme.b[25] = static_cast<uint8_t>(c.cores >> 8);
            for (uint32_t i = 0; i < 4 * c.cores; ++i) filme.U8(0);  // the entries are there
        }
        filme.Junta(registro);
        TzFile f;
        EXPECT_FALSE(AbreBytes(f, filme.b)) << c.w << "x" << c.h << " " << c.cores;
        EXPECT_FALSE(f.Aberto());
    }
    Bytes limite = Cabecalho(4096, 1, 1, 256).Junta(registro);
    TzFile f;
    EXPECT_TRUE(AbreBytes(f, limite.b));
    EXPECT_EQ(f.Paleta.NumCores(), 256);
}

TEST(TzFile, ArquivoAusenteEArquivoGravado) {
    TzFile f;
    EXPECT_THROW(f.Abre("/nao/existe/filme.zmv"), ErroAberturaArquivo);
    const auto nome = std::filesystem::temp_directory_path() / "tzfile_teste.zmv";
    GravaArquivo(nome.string(), FilmeTresQuadros().b);
    EXPECT_TRUE(f.Abre(nome.string()));
    EXPECT_TRUE(f.ProximoQuadro());
    std::filesystem::remove(nome);
}

// A record that cannot be read later in the file holds the last picture until the wrap.
TEST(TzFile, RegistroTruncadoSeguraAteAVolta) {
    Bytes r0;
    r0.Junta(Area(0, 0, 3, 0, true)).Grupo(1, 2, 3, 4);
    Bytes r1;
    r1.Junta(Area(0, 0, 3, 0, true)).Grupo(5, 6, 7, 8);
    Bytes filme = Cabecalho(4, 1, 4, 1).Junta(Registro(0, K, M, 1, r0));
    Bytes quebrado = Registro(1, K, M, 1, r1);
    quebrado.b.pop_back();  // its data runs past the end of the file
    filme.Junta(quebrado);
    TzFile f;
    ASSERT_TRUE(AbreBytes(f, filme.b));
    EXPECT_TRUE(f.ProximoQuadro());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(f.ProximoQuadro()) << i;
    EXPECT_EQ(f.Quadro.Pixel(0, 0), 1);
    EXPECT_TRUE(f.ProximoQuadro());
    EXPECT_EQ(f.QuadroAtual, 0);
}

// Forged records: areas partly or wholly outside the frame, data ending mid-row, groups past
// the right edge of the last row. Nothing outside the frame buffer is written (the sanitizer
// build checks the "nothing") and the stream stays in step.
TEST(TzFile, AreasForaDoQuadroEDadosQueAcabam) {
    Bytes r0;
    // 6 x 2 frame: the second group of each row writes two pixels past the row.
    r0.Junta(Area(0, 0, 5, 1, true));
    r0.Grupo(1, 2, 3, 4).Grupo(5, 6, 90, 91).Grupo(7, 8, 9, 10).Grupo(11, 12, 92, 93);
    // Starts inside and runs 12 columns and 2 rows past the frame; its tokens are all read.
    r0.Junta(Area(4, 1, 17, 3, true));
    for (int y = 0; y < 3; ++y) r0.Grupo(30, 31, 32, 33).U8(3).U8(M).U16(0).Grupo(34, 0, 0, 0);
    // Wholly outside, then an area that reads after it in step.
    r0.Junta(Area(60000, 60000, 60007, 60001, true));
    for (int y = 0; y < 2; ++y) r0.U8(2).U8(M).U16(0).Grupo(1, 1, 1, 1);
    r0.Junta(Area(0, 0, 3, 0, true)).Grupo(70, 71, 72, 73);
    // Announces more areas than the data holds, the last one cut mid-row.
    r0.Junta(Area(0, 0, 5, 1, true)).Grupo(80, 81, 82, 83);
    const Bytes filme = Cabecalho(6, 2, 1, 1).Junta(Registro(0, K, M, 9, r0));
    TzFile f;
    ASSERT_TRUE(AbreBytes(f, filme.b));
    ASSERT_TRUE(f.ProximoQuadro());
    EXPECT_EQ(Linha(f.Quadro, 0), (std::vector<uint8_t>{80, 81, 82, 83, 5, 6}));
    EXPECT_EQ(Linha(f.Quadro, 1), (std::vector<uint8_t>{7, 8, 9, 10, 30, 31}));
    EXPECT_EQ(f.Areas().size(), 5u);

    TzSection superficie;
    superficie.DefineTamanho(8, 8);
    HostNulo host;
    f.Mostra(superficie, &host, 0, 0);
    // Clipped to the frame buffer (6 x 2); the area outside shows nothing.
    EXPECT_EQ(host.Transferencias,
              (std::vector<HostNulo::Transferencia>{
                  {0, 0, 6, 2, 0, 0}, {4, 1, 2, 1, 4, 1}, {0, 0, 4, 1, 0, 0}, {0, 0, 6, 2, 0, 0}}));
}

// A plain decoder of one record, group by group as the format reads, over a copy of the whole
// frame buffer (padding and spare bytes included): the reader must agree with it byte for byte.
std::vector<uint8_t> DecodificaReferencia(std::vector<uint8_t> quadro, int32_t w, int32_t h,
                                          uint8_t chave, uint8_t marca, uint32_t numAreas,
                                          const std::vector<uint8_t>& d) {
    const size_t linha = static_cast<size_t>(TzBMP::BytesPorLinha(w));
    size_t p = 0;
    for (uint32_t a = 0; a < numAreas; ++a) {
        if (d.size() - p < 10) break;
        const int32_t l = d[p] | d[p + 1] << 8, t = d[p + 2] | d[p + 3] << 8;
        const int32_t r = d[p + 4] | d[p + 5] << 8, b = d[p + 6] | d[p + 7] << 8;
        const bool pixels = d[p + 9] != 0;
        p += 10;
        if (!pixels) continue;
        for (int32_t y = t; y <= b; ++y) {
            for (int32_t x = l; x <= r;) {
                if (d.size() - p < 4) return quadro;
                size_t g = p;
                int32_t n = 1;
                p += 4;
                if (d[g + 1] == marca) {
                    if (d.size() - p < 4) return quadro;
                    n = d[g];
                    g = p;
                    p += 4;
                }
                for (int32_t i = 0; i < n; ++i, x += 4)
                    if (d[g] != chave && y < h && x < std::min(w, r + 1))
                        for (int k = 0; k < 4; ++k) quadro.at(y * linha + x + k) = d[g + k];
            }
        }
    }
    return quadro;
}

// Token streams written by hand for one record: literal stretches, runs and skips of the
// lengths around the decoder's 8-group steps.
struct Fluxos {
    Fluxos(uint8_t k, uint8_t m) : chave(k), marca(m) {}
    uint8_t chave, marca;
    Bytes b;
    uint32_t areas = 0;
    uint8_t semente = 1;
    int grupos = 0;  // the groups the tokens so far move over
    Fluxos& Area(uint32_t l, uint32_t t, uint32_t r, uint32_t bottom) {
        ++areas;
        b.U16(l).U16(t).U16(r).U16(bottom).U8(0).U8(1);
        return *this;
    }
    // n literal groups, none of them read as a token.
    Fluxos& Literais(int n) {
        grupos += n;
        for (int i = 0; i < n; ++i) {
            uint8_t g[4];
            for (uint8_t& v : g) v = semente += 37;
            if (g[0] == chave) g[0] ^= 1;
            if (g[1] == marca) g[1] ^= 1;
            b.Grupo(g[0], g[1], g[2], g[3]);
        }
        return *this;
    }
    Fluxos& Repete(int n, uint8_t v) {
        grupos += n;
        b.U8(n).U8(marca).U16(0).Grupo(v, static_cast<uint8_t>(v + 1), marca, chave);
        return *this;
    }
    Fluxos& Salta(int n) {
        grupos += n;
        if (n == 1) return b.Grupo(chave, 0, 0, 0), *this;
        b.U8(n).U8(marca).U16(0).Grupo(chave, 5, 5, 5);
        return *this;
    }
};

// Opens a one-frame movie of the record, fills the frame buffer with a pattern and decodes the
// record over it, with and without the processor's wide vectors.
void ConfereComReferencia(int32_t w, int32_t h, const Fluxos& r, size_t corte = SIZE_MAX) {
    std::vector<uint8_t> dados = r.b.b;
    if (corte < dados.size()) dados.resize(corte);
    Bytes filme = Cabecalho(w, h, 1, 0).Junta(Registro(0, r.chave, r.marca, r.areas, Bytes{dados}));
    filme.b.shrink_to_fit();  // a read past the record is a read past the block
    const size_t tamanho = static_cast<size_t>(TzBMP::BytesPorLinha(w)) * h + TzBMP::Folga;
    std::vector<uint8_t> inicial(tamanho);
    for (size_t i = 0; i < tamanho; ++i) inicial[i] = static_cast<uint8_t>(i * 7 + 3);
    const std::vector<uint8_t> esperado =
        DecodificaReferencia(inicial, w, h, r.chave, r.marca, r.areas, dados);
    for (const bool largos : {true, false}) {
        UsaVetoresLargosNosFilmes(largos);
        TzFile f;
        ASSERT_TRUE(AbreBytes(f, filme.b));
        std::copy(inicial.begin(), inicial.end(), f.Quadro.Bits());
        ASSERT_TRUE(f.ProximoQuadro());
        const std::vector<uint8_t> obtido(f.Quadro.Bits(), f.Quadro.Bits() + tamanho);
        for (size_t i = 0; i < tamanho; ++i)
            ASSERT_EQ(obtido[i], esperado[i])
                << (largos ? "vetores largos, " : "simples, ") << "byte " << i << " (linha "
                << i / (tamanho / h) << ")";
    }
    UsaVetoresLargosNosFilmes(true);
}

TEST(TzFile, DecodificaComoAReferencia) {
    constexpr uint8_t k = 0x3C, m = 0xC3;
    // Stretches, runs and skips of the lengths around the 8-group steps, behind stretches that
    // move them to every place of a step; each row closes with a run that ends exactly at the
    // row's end or runs past it.
    for (int n : {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33, 40}) {
        SCOPED_TRACE(n);
        Fluxos r(k, m);
        r.Area(0, 0, 639, 15);
        for (int y = 0; y < 16; ++y) {
            r.grupos = 0;
            r.Literais(y % 9).Repete(n, static_cast<uint8_t>(y)).Literais(n).Salta(1);
            r.Literais(n % 5).Salta(n).Literais(3).Repete(160 - r.grupos + y % 3, 9);
        }
        ConfereComReferencia(640, 16, r);
    }
    struct Caso {
        const char* nome;
        int32_t w, h;
        Fluxos r;
    };
    std::vector<Caso> casos;
    {
        // A literal stretch ending each row exactly at its last group; the width leaves two
        // pixels of the last group in the padding.
        Fluxos r(k, m);
        r.Area(0, 0, 253, 3);
        for (int y = 0; y < 4; ++y) r.Literais(y * 3).Repete(2, 1).Literais(64 - y * 3 - 2);
        casos.push_back({"linhas que acabam num literal", 254, 4, r});
    }
    {
        // The last row ends in a run that reaches the frame's last byte, then one that would
        // run past the frame: only its groups that start inside are written.
        Fluxos r(k, m);
        r.Area(4, 0, 259, 1).Literais(64).Repete(64, 8);
        r.Area(100, 1, 259, 1).Literais(2).Repete(38, 40);
        r.Area(200, 1, 400, 1).Literais(3).Repete(60, 50);
        casos.push_back({"corridas até o fim do quadro e além", 260, 2, r});
    }
    {
        // Areas starting off the group grid, past the right edge, below the frame and out of it.
        Fluxos r(k, m);
        r.Area(3, 1, 120, 2).Literais(30).Literais(30);
        r.Area(150, 0, 400, 1).Literais(63).Repete(1, 3).Literais(63).Salta(1);
        r.Area(0, 2, 199, 5);
        for (int y = 0; y < 4; ++y) r.Literais(20).Salta(10).Repete(20, 7);
        r.Area(60000, 0, 60031, 0).Literais(8);
        casos.push_back({"áreas fora do quadro", 200, 4, r});
    }
    {
        // A run as the last group of an 8-group step, its value cut short by the cuts below.
        Fluxos r(k, m);
        r.Area(0, 0, 299, 0).Literais(75);
        r.Area(0, 1, 299, 1).Literais(15).Repete(4, 9);
        casos.push_back({"corrida no fim de um passo", 300, 2, r});
    }
    for (Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ConfereComReferencia(c.w, c.h, c.r);
        // Cut at every place of the record's last 80 bytes: the decode stops where the data
        // ends, a token cut short (a run missing its value's last byte) writing nothing.
        const size_t n = c.r.b.b.size();
        for (size_t corte = n > 80 ? n - 80 : 0; corte < n; ++corte) {
            SCOPED_TRACE(corte);
            ConfereComReferencia(c.w, c.h, c.r, corte);
        }
    }
}

// Records of random tokens over random frames, cut at random places.
TEST(TzFile, DecodificaComoAReferenciaTokensAleatorios) {
    std::mt19937 gerador(20261224);
    const auto sorteia = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(gerador);
    };
    for (int caso = 0; caso < 300; ++caso) {
        SCOPED_TRACE(caso);
        const int32_t w = sorteia(1, 330), h = sorteia(1, 6);
        Fluxos r(static_cast<uint8_t>(sorteia(0, 255)), static_cast<uint8_t>(sorteia(0, 255)));
        r.semente = static_cast<uint8_t>(caso);
        for (int a = sorteia(1, 4); a > 0; --a) {
            const int32_t l = sorteia(0, w + 8), t = sorteia(0, h);
            const int32_t right = l + sorteia(0, 360), bottom = t + sorteia(0, 3);
            r.Area(l, t, right, bottom);
            for (int32_t y = t; y <= bottom; ++y) {
                for (int32_t x = l; x <= right;) {
                    const int tipo = sorteia(0, 9);
                    const int n = sorteia(0, 3) == 0 ? sorteia(0, 255) : sorteia(1, 40);
                    if (tipo < 5) {
                        r.Literais(n);
                    } else if (tipo < 8) {
                        r.Repete(n, static_cast<uint8_t>(sorteia(0, 255)));
                    } else {
                        r.Salta(n);
                    }
                    x += 4 * n;
                }
            }
        }
        const size_t n = r.b.b.size();
        ConfereComReferencia(w, h, r, sorteia(0, 3) == 0 ? static_cast<size_t>(sorteia(0, n)) : n);
    }
}

}  // namespace
}  // namespace tz
