// The karaoke screen on the demo disc: the CD audio device on the disc's track files (decoded
// as silence of the tracks' length), its position moved by the test taking samples from the
// mixer, the clock moved with it; the microphone and the recording forms answered by script.
#include "title/media/TelaKaraokes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/TActionListItem.h"
#include "engine/TzSprite.h"
#include "platform/TTimer.h"
#include "platform/ffmpeg/DecodificadorFaixaCD.h"
#include "platform/sound/DiscoCD.h"
#include "platform/sound/DriverCDAudio.h"
#include "platform/sound/Gravador.h"
#include "platform/sound/Reprodutor.h"
#include "title/context/MensagensTela.h"
#include "title/media/CDPlayer.h"
#include "title/screens/AmbienteTelas.h"
#include "title/screens/SpriteBotao.h"
#include "title/shell/DialogosImpressaoQt.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz::teste {
namespace {

using namespace mensagens;
using K = tTelaKaraokes;

// Every track is 30.5 s of silence, as long as the disc's own.
constexpr int64_t QuadrosFaixa = 30 * 44100 + 22050;

class FaixaMuda : public DecodificadorFaixa {
  public:
    explicit FaixaMuda(int64_t quadros = QuadrosFaixa) : quadros_(quadros) {}
    int64_t Quadros() const override { return quadros_; }
    size_t Le(float* saida, size_t quadros) override {
        const size_t n = size_t(std::min<int64_t>(int64_t(quadros), quadros_ - lidos_));
        std::fill(saida, saida + 2 * n, 0.0f);
        lidos_ += int64_t(n);
        return n;
    }
    bool Falhou() const override { return false; }

  private:
    int64_t quadros_;
    int64_t lidos_ = 0;
};

std::string NomeFrame(const TzSprite& s) {
    return s.PegaFrame(s.Frame).Nome;
}

void ClicaEm(AmbienteTelas& a, const TzObjetoGrafico& o) {
    a.Clica(o.Left + o.Width / 2, o.Top + o.Height / 2);
}

// The two rows' buttons: CD stop, pause, play; microphone stop, pause, play, record.
struct Botoes {
    bool CDParar, CDPausa, CDTocar, MicParar, MicPausa, MicTocar, Gravar;
    friend bool operator==(const Botoes&, const Botoes&) = default;
};
Botoes BotoesDe(const K& t) {
    return {t.CDParar->Habilitado(),  t.CDPausa->Habilitado(),  t.CDTocar->Habilitado(),
            t.MicParar->Habilitado(), t.MicPausa->Habilitado(), t.MicTocar->Habilitado(),
            t.Gravar->Habilitado()};
}
constexpr Botoes Ocioso{false, false, true, false, false, true, true};

class Karaoke : public ::testing::Test {
  protected:
    void SetUp() override {
        a.Drivers.CriaCD = [this] {
            auto d = std::make_unique<DriverCDAudio>(
                a.Mixer, a.Avisos, [this](const std::string& caminho, int) {
                    const auto f = std::filesystem::path(caminho).filename().string();
                    return std::make_unique<FaixaMuda>(
                        QuadrosFaixa1 && NumeroFaixa(f) == 1 ? QuadrosFaixa1 : QuadrosFaixa);
                });
            cd = d.get();
            return d;
        };
        a.Inicia();
    }

    K& Abre(int musica) {
        a.Posta(WM_KARAOKE, musica);
        auto* t = dynamic_cast<K*>(a.Tela.get());
        if (t == nullptr) throw std::runtime_error("a tela de karaokê não foi construída");
        return *t;
    }
    K* Tela() { return dynamic_cast<K*>(a.Tela.get()); }

