// The research screen on the demo disc: reached from a song's film screen, its pages turned by
// the arrows and the keys, its text shown and printed, and the way back to the film.
#include "title/media/TelaPesquisas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/TzBMP.h"
#include "engine/TzPAL.h"
#include "engine/TzSprite.h"
#include "title/context/MensagensTela.h"
#include "title/media/TelaFilmes.h"
#include "title/screens/AmbienteTelas.h"
#include "title/screens/SpriteBotao.h"
#include "title/shell/DialogoImprimir.h"
#include "title/shell/DialogosImpressaoQt.h"
#include "title/shell/DocumentoRtfQt.h"
#include "util/Temporario.h"

namespace tz::teste {
namespace {

namespace fs = std::filesystem;
using namespace mensagens;
using Chamada = DialogosImpressaoNulos::Chamada;
using TipoChamada = DialogosImpressaoNulos::Tipo;

// A click in the middle of an object of the stage.
void ClicaEm(AmbienteTelas& a, const TzObjetoGrafico& o) {
    a.Clica(o.Left + o.Width / 2, o.Top + o.Height / 2);
}

// The stage's background is the picture of the file, pixel for pixel.
bool FundoE(AmbienteTelas& a, const fs::path& arquivo) {
    TzBMP bmp;
    if (!bmp.CarregaArquivo(arquivo.string(), nullptr)) return false;
    const TzBMP& fundo = a.Palco().Fundo;
    if (bmp.Width() != fundo.Width() || bmp.Height() != fundo.Height()) return false;
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            if (bmp.Pixel(x, y) != fundo.Pixel(x, y)) return false;
    return true;
}

std::string Pagina(const std::string& codigo, int n) {
    return codigo + "/" + codigo + "C_bg0" + std::to_string(n) + ".bmp";
}

class Pesquisas : public ::testing::Test {
  protected:
    // The film screen of song `musica`, then its research link.
    void Abre(int musica) {
        if (!a.Info) a.Inicia();
        a.Posta(WM_FILME, musica);
        auto* filme = dynamic_cast<tTelaFilmes*>(a.Tela.get());
        ASSERT_NE(filme, nullptr);
        ClicaEm(a, *filme->Pesquisa);
        a.Processa();
        ASSERT_NE(Tela(), nullptr);
    }
    tTelaPesquisas* Tela() { return dynamic_cast<tTelaPesquisas*>(a.Tela.get()); }
    AmbienteTelas a;
};

// The research link of the film screen leads here: the song's folder and letter C, page 00 with
// its colours, the print and back links and the arrows in their places with their cursors and
// hints.
TEST_F(Pesquisas, AbreNaPrimeiraPaginaComOsLinksNoLugar) {
    Abre(3);
    tTelaPesquisas& t = *Tela();
    EXPECT_EQ(a.Info->Pasta, "cr");
    EXPECT_EQ(a.Info->Letra, 'C');
    EXPECT_EQ(a.Info->Musica, 3);
    EXPECT_EQ(t.Pagina(), 0);
    EXPECT_TRUE(FundoE(a, a.Arquivo(Pagina("cr", 0))));
    TzPAL paleta;
    TzBMP pagina;
    ASSERT_TRUE(pagina.CarregaArquivo(a.Arquivo(Pagina("cr", 0)).string(), &paleta));
    for (int i = 0; i < 256; ++i) EXPECT_EQ(a.Palco().Paleta.Cores()[i], paleta.Cores()[i]) << i;
    struct Objeto {
        const TzSprite* Sprite;
        const char* Frame;
        Ponto Lugar;
        const char* Dica;
    };
    for (const Objeto& o : {Objeto{t.BotaoImprime, "Impr_0", {191, 385}, "Imprimir texto "},
                            Objeto{t.BotaoVolta, "Volt_0", {373, 398}, "Voltar "},
                            Objeto{t.BotaoAnterior, "Prev_N", {9, 441}, ""},
                            Objeto{t.BotaoProximo, "Next_N", {580, 441}, ""}}) {
        SCOPED_TRACE(o.Frame);
        EXPECT_EQ(o.Sprite->Nome, o.Frame);
        // The demo disc's frames have their point "0" at the corner.
        EXPECT_EQ((Ponto{o.Sprite->Left, o.Sprite->Top}), o.Lugar);
        EXPECT_EQ(o.Sprite->Cursor, cursores::crEmFrente);
        EXPECT_EQ(o.Sprite->ShowHint, *o.Dica != 0);
        if (*o.Dica != 0) {
            EXPECT_EQ(o.Sprite->Hint, o.Dica);
            EXPECT_EQ(o.Sprite->PosDica, (Ponto{30, -20}));
        }
    }
    // Drawn in the order of the table: print, back, previous, next.
    ASSERT_EQ(a.Palco().NumObjetos(), 4);
    EXPECT_EQ(a.Palco().Objeto(0), t.BotaoImprime);
    EXPECT_EQ(a.Palco().Objeto(3), t.BotaoProximo);
    EXPECT_FALSE(t.BotaoAnterior->Visible);
    EXPECT_TRUE(t.BotaoProximo->Visible);
    EXPECT_TRUE(a.Palco().DicasAtivas());
}

// Pages 00, 01 and 02: the arrows show only towards pages whose picture exists, the keys and
// the arrows turn alike and stop where the arrows do, and every page shows in the colours of
// page 00 (its own palette is not loaded).
TEST_F(Pesquisas, ViraAsPaginasQueExistemSemAPaletaDelas) {
    // Page 01 with every colour of its palette changed: the stage must keep page 00's.
    const fs::path p1 = a.ParaAlterar(Pagina("sa", 1));
    {
        TzBMP bmp;
        TzPAL paleta;
        ASSERT_TRUE(bmp.CarregaArquivo(p1.string(), &paleta));
        std::array<EntradaPaleta, 256> cores = paleta.Cores();
        for (EntradaPaleta& c : cores) c.Vermelho = static_cast<uint8_t>(255 - c.Vermelho);
        GravaBMP(p1.string(), bmp, cores.data(), 256);
    }
    Abre(2);
    tTelaPesquisas& t = *Tela();
    const std::array<EntradaPaleta, 256> antes = a.Palco().Paleta.Cores();
    struct Passo {
        enum { Tecla, Seta } Como;
        int Sentido;
        int Pagina;
        bool Anterior, Proximo;
    };
    const Passo passos[] = {
        {Passo::Seta, 1, 1, true, true},    {Passo::Tecla, 1, 2, true, false},
        {Passo::Tecla, 1, 2, true, false},  {Passo::Seta, -1, 1, true, true},
        {Passo::Tecla, -1, 0, false, true}, {Passo::Tecla, -1, 0, false, true},
        {Passo::Tecla, 1, 1, true, true},
    };
    int i = 0;
    for (const Passo& p : passos) {
        SCOPED_TRACE(i++);
        if (p.Como == Passo::Tecla)
            p.Sentido > 0 ? t.Avanca() : t.Recua();
        else
            ClicaEm(a, p.Sentido > 0 ? *t.BotaoProximo : *t.BotaoAnterior);
        EXPECT_EQ(t.Pagina(), p.Pagina);
        EXPECT_EQ(t.BotaoAnterior->Visible, p.Anterior);
        EXPECT_EQ(t.BotaoProximo->Visible, p.Proximo);
        EXPECT_TRUE(FundoE(a, a.Arquivo(Pagina("sa", p.Pagina))));
        EXPECT_TRUE(antes == a.Palco().Paleta.Cores());
        // The window shows the page in the colours of page 00.
        const EntradaPaleta& e = antes[a.Palco().Fundo.Pixel(320, 200)];
        EXPECT_EQ(a.Host.PixelTela(320, 200), (HostNulo::Rgb{e.Vermelho, e.Verde, e.Azul}));
    }
}

// A book of one page has no arrows and its keys do nothing; a missing page in the middle hides
// the arrow that would lead to it, and so every page after it.
TEST(PesquisasPaginas, SoAsSetasDasPaginasQueExistem) {
    AmbienteTelas a;
    fs::remove(a.ParaAlterar(Pagina("bo", 1)));
    fs::remove(a.ParaAlterar(Pagina("bo", 2)));
    fs::remove(a.ParaAlterar(Pagina("pi", 2)));
    a.Inicia();
    a.Posta(WM_PESQUISA, 9);
    auto* t = dynamic_cast<tTelaPesquisas*>(a.Tela.get());
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->BotaoAnterior->Visible);
    EXPECT_FALSE(t->BotaoProximo->Visible);
    t->Avanca();
    t->Recua();
    EXPECT_EQ(t->Pagina(), 0);
    EXPECT_TRUE(FundoE(a, a.Arquivo(Pagina("bo", 0))));

