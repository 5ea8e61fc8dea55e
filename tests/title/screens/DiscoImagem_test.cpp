// The title's screens on the null backends from each image of the demo disc (ISO level 1, ISO
// with Joliet and Rock Ridge, CUE/BIN): the room view, a song's film, karaoke and research
// screens show the same pixels, open the same films and play the same sounds as from the
// folder.
#include <gtest/gtest.h>

#include "TituloNulo.h"
#include "base/ArquivoInteiro.h"
#include "platform/cdio/DiscoCdio.h"
#include "title/context/MensagensTela.h"
#include "title/media/TelaFilmes.h"
#include "title/screens/PontosQuarto.h"
#include "util/DiscoCompartilhado.h"

namespace tz::teste {
namespace {

using namespace mensagens;

// What a run showed and played, screen by screen.
struct Percorrido {
    std::vector<std::vector<HostNulo::Rgb>> Telas;
    std::vector<std::vector<uint8_t>> Sons;    // the bytes of each sound file asked for
    std::vector<std::vector<uint8_t>> Filmes;  // the bytes of each film opened
};

Percorrido Percorre(const std::filesystem::path& disco) {
    TituloNulo t;
    t.a.Disco = disco;
    Percorrido r;
    const auto foto = [&] {
        std::vector<HostNulo::Rgb> p;
        for (int y = 0; y < t.a.Host.Altura(); ++y)
            for (int x = 0; x < t.a.Host.Largura(); ++x) p.push_back(t.a.Host.PixelTela(x, y));
        r.Telas.push_back(std::move(p));
    };
    t.Inicia();
    EXPECT_TRUE(t.p && !t.p->Terminado());
    if (!t.p || t.p->Terminado()) return r;
    foto();
    // A song's hot spot of the view shown: its transition with its sound, then its film
    // screen; then that song's karaoke and research book.
    const int32_t vista = t.p->Info->Quarto;
    const PontoQuarto* ponto = nullptr;
    for (const PontoQuarto& q : pontos_quarto::Tabela)
        if (q.Vista == vista && q.Mensagem == WM_FILME && !ponto) ponto = &q;
    EXPECT_NE(ponto, nullptr);
    if (!ponto) return r;
    t.Clica(ponto->X + ponto->W / 2, ponto->Y + ponto->H / 2);
    for (int i = 0; i < 400 && !t.Tela<tTelaFilmes>(); ++i) {
        t.a.RelogioTeste.Avanca(10);
        t.Processa();
    }
    EXPECT_NE(t.Tela<tTelaFilmes>(), nullptr);
    foto();
    for (uint32_t msg : {WM_KARAOKE, WM_PESQUISA}) {
        t.Posta(msg, ponto->Parametro);
        t.Processa();
        EXPECT_NE(t.p->TelaAtual(), nullptr) << msg;
        foto();
    }
    for (const auto& pedido : t.a.Som.Pedidos) r.Sons.push_back(*LeArquivoInteiro(pedido.Nome));
    for (const std::string& f : t.a.Video.Arquivos) r.Filmes.push_back(*LeArquivoInteiro(f));
    EXPECT_TRUE(t.a.Dialogos.Mensagens.empty());
    return r;
}

TEST(DiscoImagem, AsTelasDeCadaImagemComoAsDaPasta) {
    const Percorrido pasta = Percorre(DiscoDeDemonstracao());
    ASSERT_EQ(pasta.Telas.size(), 4u);
    EXPECT_FALSE(pasta.Telas[0] == pasta.Telas[1]);
    EXPECT_FALSE(pasta.Sons.empty());
    EXPECT_FALSE(pasta.Filmes.empty());
    for (const char* imagem : {"nivel1.iso", "joliet-rr.iso", "disco.cue"}) {
        SCOPED_TRACE(imagem);
        const std::string caminho = (ImagensDeDemonstracao() / imagem).string();
        const auto montagem = MontaDisco(caminho);
        const Percorrido p = Percorre(caminho);
        ASSERT_EQ(p.Telas.size(), pasta.Telas.size());
        for (size_t i = 0; i < p.Telas.size(); ++i) EXPECT_TRUE(p.Telas[i] == pasta.Telas[i]) << i;
        EXPECT_TRUE(p.Sons == pasta.Sons);
        EXPECT_TRUE(p.Filmes == pasta.Filmes);
    }
}

}  // namespace
}  // namespace tz::teste