    // Lets `ms` of sound go out, 10 ms at a time: the mixer takes that much of the CD's and
    // the wave line's sources, the notices are delivered and the clock moves on.
    void Toca(int ms, const std::function<bool()>& ate = {}) {
        std::vector<float> s(2 * 441);
        for (int feito = 0; feito < ms; feito += 10) {
            for (auto linha : {LinhaMixer::CD, LinhaMixer::Wave}) {
                std::vector<std::shared_ptr<FonteSom>> fontes;
                for (const auto& [l, f] : a.Mixer.Fontes)
                    if (l == linha) fontes.push_back(f);
                for (const auto& f : fontes) {
                    if (linha == LinhaMixer::CD)
                        while (cd->Tocando() && cd->QuadrosAdiantados() < 441 &&
                               !cd->DecodificacaoNoFim())
                            std::this_thread::yield();
                    if (f->Preenche(s.data(), 441) < 441) {
                        a.Mixer.Desconecta(f.get());
                        f->AoTerminar();
                    }
                }
            }
            a.Avisos.EntregaNotificacoes();
            a.RelogioTeste.Avanca(10);
            a.Processa();
            if (ate && ate()) return;
        }
    }
    // t = (minutes x 60 + seconds) x 100 + CD frames of the CD's position in its track.
    int64_t T(K& t) {
        t.CD->SetTimeFormat(TMPTimeFormats::tfTMSF);
        return TCDPlayer::SegundosEQuadros(t.CD->Position());
    }