    a.Posta(WM_PESQUISA, 8);
    t = dynamic_cast<tTelaPesquisas*>(a.Tela.get());
    ASSERT_NE(t, nullptr);
    t->Avanca();
    EXPECT_EQ(t->Pagina(), 1);
    EXPECT_TRUE(t->BotaoAnterior->Visible);
    EXPECT_FALSE(t->BotaoProximo->Visible);
    t->Avanca();
    EXPECT_EQ(t->Pagina(), 1);
    EXPECT_TRUE(a.Dialogos.Mensagens.empty());
}

// A page whose picture cannot be read (zeroed, cut, a folder in its place): the read error
// naming it, and the book stays on the page the child was on, its picture as it was.
TEST(PesquisasPaginas, PaginaIlegivelDizPorQueEFicaOndeEstava) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> danos{
        {"zerada",
         [](const fs::path& f) {
             const auto n = fs::file_size(f);
             fs::remove(f);
             std::ofstream(f, std::ios::binary) << std::string(size_t(n), '\0');
         }},
        {"cortada", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"pasta",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         }},
    };
    for (const auto& [nome, dano] : danos) {
        SCOPED_TRACE(nome);
        AmbienteTelas a;
        dano(a.ParaAlterar(Pagina("tr", 2)));
        a.Inicia();
        a.Posta(WM_PESQUISA, 0);
        auto* t = dynamic_cast<tTelaPesquisas*>(a.Tela.get());
        ASSERT_NE(t, nullptr);
        t->Avanca();
        ASSERT_EQ(t->Pagina(), 1);
        EXPECT_TRUE(a.Dialogos.Mensagens.empty());
        if (std::string(nome) == "pasta") {
            // A folder is no page: the arrow does not lead there.
            EXPECT_FALSE(t->BotaoProximo->Visible);
            continue;
        }
        t->Avanca();
        EXPECT_EQ(t->Pagina(), 1);
        EXPECT_TRUE(FundoE(a, a.Arquivo(Pagina("tr", 1))));
        ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
        const std::string esperado = a.Arquivo(Pagina("tr", 2)).string();
        EXPECT_EQ(a.Dialogos.Mensagens[0],
                  (DialogosNulos::ChamadaMensagem{"Erro na leitura do arquivo " + esperado + ".",
                                                  "Ok", "Erro"}));
        // The way back still works.
        t->Recua();
        EXPECT_EQ(t->Pagina(), 0);
        EXPECT_TRUE(FundoE(a, a.Arquivo(Pagina("tr", 0))));
    }
}

