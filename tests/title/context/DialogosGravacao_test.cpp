/*
 * Checks how a recording gets its file name, the wait that keeps handling messages, and the open
 * and save forms. The name rules are plain functions tried on tables of cases. The form tests that
 * go through dialogos set AoMostrar, which receives the form as Abrir or Salvar shows it and there
 * picks, types and clicks as a user would; the path that comes back, or its absence after a
 * cancel, is then compared. The save form also takes volumes from the mixer and gives them back,
 * and asks before a recording is replaced.
 */
#include "title/context/DialogosGravacao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "forms/f_Mensagem.h"
#include "platform/null/HostNulo.h"
#include "platform/null/MixerNulo.h"
#include "platform/null/RelogioManual.h"
#include "platform/qt/FormModal.h"
#include "title/shell/DialogosGravacaoQt.h"
#include "util/Temporario.h"

namespace tz {
namespace {

// The folder and the name are joined with one separator, and ".wav" is added when the joined path
// has none in either case of letters: "minha voz" gets it, "canto.WAV" does not. Doubled
// separators on either side shrink to one.
TEST(NomesGravacao, NomeArquivo) {
    struct Caso {
        const char *pasta, *nome, *esperado;
    } casos[] = {
        {"/home/ana/gravacoes", "minha voz", "/home/ana/gravacoes/minha voz.wav"},
        {"/home/ana", "canto.WAV", "/home/ana/canto.WAV"},
        {"/home/ana", "a.wav.bak", "/home/ana/a.wav.bak"},
        // The root already ends in its separator.
        {"/", "voz", "/voz.wav"},
        {"/home//ana/", "//voz", "/home/ana/voz.wav"},
        // No name: nothing is added, and the caller finds the name part empty.
        {"/home/ana", "", "/home/ana/"},
        // ".wav" anywhere in the path counts, as it always did.
        {"/sons.wav", "voz", "/sons.wav/voz"},
    };
    for (const Caso& c : casos) EXPECT_EQ(NomeArquivo(c.pasta, c.nome), c.esperado) << c.nome;
    EXPECT_EQ(ParteNome("/home/ana/"), "");
    EXPECT_EQ(ParteNome("/home/ana/voz.wav"), "voz.wav");
}

// Both checks refuse the backslash, the asterisk, the question mark, double quotes, the
// apostrophe, angle brackets and the bar. They differ in "/" and ":", which a path may hold and a
// name may not; accented letters pass both.
TEST(NomesGravacao, CaracteresProibidos) {
    struct Caso {
        const char* texto;
        bool nome, caminho;
    } casos[] = {
        {"minha voz.wav", true, true},      {"a\\b.wav", false, false},
        {"/home/ana/voz.wav", false, true}, {"c:voz.wav", false, true},
        {"voz*.wav", false, false},         {"voz?.wav", false, false},
        {"\"voz\".wav", false, false},      {"<voz>.wav", false, false},
        {"voz|eco.wav", false, false},      {"d'água.wav", false, false},
        {"canção.wav", true, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(NomeValido(c.texto), c.nome) << c.texto;
        EXPECT_EQ(CaminhoValido(c.texto), c.caminho) << c.texto;
    }
}

// The clock starts at 500, so the wait must end past 1500, having handled messages more than 1000
// times on the way. A wait of 0 still handles them once, so even the shortest one lets pending
// messages through.
TEST(NomesGravacao, AguardaMensagensTrataAsMensagensAteOTempoPassar) {
    RelogioManual relogio(500);
    HostNulo host(640, 480);
    AguardaMensagens(relogio, host, 1000);
    EXPECT_GT(relogio.Tique() - 500u, 1000u);
    EXPECT_GT(host.Processamentos, 1000);
    const int antes = host.Processamentos;
    AguardaMensagens(relogio, host, 0);
    EXPECT_GE(host.Processamentos - antes, 1);
}

// A folder with two sounds whose endings differ in case, two files that are no sounds, and one
// subfolder. The files are empty, so the list can only go by their names.
struct FormsGravacao : ::testing::Test {
    FormsGravacao() {
        std::filesystem::create_directories(pasta.Caminho() / "sub");
        for (const char* n : {"b.wav", "A.WAV", "c.txt", "d.wav.bak"}) std::ofstream(pasta / n);
    }
    teste::PastaTemporaria pasta;
    MixerNulo mixer;
    DialogosGravacaoQt dialogos{mixer};
};

TEST_F(FormsGravacao, ListaSoOsSonsDaPastaEDaOCaminhoEscolhido) {
    std::vector<std::string> arquivos;
    dialogos.AoMostrar = [&](TDlgArquivoSom& f) {
        EXPECT_EQ(f.windowTitle(), "Abrir");
        EXPECT_EQ(f.size(), QSize(413, 200));
        EXPECT_EQ(f.bttnCancelar->geometry(), QRect(328, 51, 75, 25));
        EXPECT_EQ(f.lblCaminho->text().toStdString(), pasta.Caminho().string());
        for (int i = 0; i < f.lstbxNome->count(); ++i)
            arquivos.push_back(f.lstbxNome->item(i)->text().toStdString());
        EXPECT_EQ(f.cmbbxFiltro->currentText(), "Arquivos de som");
        // The list is in order of name, so row 1 is b.wav. d.wav.bak is left out because the
        // ending counts here, unlike in NomeArquivo, where ".wav" may stand anywhere.
        f.lstbxNome->setCurrentRow(1);
        f.bttnOk->click();
    };
    EXPECT_EQ(dialogos.Abrir(pasta.Caminho().string()), pasta / "b.wav");
    EXPECT_EQ(arquivos, (std::vector<std::string>{"A.WAV", "b.wav"}));
}

TEST_F(FormsGravacao, SalvarNaSubpastaComOsVolumesDoMixer) {
    mixer.DefineVolume(LinhaMixer::CD, 40);
    dialogos.AoMostrar = [&](TDlgArquivoSom& f) {
        // The sliders are not in the common base, so the form Salvar shows is taken as the
        // TDlgSalvar it is.
        auto& s = static_cast<TDlgSalvar&>(f);
        EXPECT_EQ(f.windowTitle(), "Salvar como");
        EXPECT_EQ(f.bttnCancelar->geometry().topLeft(), QPoint(328, 43));
        EXPECT_EQ(f.dtNome->text(), "*.wav");
        EXPECT_EQ(f.dtNome->selectedText(), "*.wav") << "typed over, not after";
        EXPECT_EQ(s.sldCD->value(), 40);
        s.sldCD->setValue(70);
        s.sldMic->setValue(20);
        // Into "sub" through the folder list.
        for (int i = 0; i < f.lstbxDiretorio->count(); ++i)
            if (f.lstbxDiretorio->item(i)->text().trimmed() == "sub")
                emit f.lstbxDiretorio->itemActivated(f.lstbxDiretorio->item(i));
        // Typed after the change of folder and joined with the folder the form is on then: "sub"
        // and "minha voz" give sub/minha voz.wav.
        f.dtNome->setText("minha voz");
        f.bttnOk->click();
    };
    EXPECT_EQ(dialogos.Salvar(pasta.Caminho().string()), pasta / "sub/minha voz.wav");
    EXPECT_EQ(mixer.Volume(LinhaMixer::CD), 70);
    EXPECT_EQ(mixer.Volume(LinhaMixer::Microfone), 20);

    dialogos.AoMostrar = [](TDlgArquivoSom& f) { f.bttnCancelar->click(); };
    EXPECT_EQ(dialogos.Salvar(pasta.Caminho().string()), std::nullopt);
    // A folder that is gone opens on the nearest one above it.
    dialogos.AoMostrar = [&](TDlgArquivoSom& f) {
        EXPECT_EQ(f.Pasta().toStdString(), pasta.Caminho().string());
        f.bttnCancelar->click();
    };
    dialogos.Abrir(pasta / "sumiu/fundo");
}

// At every scale the form is shown at: the "CD" and "Mic" labels end above their sliders and
// the thumbs, and a folder too long for its label shows its start and its own name with the
// middle left out, the whole path in its tooltip.
TEST_F(FormsGravacao, RotulosInteirosEmCadaEscala) {
    const auto longa = pasta / "uma pasta de nome bem comprido/outra pasta também comprida/Tiraluz";
    std::filesystem::create_directories(longa);
    for (const double fator : {2.0, 1.0}) {
        SCOPED_TRACE(fator);
        // Each scale on a form as built, as the program shows them.
        TDlgSalvar f(mixer);
        f.DefinePasta(QString::fromStdString(longa));
        AplicaEscala(f, fator);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        for (auto [rotulo, volume] : {std::pair{f.lblCD, f.sldCD}, std::pair{f.lblMic, f.sldMic}}) {
            volume->setValue(volume->maximum());
            QStyleOptionSlider o;
            o.initFrom(volume);
            o.orientation = Qt::Vertical;
            o.minimum = volume->minimum();
            o.maximum = volume->maximum();
            o.sliderPosition = o.sliderValue = volume->value();
            o.tickPosition = volume->tickPosition();
            o.subControls = QStyle::SC_SliderHandle;
            const QRect polegar =
                volume->style()
                    ->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, volume)
                    .translated(volume->pos());
            const QFontMetrics fm(rotulo->font());
            // The text is taken as centred in its label, so it ends half of both heights below the
            // label's top: a label 20 high with a font 14 high ends its text at 17.
            EXPECT_LE(rotulo->y() + (rotulo->height() + fm.height()) / 2, polegar.top())
                << rotulo->text().toStdString();
            EXPECT_LE(rotulo->geometry().bottom(), volume->geometry().top());
        }
        // The label's text() stays the whole path, as the first form test reads it; TextoMostrado
        // is what is left after shortening.
        const QString mostrado = f.lblCaminho->TextoMostrado();
        EXPECT_LE(f.lblCaminho->fontMetrics().horizontalAdvance(mostrado),
                  f.lblCaminho->contentsRect().width());
        EXPECT_TRUE(mostrado.contains(QChar(0x2026))) << mostrado.toStdString();
        EXPECT_TRUE(mostrado.startsWith("/")) << mostrado.toStdString();
        EXPECT_TRUE(mostrado.endsWith("/Tiraluz")) << mostrado.toStdString();
        EXPECT_EQ(f.lblCaminho->toolTip().toStdString(), longa);
        // A short one shows whole.
        f.DefinePasta("/");
        EXPECT_EQ(f.lblCaminho->TextoMostrado(), "/");
    }
}

// Answers the question the next "Ok" asks, once it is open; false when none was asked.
struct RespostaPergunta {
    std::optional<bool> sim;  // the answer to give
    std::string texto;        // what was asked
    bool perguntou = false;
    // Must be called before the click: the question runs its own event loop inside the click, and
    // the zero timer fires in that loop, where the test can still answer. The timer keeps a
    // pointer to this object, so the object has to outlive it.
    void Arma() {
        perguntou = false;
        QTimer::singleShot(0, [this] {
            // With no question open the active modal widget is something else or none, the cast
            // gives null, and perguntou stays false.
            auto* m = qobject_cast<Tfrm_Mensagem*>(QApplication::activeModalWidget());
            if (m == nullptr) return;
            perguntou = true;
            texto = m->Texto().toStdString();
            EXPECT_EQ(m->windowTitle(), " Salvar como");
            ASSERT_NE(m->btn_Nao, nullptr);
            EXPECT_EQ(m->btn_Ok->text(), "Sim");
            EXPECT_EQ(m->btn_Nao->text(), "Não");
            (*sim ? m->btn_Ok : m->btn_Nao)->click();
        });
    }
};

// A recording that is there is replaced only after "Sim"; "Não" leaves the form open on its
// name. A new name, the other form and a folder of that name ask nothing.
TEST_F(FormsGravacao, SalvarSobreUmaGravacaoPergunta) {
    // A folder in the place of the file: "pasta" becomes pasta.wav, which exists but is no
    // recording to replace.
    std::filesystem::create_directories(pasta / "pasta.wav");
    RespostaPergunta resposta;
    struct Caso {
        const char* nome;
        std::optional<bool> sim;  // none: no question
        bool aceito;
    } casos[] = {{"b", false, false},
                 {"b.wav", true, true},
                 {"nova", std::nullopt, true},
                 {"pasta", std::nullopt, true},
                 {"A.WAV", true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool aberto = false;
        dialogos.AoMostrar = [&](TDlgArquivoSom& f) {
            // Cleared first, so that Accepted can only come from this click.
            f.setResult(QDialog::Rejected);
            f.dtNome->setText(c.nome);
            // Where no question is expected an answer is set all the same, since the timer reads
            // *sim if one does open.
            resposta.sim = c.sim.value_or(true);
            resposta.Arma();
            f.bttnOk->click();
            // When no question was asked the timer is still waiting; this lets it run now and not
            // in the middle of the next case.
            QApplication::processEvents();
            aberto = f.result() != QDialog::Accepted;
        };
        const auto r = dialogos.Salvar(pasta.Caminho().string());
        EXPECT_EQ(resposta.perguntou, c.sim.has_value());
        EXPECT_EQ(aberto, !c.aceito);
        EXPECT_EQ(r.has_value(), c.aceito);
        // The question names the completed file: typing "b" asks about "b.wav".
        if (c.sim) {
            EXPECT_EQ(resposta.texto,
                      TDlgSalvar::TextoSubstituir(ParteNome(NomeArquivo("", c.nome))));
        }
    }
    // A double click on an earlier recording asks too.
    dialogos.AoMostrar = [&](TDlgArquivoSom& f) {
        resposta.sim = false;
        resposta.Arma();
        f.lstbxNome->setCurrentRow(1);
        // The double click acts as choosing the name and pressing "Ok"; after "Não" the field
        // keeps b.wav and no path comes back.
        emit f.lstbxNome->itemDoubleClicked(f.lstbxNome->item(1));
        EXPECT_EQ(f.dtNome->text(), "b.wav");
    };
    EXPECT_EQ(dialogos.Salvar(pasta.Caminho().string()), std::nullopt);
    EXPECT_TRUE(resposta.perguntou);
    // Picking one to hear asks nothing.
    dialogos.AoMostrar = [&](TDlgArquivoSom& f) {
        // Arms again to clear perguntou, which the double click above left true.
        resposta.Arma();
        f.dtNome->setText("b.wav");
        f.bttnOk->click();
    };
    EXPECT_EQ(dialogos.Abrir(pasta.Caminho().string()), pasta / "b.wav");
    EXPECT_FALSE(resposta.perguntou);
}

}  // namespace
}  // namespace tz