    AmbienteTelas a;
    DriverCDAudio* cd = nullptr;
    // Track 1's length when it is not the others' (0).
    int64_t QuadrosFaixa1 = 0;
};

// Track 1 is 5 s long (a file cut short that tells its own length, as a cut compressed file
// does), shorter than its score.
class KaraokeFaixaCurta : public Karaoke {
  protected:
    void SetUp() override {
        QuadrosFaixa1 = 5 * 44100;
        teste::Grava(a.ParaAlterar("cdaudio/track01.wav"),
                     teste::WaveEstereo16(std::vector<int16_t>(size_t(2 * QuadrosFaixa1)), 44100));
        Karaoke::SetUp();
    }
};

TEST_F(Karaoke, AbreParadoNoSegundoQuadroComAVozOuvida) {
    K& t = Abre(4);
    EXPECT_EQ(a.Info->Pasta, "pe");
    EXPECT_EQ(t.Score->QuadroAtual, 2);
    EXPECT_EQ(t.Score->NumCanais(), 3);
    EXPECT_EQ(BotoesDe(t), Ocioso);
    EXPECT_FALSE(t.Relogio->Enabled());
    EXPECT_FALSE(a.Info->CanalKaraoke);
    EXPECT_EQ(a.Mixer.Balanco(), MixerNulo::BalancoMaximo / 2);
    EXPECT_EQ(NomeFrame(*t.Karaoke), "Kara_N");
    // The score lies under the screen's own sprites, which follow the layout's order.
    EXPECT_EQ(a.Palco().Objeto(0), &t.Score->Sprite(1));
    EXPECT_EQ(a.Palco().Objeto(3), t.BotaoImprime);
    EXPECT_EQ(t.BotaoVolta->Left, 236);
    EXPECT_EQ(NomeFrame(*t.Fita), "Fita_0");
    EXPECT_EQ(t.Gravar->Hint, "Gravar ");
}

// The score follows the track's position, trunc(t / 10) + the song's lead ahead and at most a
// frame late, never going back; a pause holds it, a stop brings it back to its second frame; at the
// track's end the screen stops by itself.
TEST_F(Karaoke, AsLetrasSeguemOCD) {
    for (int musica : {4, 6}) {
        SCOPED_TRACE(musica);
        K& t = Abre(musica);
        const int lead = musica == 6 ? 9 : 12;
        ClicaEm(a, *t.CDTocar);
        EXPECT_EQ(t.Estado, K::Tocando);
        EXPECT_EQ(BotoesDe(t), (Botoes{true, true, false, false, false, false, false}));
        int anterior = t.Score->QuadroAtual;
        for (int i = 0; i < 150; ++i) {
            Toca(20);
            // A tick more at the same position: the score shows what it read last.
            a.RelogioTeste.Avanca(10);
            const int64_t pos = T(t);
            // Frame trunc(t / 10) + lead + 1 on time, or the one before it: a step is taken
            // only to a target past the frame shown.
            const int64_t alvo = pos / 10 + lead;
            ASSERT_GE(t.Score->QuadroAtual, alvo) << pos;
            ASSERT_LE(t.Score->QuadroAtual, alvo + 1) << pos;
            EXPECT_GE(t.Score->QuadroAtual, anterior);
            anterior = t.Score->QuadroAtual;
        }
        EXPECT_GE(anterior, 30);
        EXPECT_EQ(a.Cursor.CursorAplicacao(), cursores::crDefault);

        ClicaEm(a, *t.CDPausa);
        EXPECT_EQ(t.Estado, K::Pausado);
        Toca(500);
        EXPECT_EQ(t.Score->QuadroAtual, anterior);
        ClicaEm(a, *t.CDPausa);
        Toca(300);
        EXPECT_GT(t.Score->QuadroAtual, anterior);
        ClicaEm(a, *t.CDParar);
        EXPECT_EQ(t.Estado, K::Parado);
        EXPECT_EQ(t.Score->QuadroAtual, 2);
        EXPECT_EQ(BotoesDe(t), Ocioso);
    }

    K& t = Abre(6);
    ClicaEm(a, *t.CDTocar);
    Toca(31000, [&] { return t.Estado == K::Parado; });
    EXPECT_EQ(t.Estado, K::Parado);
    EXPECT_EQ(t.Score->QuadroAtual, 2);
    // It stopped once the position reached the track's last second.
    EXPECT_EQ(a.Mixer.Fontes.size(), 0u);
    EXPECT_EQ(BotoesDe(t), Ocioso);
}

// A track shorter than its score (a file cut short that tells its own length) ends the song
// where it ends: the next track's song never plays under these lyrics.
TEST_F(KaraokeFaixaCurta, FaixaMaisCurtaQueAPartituraParaNoSeuFim) {
    K& t = Abre(0);
    ClicaEm(a, *t.CDTocar);
    Toca(8000, [&] { return t.Estado == K::Parado; });
    EXPECT_EQ(t.Estado, K::Parado);
    EXPECT_EQ(t.Score->QuadroAtual, 2);
    EXPECT_EQ(a.Mixer.Fontes.size(), 0u);
    EXPECT_LT(a.RelogioTeste.Tique(), 1000u + 6000);
    EXPECT_EQ(BotoesDe(t), Ocioso);
}

// The song's track missing, cut, zeroed, a folder or a file of another kind: Play and Record
// each say why once, with the device's text naming the track's file, and the screen stays as
// it was, with the arrow cursor.
TEST(KaraokeSemFaixa, TocarEGravarDizemPorQueEFicamParados) {
    namespace fs = std::filesystem;
    const std::vector<std::pair<const char*, std::function<void(const fs::path&, AmbienteTelas&)>>>
        danos{
            {"removida", [](const fs::path& f, AmbienteTelas&) { fs::remove(f); }},
            {"dez bytes", [](const fs::path& f, AmbienteTelas&) { fs::resize_file(f, 10); }},
            {"zerada",
             [](const fs::path& f, AmbienteTelas&) {
                 const auto n = fs::file_size(f);
                 fs::remove(f);
                 std::ofstream(f, std::ios::binary) << std::string(size_t(n), '\0');
             }},
            {"pasta",
             [](const fs::path& f, AmbienteTelas&) {
                 fs::remove(f);
                 fs::create_directory(f);
             }},
            {"outro tipo",
             [](const fs::path& f, AmbienteTelas& a) {
                 fs::copy_file(a.Arquivo("GE/GEF_bg00.bmp"), f,
                               fs::copy_options::overwrite_existing);
             }},
        };
    for (const auto& [nome, dano] : danos) {
        SCOPED_TRACE(nome);
        AmbienteTelas a;
        dano(a.ParaAlterar("cdaudio/track01.wav"), a);
        a.Drivers.CriaCD = [&a] {
            return std::make_unique<DriverCDAudio>(a.Mixer, a.Avisos, AbreFaixaCD);
        };
        a.Inicia();
        a.Posta(WM_KARAOKE, 0);
        auto* t = dynamic_cast<K*>(a.Tela.get());
        ASSERT_NE(t, nullptr);
        ClicaEm(a, *t->CDTocar);
        ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
        const auto m = a.Dialogos.Mensagens[0];
        EXPECT_NE(m.Texto.find("cdaudio/track01"), std::string::npos) << m.Texto;
        EXPECT_EQ(m.Botao, "Encerrar");
        EXPECT_EQ(m.Titulo, "Tiraluz 1");
        EXPECT_EQ(t->Estado, K::Parado);
        EXPECT_EQ(BotoesDe(*t), Ocioso);
        EXPECT_EQ(a.Cursor.CursorAplicacao(), cursores::crDefault);
        EXPECT_TRUE(a.Mixer.Fontes.empty());

        a.Gravacao.Respostas = {a.Info->DiretorioGravacoes + "/voz.wav"};
        ClicaEm(a, *t->Gravar);
        ASSERT_EQ(a.Dialogos.Mensagens.size(), 2u);
        EXPECT_EQ(a.Dialogos.Mensagens[1].Texto, m.Texto);
        // Nothing is asked for a recording that cannot go with its song.
        EXPECT_TRUE(a.Gravacao.Pastas.empty());
        EXPECT_EQ(t->ModoMic, K::Ocioso);
        EXPECT_FALSE(a.Microfone.Aberta());
        EXPECT_EQ(BotoesDe(*t), Ocioso);
        EXPECT_EQ(a.Cursor.CursorAplicacao(), cursores::crDefault);
    }
}

// A score that is all zeros (no channels, no frames) or whose sprite file is damaged: the
// screen opens without lyrics, and Play refuses the song with the read error naming the file,
// the cursor back to the arrow.
TEST(KaraokePartitura, PartituraIlegivelRecusaACancao) {
    namespace fs = std::filesystem;
    const std::vector<std::pair<std::string, std::string>> casos{
        {"tr/trB_an00.xmv", "trB_an00.xmv"}, {"tr/trB_an02.spr", "trB_an02.spr"}};
    for (const auto& [arquivo, nome] : casos) {
        SCOPED_TRACE(arquivo);
        AmbienteTelas a;
        const fs::path f = a.ParaAlterar(arquivo);
        const auto n = fs::file_size(f);
        fs::remove(f);
        std::ofstream(f, std::ios::binary) << std::string(size_t(n), '\0');
        a.Drivers.CriaCD = [&a] {
            return std::make_unique<DriverCDAudio>(a.Mixer, a.Avisos, [](const std::string&, int) {
                return std::make_unique<FaixaMuda>();
            });
        };
        a.Inicia();
        a.Posta(WM_KARAOKE, 0);
        auto* t = dynamic_cast<K*>(a.Tela.get());
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(a.Dialogos.Mensagens.empty());
        EXPECT_EQ(t->Score->NumCanais(), 0);
        ClicaEm(a, *t->CDTocar);
        ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
        const std::string& texto = a.Dialogos.Mensagens[0].Texto;
        EXPECT_EQ(texto.rfind("Erro na leitura do arquivo ", 0), 0u) << texto;
        EXPECT_NE(texto.find(nome), std::string::npos) << texto;
        EXPECT_EQ(t->Estado, K::Parado);
        EXPECT_EQ(a.Cursor.CursorAplicacao(), cursores::crDefault);
        EXPECT_TRUE(a.Mixer.Fontes.empty());
        EXPECT_EQ(BotoesDe(*t), Ocioso);
    }
}

TEST_F(Karaoke, LigaDesligaMoveOBalancoEASaidaOCentraliza) {
    for (bool inverte : {false, true}) {
        SCOPED_TRACE(inverte);
        a.Info->InverteCanais = inverte;
        K& t = Abre(2);
        ClicaEm(a, *t.Karaoke);
        EXPECT_TRUE(a.Info->CanalKaraoke);
        EXPECT_EQ(NomeFrame(*t.Karaoke), "Kara_C");
        EXPECT_EQ(a.Mixer.Balanco(), inverte ? 0 : MixerNulo::BalancoMaximo);
        // The arrow keys do nothing here; Backspace (Volta) goes back to the song's film.
        t.Avanca();
        t.Recua();
        EXPECT_EQ(a.Tela.get(), &t);
        const size_t antes = a.Recebidas.size();
        const uint32_t t0 = a.RelogioTeste.Tique();
        t.Volta();
        EXPECT_EQ(a.RelogioTeste.Tique() - t0, 15u * 33);
        EXPECT_EQ(NomeFrame(*t.BotaoVolta), "Dado_15");
        a.Processa();
        ASSERT_GT(a.Recebidas.size(), antes);
        EXPECT_EQ(a.Recebidas[antes].Msg, WM_FILME);
        EXPECT_EQ(a.Recebidas[antes].WParam, 2);
        EXPECT_EQ(Tela(), nullptr);
        EXPECT_FALSE(a.Info->CanalKaraoke);
        EXPECT_EQ(a.Mixer.Balanco(), MixerNulo::BalancoMaximo / 2);
    }
}

TEST_F(Karaoke, GravaComACancaoETocaAGravacao) {
    K& t = Abre(0);
    const std::string pasta = a.Info->DiretorioGravacoes;
    // A name with a forbidden character is refused with the message, and nothing records.
    a.Gravacao.Respostas = {pasta + "/voz: um", std::nullopt, pasta + "/minha voz.wav"};
    ClicaEm(a, *t.Gravar);
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(a.Dialogos.Mensagens[0].Texto, "O nome do arquivo contém caracteres inválidos!");
    EXPECT_EQ(t.ModoMic, K::Ocioso);
    // Cancelled: nothing at all.
    ClicaEm(a, *t.Gravar);
    EXPECT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(a.Gravacao.Pastas, (std::vector<std::string>{pasta, pasta}));

    ClicaEm(a, *t.Gravar);
    EXPECT_EQ(t.ModoMic, K::Gravando);
    EXPECT_EQ(a.Cursor.CursorAplicacao(), cursores::crHourGlass);
    // The recorder starts on the first tick at which the track has played 15 CD frames.
    Toca(1000, [&] { return a.Microfone.Aberta(); });
    ASSERT_TRUE(a.Microfone.Aberta());
    EXPECT_GE(T(t), 15);
    EXPECT_LE(T(t), 16);
    Toca(10);
    EXPECT_EQ(BotoesDe(t), (Botoes{false, false, false, true, false, false, false}));
    std::vector<uint8_t> voz(44100);
    for (size_t i = 0; i < voz.size(); ++i) voz[i] = uint8_t(128 + (i % 50));
    a.Microfone.Capta(voz);
    Toca(1000);
    EXPECT_GT(t.Score->QuadroAtual, 10);

    const uint32_t t0 = a.RelogioTeste.Tique();
    ClicaEm(a, *t.MicParar);
    EXPECT_GT(a.RelogioTeste.Tique() - t0, 1000u);
    EXPECT_EQ(t.ModoMic, K::Ocioso);
    EXPECT_FALSE(a.Microfone.Aberta());
    EXPECT_EQ(t.Score->QuadroAtual, 2);
    a.Avisos.EntregaNotificacoes();
    EXPECT_EQ(BotoesDe(t), Ocioso);
    const std::string arquivo = pasta + "/minha voz.wav";
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    EXPECT_EQ(std::filesystem::file_size(arquivo), 44u + voz.size());

    // Playing it back: the tape turns, a pause holds it, it stops at the end by itself.
    a.Gravacao.Respostas = {pasta + "/nenhuma.wav", arquivo};
    ClicaEm(a, *t.MicTocar);
    EXPECT_EQ(t.ModoMic, K::Ocioso);
    ClicaEm(a, *t.MicTocar);
    EXPECT_EQ(t.ModoMic, K::Reproduzindo);
    Toca(200);
    EXPECT_EQ(BotoesDe(t), (Botoes{false, false, false, true, true, false, false}));
    EXPECT_NE(NomeFrame(*t.Fita), "Fita_0");
    ClicaEm(a, *t.MicPausa);
    EXPECT_FALSE(t.MicAtivo);
    Toca(20);
    const int64_t parado = t.Reprodutor->Posicao();
    const std::string fita = NomeFrame(*t.Fita);
    Toca(300);
    EXPECT_EQ(t.Reprodutor->Posicao(), parado);
    EXPECT_EQ(NomeFrame(*t.Fita), fita);
    ClicaEm(a, *t.MicPausa);
    EXPECT_TRUE(t.MicAtivo);
    Toca(2000, [&] { return t.ModoMic == K::Ocioso; });
    EXPECT_EQ(t.ModoMic, K::Ocioso);
    EXPECT_EQ(t.Reprodutor->Posicao(), t.Reprodutor->Duracao());
    a.Avisos.EntregaNotificacoes();
    EXPECT_EQ(BotoesDe(t), Ocioso);
}

TEST_F(Karaoke, ImprimirParaOCDEEsperaUmSegundo) {
    K& t = Abre(4);
    ClicaEm(a, *t.CDTocar);
    Toca(500);
    const uint32_t t0 = a.RelogioTeste.Tique();
    ClicaEm(a, *t.BotaoImprime);
    EXPECT_GE(a.RelogioTeste.Tique() - t0, 1000u + 15 * 33);
    EXPECT_EQ(t.Estado, K::Parado);
    ASSERT_EQ(a.Impressao.Chamadas.size(), 1u);
    EXPECT_EQ(std::filesystem::path(a.Impressao.Chamadas[0].Arquivo).filename(), "peB_im00.bmp");
    EXPECT_TRUE(std::filesystem::exists(a.Impressao.Chamadas[0].Arquivo));
    EXPECT_EQ(NomeFrame(*t.BotaoImprime), "Impr_0");
    EXPECT_TRUE(a.Palco().DicasAtivas());
    EXPECT_FALSE(t.Ocupada);
}

// The print button through the program's own printing into a PDF: the disc's score on one A4
// sheet, its staves as wide as the 20 mm margins allow.
TEST(KaraokeImpresso, APartituraDoDiscoNumaFolhaPdf) {
    AmbienteTelas a;
    PastaTemporaria pasta;
    const std::string pdf = pasta / "partitura.pdf";
    DialogosImpressaoQt impressao(a.Dialogos, nullptr);
    impressao.Dialogo = [&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
    a.Servicos.reset(new ServicosTitulo{a.Fila, a.RelogioTeste, a.Host, a.Dialogos, a.Som, a.Cursor,
                                        a.Drivers, a.Avisos, a.Sistema, a.Servicos->CriaRegistro,
                                        a.Prefs, impressao});
    a.Servicos->Karaoke = &a.Karaoke;
    a.Inicia();
    a.Posta(WM_KARAOKE, 4);
    auto* t = dynamic_cast<K*>(a.Tela.get());
    ASSERT_NE(t, nullptr);
    ClicaEm(a, *t->BotaoImprime);
    EXPECT_TRUE(a.Dialogos.Mensagens.empty());

    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString relato = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(relato.contains(QRegularExpression("Pages:\\s+1\\n"))) << relato.toStdString();
    EXPECT_TRUE(relato.contains("Tiraluz 1 - Partitura")) << relato.toStdString();
    // At 50 dpi the sheet is 413 x 585 and the margins 39.4 pixels; the staves run from 60 to
    // 1040 of the picture's 1100 columns.
    QProcess ppm;
    ppm.start("pdftoppm", {"-r", "50", "-png", "-singlefile", QString::fromStdString(pdf),
                           QString::fromStdString(pasta / "folha")});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    const QImage folha =
        QImage(QString::fromStdString(pasta / "folha.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_NEAR(folha.width(), 413, 1);
    ASSERT_NEAR(folha.height(), 585, 1);
    int x0 = folha.width(), x1 = -1, y1 = -1;
    for (int y = 0; y < folha.height(); ++y)
        for (int x = 0; x < folha.width(); ++x)
            if (qGray(folha.pixel(x, y)) < 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    const double margem = 20 * 50 / 25.4, largura = folha.width() - 2 * margem;
    EXPECT_NEAR(x0, margem + largura * 60 / 1100, 3);
    EXPECT_NEAR(x1, margem + largura * 1040 / 1100, 3);
    EXPECT_LT(y1, folha.height() - margem);
}

}  // namespace
}  // namespace tz::teste