// The print link: its animation (15 frames, 33 ms apart, hints off), the form over the song's
// text, then its rest frame again and the hints back.
TEST_F(Pesquisas, ImprimeTextoComAAnimacao) {
    Abre(4);
    tTelaPesquisas& t = *Tela();
    std::vector<std::string> vistos;
    a.Impressao.AoMostrar = [&](const Chamada&) {
        vistos.push_back(t.BotaoImprime->Nome);
        EXPECT_FALSE(a.Palco().DicasAtivas());
        EXPECT_TRUE(t.Ocupada);
    };
    const uint32_t t0 = a.RelogioTeste.Tique();
    const size_t transferencias = a.Host.Transferencias.size();
    ClicaEm(a, *t.BotaoImprime);
    EXPECT_EQ(a.RelogioTeste.Tique() - t0, 15u * 33u);
    EXPECT_GE(a.Host.Transferencias.size() - transferencias, 16u);
    EXPECT_EQ(a.Impressao.Chamadas,
              (std::vector<Chamada>{{TipoChamada::Texto, a.Arquivo("pe/peC_tx00.rtf").string()}}));
    EXPECT_EQ(vistos, (std::vector<std::string>{"Impr_15"}));
    EXPECT_EQ(t.BotaoImprime->Nome, "Impr_0");
    EXPECT_EQ((Ponto{t.BotaoImprime->Left, t.BotaoImprime->Top}), (Ponto{191, 385}));
    EXPECT_TRUE(a.Palco().DicasAtivas());
    EXPECT_FALSE(t.Ocupada);
    // The page shown stays; the text is the song's whatever the page.
    t.Avanca();
    ClicaEm(a, *t.BotaoImprime);
    EXPECT_EQ(t.Pagina(), 1);
    ASSERT_EQ(a.Impressao.Chamadas.size(), 2u);
    EXPECT_EQ(a.Impressao.Chamadas[1].Arquivo, a.Arquivo("pe/peC_tx00.rtf").string());
}

