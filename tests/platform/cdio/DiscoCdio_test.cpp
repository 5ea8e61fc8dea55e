// The demo disc's images read through the disc's file interface: every file as in the folder,
// the names each kind of image gives, the CD's audio tracks as the track files' samples, and
// damaged images that give a message instead of a crash.
#include "platform/cdio/DiscoCdio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/ArquivoInteiro.h"
#include "base/Erros.h"
#include "engine/Fluxo.h"
#include "platform/CaminhoDisco.h"
#include "platform/sound/DiscoCD.h"
#include "util/DiscoCompartilhado.h"
#include "util/Temporario.h"

namespace tz::teste {
namespace {

namespace fs = std::filesystem;

bool Programa(const fs::directory_entry& e) {
    return (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
}

// The disc's data files, by their names relative to the disc.
std::vector<std::string> ArquivosDoDisco(bool comFaixas) {
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(DiscoDeDemonstracao())) {
        if (!e.is_regular_file() || Programa(e)) continue;
        const std::string rel = fs::relative(e.path(), DiscoDeDemonstracao()).string();
        if (!comFaixas && rel.rfind("cdaudio/", 0) == 0) continue;
        r.push_back(rel);
    }
    return r;
}

struct Imagem {
    const char* arquivo;
    bool comFaixasArquivo;  // the audio as files in cdaudio/, not as tracks
};
const Imagem Imagens[] = {{"nivel1.iso", true}, {"joliet-rr.iso", true}, {"disco.cue", false}};

TEST(DiscoCdio, CadaArquivoDaImagemComoNaPasta) {
    for (const Imagem& im : Imagens) {
        SCOPED_TRACE(im.arquivo);
        const std::string imagem = (ImagensDeDemonstracao() / im.arquivo).string();
        const auto montagem = MontaDisco(imagem);
        ASSERT_TRUE(montagem);
        int vistos = 0;
        for (const std::string& rel : ArquivosDoDisco(im.comFaixasArquivo)) {
            // The programs ask in their own spelling, with backslashes.
            std::string pedido = rel;
            std::replace(pedido.begin(), pedido.end(), '/', '\\');
            const std::string caminho = CaminhoDisco::Resolve(imagem + "/" + pedido);
            ASSERT_TRUE(EhArquivoDisco(caminho)) << rel << " -> " << caminho;
            const auto daImagem = LeArquivoInteiro(caminho);
            const auto daPasta = LeArquivoInteiro(DiscoDeDemonstracao() / rel);
            ASSERT_TRUE(daImagem) << rel;
            ASSERT_TRUE(*daImagem == *daPasta) << rel;
            ++vistos;
        }
        EXPECT_GT(vistos, 150);
    }
}

TEST(DiscoCdio, NomesDeCadaTipoDeImagem) {
    const struct {
        const char* arquivo;
        const char* pasta;
        const char* nome;
    } casos[] = {
        // Level 1: upper case, the version and a bare dot cut.
        {"nivel1.iso", "GE", "GEF_BG00.BMP"},
        {"nivel1.iso", "", "LEIA_ME.TXT"},
        // Rock Ridge keeps the names as the folder has them.
        {"joliet-rr.iso", "GE", "GEF_bg00.bmp"},
        {"joliet-rr.iso", "Jogo1/arte", "dirigivel.spr"},
        {"disco.cue", "Jogo1/arte", "dirigivel.spr"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.arquivo) + " " + c.nome);
        std::string erro;
        const auto d = AbreDiscoImagem((ImagensDeDemonstracao() / c.arquivo).string(), erro);
        ASSERT_TRUE(d) << erro;
        bool achado = false;
        for (const EntradaDisco& e : d->Lista(d->Procura(c.pasta)))
            achado = achado || e.Nome == c.nome;
        EXPECT_TRUE(achado);
        EXPECT_EQ(d->Tipo(d->Procura(std::string(c.pasta) + "/" + c.nome)), TipoEntrada::Arquivo);
    }
    // A level-1 disc cut the longer names; asked in full, they are still found.
    std::string erro;
    const auto n1 = AbreDiscoImagem((ImagensDeDemonstracao() / "nivel1.iso").string(), erro);
    ASSERT_TRUE(n1);
    EXPECT_EQ(n1->Tipo("Jogo1/arte/dirigivel.spr"), TipoEntrada::Arquivo);
    EXPECT_EQ(n1->Tipo("manifesto.txt"), TipoEntrada::Arquivo);
    EXPECT_EQ(n1->Tipo("GE/nada.bmp"), TipoEntrada::Nenhuma);
}

TEST(DiscoCdio, FluxoLePulaEDaOTamanho) {
    const std::string imagem = (ImagensDeDemonstracao() / "joliet-rr.iso").string();
    const auto montagem = MontaDisco(imagem);
    const std::string rel = "GE/GEF_3d04.zmv";
    const auto pasta = LeArquivoInteiro(DiscoDeDemonstracao() / rel);
    ASSERT_TRUE(pasta);
    FluxoArquivo f(CaminhoDisco::Resolve(imagem + "/ge\\gef_3D04.ZMV"));
    ASSERT_EQ(f.Tamanho(), int64_t(pasta->size()));
    // Reads that cross the reader's batches, backwards and forwards.
    for (int64_t p : {int64_t(pasta->size()) - 5, int64_t(0), int64_t(65535), int64_t(2047),
                      int64_t(pasta->size() / 2)}) {
        ASSERT_EQ(f.Posiciona(p), p);
        std::vector<uint8_t> b(70000);
        const size_t n = f.Le(b.data(), b.size());
        ASSERT_EQ(n, std::min<size_t>(b.size(), pasta->size() - size_t(p)));
        EXPECT_EQ(std::memcmp(b.data(), pasta->data() + p, n), 0) << p;
    }
    EXPECT_EQ(f.Posiciona(int64_t(pasta->size()) + 1), int64_t(pasta->size()) / 2 + 70000);
    EXPECT_THROW(FluxoArquivo(imagem + "/GE/nada.zmv"), ErroAberturaArquivo);
    EXPECT_THROW(FluxoArquivo(imagem + "/GE"), ErroAberturaArquivo);
}

// The samples of a track file of the folder (16-bit stereo).
std::vector<int16_t> AmostrasFaixa(int n) {
    char nome[32];
    std::snprintf(nome, sizeof nome, "cdaudio/track%02d.wav", n);
    const auto b = LeArquivoInteiro(DiscoDeDemonstracao() / nome);
    std::vector<int16_t> r((b->size() - 44) / 2);
    std::memcpy(r.data(), b->data() + 44, r.size() * 2);
    return r;
}

TEST(DiscoCdio, FaixasDaImagemCDSaoAsAmostrasDosArquivos) {
    const std::string imagem = (ImagensDeDemonstracao() / "disco.cue").string();
    std::string erro;
    const auto d = AbreDiscoImagem(imagem, erro);
    ASSERT_TRUE(d) << erro;
    const auto faixas = d->Faixas();
    ASSERT_EQ(faixas.size(), 10u);
    for (size_t i = 0; i < faixas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(faixas[i].Numero, int(i) + 2);  // the data track is track 1
        const std::vector<int16_t> arquivo = AmostrasFaixa(int(i) + 1);
        const int64_t quadros = int64_t(arquivo.size() / 2);
        // Whole sectors of 588 frames, the last padded with silence.
        EXPECT_EQ(faixas[i].Quadros, (quadros + 587) / 588 * 588);
        for (int64_t inicio : {int64_t(0), int64_t(587), int64_t(44100 * 7 + 13), quadros - 100}) {
            std::vector<int16_t> b(2 * 5000);
            const size_t n = d->LeAmostras(faixas[i].Numero, inicio, b.data(), 5000);
            const size_t esperado = size_t(std::min<int64_t>(5000, faixas[i].Quadros - inicio));
            ASSERT_EQ(n, esperado) << inicio;
            const size_t iguais = size_t(std::min<int64_t>(int64_t(n), quadros - inicio));
            EXPECT_EQ(std::memcmp(b.data(), arquivo.data() + 2 * inicio, iguais * 4), 0) << inicio;
        }
    }
    EXPECT_EQ(d->LeAmostras(1, 0, nullptr, 10), 0u);  // the data track has no samples

    // The CD device's view: its tracks 1..10 are the disc's audio tracks, as files of the root.
    const auto montagem = MontaDisco(imagem);
    const auto achadas = ProcuraFaixas(imagem);
    ASSERT_EQ(achadas.size(), 10u);
    EXPECT_EQ(achadas.begin()->first, 1);
    EXPECT_EQ(achadas.begin()->second, imagem + "/Track02.cda");
    EXPECT_TRUE(EhArquivoDisco(achadas.at(7)));
    // Read as a file, a track is a wave of its samples.
    const auto wave = LeArquivoInteiro(achadas.at(1));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->size(), 44 + size_t(faixas[0].Quadros) * 4);
    EXPECT_EQ(std::memcmp(wave->data(), "RIFF", 4), 0);
    const std::vector<int16_t> t1 = AmostrasFaixa(1);
    EXPECT_EQ(std::memcmp(wave->data() + 44, t1.data(), t1.size() * 2), 0);
}

