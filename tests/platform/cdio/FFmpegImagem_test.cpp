// FFmpeg reading the disc's files from inside an image: a film's pictures and sound, a track
// file of the CD device and a wave, the same as from the folder.
#include <gtest/gtest.h>

#include "platform/CaminhoDisco.h"
#include "platform/cdio/DiscoCdio.h"
#include "platform/ffmpeg/DecodificadorFaixaCD.h"
#include "platform/ffmpeg/LeitorFilme.h"
#include "platform/sound/DriverMidia.h"
#include "util/DiscoCompartilhado.h"

namespace tz::teste {
namespace {

struct Filme {
    std::vector<QuadroFilme> quadros;
    std::vector<float> som;
};

// The first pictures, a seek and the pictures after it.
Filme Le(const std::string& arquivo) {
    LeitorFilme l;
    Filme f;
    QuadroFilme q;
    EXPECT_EQ(l.Abre(arquivo, 44100, q, f.som), 0) << arquivo;
    f.quadros.push_back(q);
    for (int i = 0; i < 5 && l.Proximo(q, f.som); ++i) f.quadros.push_back(q);
    EXPECT_TRUE(l.Busca(l.Comprimento() / 2, q, f.som));
    f.quadros.push_back(q);
    for (int i = 0; i < 5 && l.Proximo(q, f.som); ++i) f.quadros.push_back(q);
    return f;
}

TEST(FFmpegImagem, FilmesETrilhasComoNaPasta) {
    const std::string imagem = (ImagensDeDemonstracao() / "nivel1.iso").string();
    const auto montagem = MontaDisco(imagem);
    size_t som = 0;
    for (const char* filme : {"pe/pea_vc00.avi", "ab/aba_vc00.mpg"}) {
        SCOPED_TRACE(filme);
        const std::string naImagem = CaminhoDisco::Resolve(imagem + "/" + filme);
        ASSERT_NE(naImagem, imagem + "/" + filme);  // found under its level-1 name
        const Filme a = Le(CaminhoDisco::Resolve(DiscoDeDemonstracao().string() + "/" + filme));
        const Filme b = Le(naImagem);
        ASSERT_EQ(a.quadros.size(), b.quadros.size());
        for (size_t i = 0; i < a.quadros.size(); ++i) {
            EXPECT_EQ(a.quadros[i].Numero, b.quadros[i].Numero);
            EXPECT_TRUE(a.quadros[i].Pixels == b.quadros[i].Pixels) << i;
        }
        EXPECT_TRUE(a.som == b.som);
        som += a.som.size();
    }
    EXPECT_GT(som, 0u);
    // A track file of the disc, decoded from a place past its start.
    auto t1 = AbreFaixaCD((DiscoDeDemonstracao() / "cdaudio/track03.wav").string(), 44100);
    auto t2 = AbreFaixaCD(CaminhoDisco::Resolve(imagem + "/CDAUDIO/TRACK03.WAV"), 44100);
    ASSERT_TRUE(t1 && t2);
    EXPECT_EQ(t1->Quadros(), t2->Quadros());
    ASSERT_TRUE(t1->Salta(44100 * 3) && t2->Salta(44100 * 3));
    std::vector<float> a(2 * 4096), b(2 * 4096);
    ASSERT_EQ(t1->Le(a.data(), 4096), 4096u);
    ASSERT_EQ(t2->Le(b.data(), 4096), 4096u);
    EXPECT_TRUE(a == b);
    // A missing one is missing, as a file of the folder is.
    QuadroFilme q;
    std::vector<float> somFilme;
    LeitorFilme l;
    EXPECT_EQ(l.Abre(imagem + "/PE/NADA.AVI", 44100, q, somFilme),
              erros_midia::ArquivoNaoEncontrado);
}

}  // namespace
}  // namespace tz::teste