// A missing text shows nothing, and the screen goes on as after the form: the link on its rest
// frame, the hints back, the screen free.
TEST(PesquisasTexto, TextoQueFaltaNaoMostraNada) {
    AmbienteTelas a;
    fs::remove(a.ParaAlterar("so/soC_tx00.rtf"));
    a.Inicia();
    a.Posta(WM_PESQUISA, 5);
    auto* t = dynamic_cast<tTelaPesquisas*>(a.Tela.get());
    ASSERT_NE(t, nullptr);
    bool mostrou = false;
    a.Impressao.AoMostrar = [&](const Chamada&) { mostrou = true; };
    ClicaEm(a, *t->BotaoImprime);
    EXPECT_FALSE(mostrou);
    ASSERT_EQ(a.Impressao.Chamadas.size(), 1u);
    EXPECT_EQ(t->BotaoImprime->Nome, "Impr_0");
    EXPECT_TRUE(a.Palco().DicasAtivas());
    EXPECT_FALSE(t->Ocupada);
    EXPECT_TRUE(a.Dialogos.Mensagens.empty());
    // Still a screen that turns its pages.
    t->Avanca();
    EXPECT_EQ(t->Pagina(), 1);
}

// While the form is open, a key or a click that comes in finds the screen busy: no page turns,
// no second form opens, the screen is not left.
TEST_F(Pesquisas, OcupadaEnquantoOFormularioEstaAberto) {
    Abre(0);
    tTelaPesquisas& t = *Tela();
    const size_t recebidas = a.Recebidas.size();
    a.Impressao.AoMostrar = [&](const Chamada&) {
        t.Avanca();
        t.Recua();
        ClicaEm(a, *t.BotaoProximo);
        ClicaEm(a, *t.BotaoImprime);
        ClicaEm(a, *t.BotaoVolta);
        t.Volta();
        a.Processa();
    };
    ClicaEm(a, *t.BotaoImprime);
    EXPECT_EQ(a.Tela.get(), &t);
    EXPECT_EQ(t.Pagina(), 0);
    EXPECT_EQ(a.Impressao.Chamadas.size(), 1u);
    EXPECT_EQ(a.Recebidas.size(), recebidas);
    EXPECT_TRUE(FundoE(a, a.Arquivo(Pagina("tr", 0))));
}

// Back, by its link or by Backspace: its animation (15 frames, 33 ms apart), then the film
// screen of the same song; the links do nothing once it has begun.
TEST_F(Pesquisas, VoltaParaOFilmeDaMesmaMusica) {
    for (bool porTecla : {false, true}) {
        SCOPED_TRACE(porTecla);
        Abre(6);
        tTelaPesquisas& t = *Tela();
        t.Avanca();
        const size_t antes = a.Recebidas.size();
        const uint32_t t0 = a.RelogioTeste.Tique();
        if (porTecla)
            t.Volta();
        else
            ClicaEm(a, *t.BotaoVolta);
        EXPECT_EQ(a.RelogioTeste.Tique() - t0, 15u * 33u);
        EXPECT_EQ(t.BotaoVolta->Nome, "Volt_15");
        EXPECT_TRUE(a.Palco().DicasAtivas());
        for (const TzSprite* s : {static_cast<const TzSprite*>(t.BotaoImprime),
                                  static_cast<const TzSprite*>(t.BotaoVolta),
                                  static_cast<const TzSprite*>(t.BotaoAnterior),
                                  static_cast<const TzSprite*>(t.BotaoProximo)})
            EXPECT_FALSE(s->OnClick);
        a.Processa();
        ASSERT_GT(a.Recebidas.size(), antes);
        EXPECT_EQ(a.Recebidas[antes], (Mensagem{WM_FILME, 6, 0, 0}));
        auto* filme = dynamic_cast<tTelaFilmes*>(a.Tela.get());
        ASSERT_NE(filme, nullptr);
        EXPECT_EQ(a.Info->Pasta, "GE");
        EXPECT_EQ(a.Info->Musica, 6);
        EXPECT_EQ(filme->TituloMusica()->Nome, "Tit_6");
        EXPECT_TRUE(a.Impressao.Chamadas.empty());
    }
}