// The first `bytes` of a file.
void Copia(const fs::path& de, const fs::path& para, uintmax_t bytes) {
    std::ifstream e(de, std::ios::binary);
    std::ofstream s(para, std::ios::binary);
    std::vector<char> b(1 << 20);
    while (bytes > 0) {
        e.read(b.data(), std::streamsize(std::min<uintmax_t>(b.size(), bytes)));
        if (e.gcount() <= 0) break;
        s.write(b.data(), e.gcount());
        bytes -= uintmax_t(e.gcount());
    }
}

TEST(DiscoCdio, ImagensDanificadasDaoAMensagemDoArquivo) {
    PastaTemporaria t;
    const fs::path imagens = ImagensDeDemonstracao();
    // A sheet whose track file is missing names the track file.
    fs::copy_file(imagens / "disco.cue", t.Caminho() / "disco.cue");
    try {
        MontaDisco((t.Caminho() / "disco.cue").string());
        ADD_FAILURE() << "sem o .bin";
    } catch (const ErroLeitura& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Não foi possível abrir o arquivo " + (t.Caminho() / "disco.bin").string() + ".");
    }
    // Not an image at all; an empty file; a missing one.
    std::ofstream(t.Caminho() / "lixo.iso") << std::string(100000, 'x');
    std::ofstream(t.Caminho() / "vazio.iso");
    for (const char* nome : {"lixo.iso", "vazio.iso", "nada.iso"}) {
        const std::string c = (t.Caminho() / nome).string();
        std::string erro;
        EXPECT_FALSE(AbreDiscoImagem(c, erro)) << nome;
        EXPECT_NE(erro.find(c), std::string::npos) << erro;
        EXPECT_THROW(MontaDisco(c), ErroLeitura);
    }

    // An image cut short: what lies before the cut reads, the rest fails as a read.
    Copia(imagens / "joliet-rr.iso", t.Caminho() / "cortada.iso", 8 << 20);
    const std::string cortada = (t.Caminho() / "cortada.iso").string();
    const auto m = MontaDisco(cortada);
    int lidos = 0, falhos = 0;
    for (const std::string& rel : ArquivosDoDisco(true)) {
        const std::string c = CaminhoDisco::Resolve(cortada + "/" + rel);
        if (!EhArquivoDisco(c)) continue;
        (LeArquivoInteiro(c) ? lidos : falhos)++;
        auto f = AbreArquivoDisco(c);
        ASSERT_TRUE(f);
        std::vector<uint8_t> b(size_t(f->Tamanho()));
        if (f->Le(b.data(), b.size()) < b.size()) {
            EXPECT_TRUE(f->Falhou()) << rel;
        }
    }
    EXPECT_GT(lidos, 0);
    EXPECT_GT(falhos, 0);

    // A CD image whose .bin was cut inside track 10: track 11 is gone, the end of track 10
    // fails as a read, its start plays.
    Copia(imagens / "disco.bin", t.Caminho() / "curto.bin",
          fs::file_size(imagens / "disco.bin") - 3000 * 2352);
    std::ofstream(t.Caminho() / "curto.cue") << [&] {
        std::ifstream f(imagens / "disco.cue");
        std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        s.replace(s.find("disco.bin"), 9, "curto.bin");
        return s;
    }();
    std::string erro;
    const auto d = AbreDiscoImagem((t.Caminho() / "curto.cue").string(), erro);
    ASSERT_TRUE(d) << erro;
    const auto faixas = d->Faixas();
    ASSERT_EQ(faixas.size(), 9u);
    std::vector<int16_t> b(2 * 588);
    EXPECT_EQ(d->LeAmostras(10, 0, b.data(), 588), 588u);
    EXPECT_EQ(d->LeAmostras(10, faixas.back().Quadros - 588, b.data(), 588), 0u);
}

}  // namespace
}  // namespace tz::teste