// The sprite file comes before the background: when it is missing nothing of the screen reaches
// the window; a missing page 00 gives its own message, ends the program and leaves no link on
// the stage.
TEST(PesquisasFalhas, ArquivoDeSpritesAntesDaPrimeiraPagina) {
    for (const char* ausente : {"ca/caC_an00.spr", "ca/caC_bg00.bmp"}) {
        SCOPED_TRACE(ausente);
        AmbienteTelas a;
        fs::remove(a.ParaAlterar(ausente));
        a.Inicia();
        a.Posta(WM_QUARTO, 0);
        const size_t transferencias = a.Host.Transferencias.size();
        if (std::string(ausente).ends_with(".spr")) {
            EXPECT_THROW(a.Posta(WM_PESQUISA, 1), ErroAberturaArquivo);
            EXPECT_TRUE(a.Dialogos.Mensagens.empty());
            EXPECT_EQ(a.Host.Transferencias.size(), transferencias) << "a page was shown";
        } else {
            a.Posta(WM_PESQUISA, 1);
            ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
            EXPECT_NE(a.Dialogos.Mensagens[0].Texto.find("/ca/caC_bg00.bmp."), std::string::npos);
            EXPECT_TRUE(a.Encerrado);
        }
        EXPECT_EQ(a.Tela, nullptr);
        EXPECT_EQ(a.Palco().NumObjetos(), 0) << "links left behind their template";
    }
}

QString TextoPdf(const std::string& pdf) {
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", QString::fromStdString(pdf), "-"});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The program's print path, from the print link: the text read by our reader into the print
// form, its print button, the print dialog confirmed, a PDF file whose text is the song's with
// its accented letters; the screen then free again.
TEST(PesquisasImpressao, ImprimeOTextoDaMusicaEmPdf) {
    PastaTemporaria pasta;
    const std::string pdf = pasta / "pesquisa.pdf";
    AmbienteTelas a;
    DialogosImpressaoQt impressao(a.Dialogos, [](std::string_view bytes, QTextDocument& doc) {
        return CarregaRtf(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), doc)
            .Cabecalho;
    });
    impressao.Impressora().setOutputFormat(QPrinter::PdfFormat);
    impressao.Impressora().setOutputFileName(QString::fromStdString(pdf));
    int dialogos = 0;
    impressao.Dialogo = [&](QPrinter& p, QWidget*) {
        ++dialogos;
        // The dialog offers the job's own file; the user types this one.
        p.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    const ServicosTitulo& s = *a.Servicos;
    a.Servicos.reset(new ServicosTitulo{s.Fila, s.Relogio, s.Host, s.Dialogos, s.Som, s.Cursor,
                                        s.DriversMidia, s.Avisos, s.Sistema, s.CriaRegistro,
                                        s.Preferencias, impressao, s.Karaoke});
    a.Inicia();
    a.Posta(WM_PESQUISA, 3);
    auto* t = dynamic_cast<tTelaPesquisas*>(a.Tela.get());
    ASSERT_NE(t, nullptr);
    QString mostrado;
    std::function<void()> responde = [&] {
        auto* f = qobject_cast<TfImprime*>(QApplication::activeModalWidget());
        if (f == nullptr) {
            QTimer::singleShot(10, responde);
            return;
        }
        mostrado = f->RchEdt->toPlainText();
        f->BtnImprimir->click();
    };
    QTimer::singleShot(0, responde);
    ClicaEm(a, *t->BotaoImprime);
    EXPECT_TRUE(mostrado.startsWith("O cravo brigou com a rosa\n")) << mostrado.toStdString();
    EXPECT_EQ(dialogos, 1);
    const QString texto = TextoPdf(pdf).simplified();
    for (const char* trecho : {"O cravo brigou com a rosa", "Uma história de briga e de amizade",
                               "Façam coroas de papel", "As flores da cantiga"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho;
    EXPECT_TRUE(a.Dialogos.Mensagens.empty());
    EXPECT_EQ(t->BotaoImprime->Nome, "Impr_0");
    EXPECT_FALSE(t->Ocupada);
}

}  // namespace
}  // namespace tz::teste
