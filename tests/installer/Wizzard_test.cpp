// The wizard against the real settings store in a folder of the test's own.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <cmath>
#include <filesystem>

#include "installer/FormsInstalador.h"
#include "tests/installer/AmbienteInstalador.h"
#include "util/Wave.h"

namespace tz {
namespace {

namespace fs = std::filesystem;
using teste::AmbienteInstalador;

// A short track 7 on the test's disc: a tone on both channels.
void GravaFaixa7(const std::string& disco) {
    fs::create_directories(disco + "cdaudio");
    std::vector<int16_t> a;
    for (int i = 0; i < 44100; ++i) {
        const auto v = int16_t(8000 * std::sin(i * 0.05));
        a.push_back(v);
        a.push_back(v);
    }
    teste::Grava(disco + "cdaudio/track07.wav", teste::WaveEstereo16(a));
}

// Every test gets a new environment and new forms. The base AmbienteInstalador is built before the
// members and destroyed after them, so Servicos is there for as long as the forms use it.
class Wizzard : public ::testing::Test, public AmbienteInstalador {
  protected:
    FormsInstalador forms{Servicos, nullptr};
    TFWizzard& w = forms.Wizzard;

    // Null when the key does not open, so a test asserts on the pointer before it reads values
    // through it.
    std::unique_ptr<RegistroQt> Chave() {
        auto r = std::make_unique<RegistroQt>();
        return r->AbreChave(registro::ChaveTiraluz, false) ? std::move(r) : nullptr;
    }
    // Presses "Instalar" with both records emptied first, so that Escritas and Mensagens hold what
    // this one installation did and not, say, the message of a channel check made just before.
    void Instala() {
        Escritas.clear();
        Dialogos.Mensagens.clear();
        w.BInstalarClick();
    }
};

// The cases share one store and run in order: each starts from what the one before it left. A
// value is expected among the writes when it is not stored yet or differs from the stored one. The
// inverted-channels value goes false, false, false, true, false, true, false, so it is written in
// the first case and at each change in the last four.
TEST_F(Wizzard, RegrasDeEscrita) {
    const std::string padrao = tmp / "dados/Quorvane/Tiraluz 1";
    // Nested folders that do not exist yet; the installation has to make the whole path.
    const std::string outra = tmp / "a/b/gravacoes";
    // Without a playable track 7 the check gives a message in place of the form, and there would
    // be no button to click.
    GravaFaixa7(Disco());
    struct Caso {
        const char* nome;
        std::function<void()> muda;  // between FormShow and "Instalar"
        std::vector<std::string> escritas;
        int video;
        bool canais;
        std::string pasta;
    };
    // Arranges the click for when the channel form shows; it has to come before w.Button1Click(),
    // which opens that form.
    const auto clica = [](QPushButton* b) {
        AmbienteInstalador::Responde<TFVerificarCanais>([b](TFVerificarCanais&) { b->click(); });
    };
    const Caso casos[] = {
        {"primeira instalação: os três valores",
         [] {},
         {registro::ValorFormatoVideo, registro::ValorInverterCanais, registro::ValorDiretorio},
         0,
         false,
         padrao},
        {"reinstalação sem mudanças: nenhum", [] {}, {}, 0, false, padrao},
        {"outra pasta: só ela",
         [&] { w.ebDiretorio->setText(QString::fromStdString(outra)); },
         {registro::ValorDiretorio},
         0,
         false,
         outra},
        {"os canais trocados (6)",
         [&] {
             clica(forms.VerificarCanais.Button1);
             w.Button1Click();
         },
         {registro::ValorInverterCanais},
         0,
         true,
         outra},
        {"os canais certos (7) desmarcam",
         [&] {
             clica(forms.VerificarCanais.Button2);
             w.Button1Click();
         },
         {registro::ValorInverterCanais},
         0,
         false,
         outra},
        {"de novo trocados",
         [&] { w.cbAudio->setChecked(true); },
         {registro::ValorInverterCanais},
         0,
         true,
         outra},
        {"o teste fechado (2) desmarca",
         [&] {
             // The case before stored true, so clearing the box here is a change and must be
             // written; straight after the (7) case it would not be.
             AmbienteInstalador::Responde<TFVerificarCanais>(
                 [](TFVerificarCanais& f) { f.close(); });
             w.Button1Click();
         },
         {registro::ValorInverterCanais},
         0,
         false,
         outra},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Loads the stored values again, which is why the fourth case expects the folder typed in
        // the third.
        w.FormShow();
        ASSERT_FALSE(Servicos.Terminado);
        c.muda();
        // Entries deleted by hand are made again by every installation.
        std::error_code e;
        // The second case writes no value and must still make the group again. The error code
        // keeps a failed removal from throwing.
        fs::remove_all(Grupo(), e);
        Instala();
        EXPECT_EQ(Escritas, c.escritas);
        EXPECT_EQ(w.result(), 1);
        ASSERT_FALSE(Dialogos.Mensagens.empty());
        EXPECT_EQ(Dialogos.Mensagens.back().Texto, TFWizzard::TextoConcluida);
        auto r = Chave();
        ASSERT_TRUE(r);
        // The three values are read back, also those not written this time, which must still hold
        // what an earlier case stored.
        EXPECT_EQ(r->LeInteiro(registro::ValorFormatoVideo), c.video);
        EXPECT_EQ(r->LeBooleano(registro::ValorInverterCanais), c.canais);
        EXPECT_EQ(r->LeTexto(registro::ValorDiretorio), c.pasta);
        EXPECT_TRUE(fs::is_directory(c.pasta));
        for (const ItemMenu& i : ItensMenu) EXPECT_TRUE(fs::exists(Grupo() + "/" + i.Arquivo));
        EXPECT_EQ(Servicos.Mixer.Balanco(), TFVerificarCanais::BalancoCentro);
    }
}

TEST_F(Wizzard, SemAFaixaOTesteDizQueNaoPodeTocarEDesmarca) {
    w.FormShow();
    w.cbAudio->setChecked(true);
    // Two causes, one message: first sound without the track, then the track without sound.
    for (bool comSom : {true, false}) {
        if (!comSom) GravaFaixa7(Disco());
        ComSom = comSom;
        Dialogos.Mensagens.clear();
        w.Button1Click();
        EXPECT_FALSE(w.cbAudio->isChecked());
        ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
        EXPECT_EQ(Dialogos.Mensagens[0], (DialogosNulos::ChamadaMensagem{
                                             TFVerificarCanais::TextoSemFaixa, "Ok", "Aviso"}));
        EXPECT_EQ(Servicos.Mixer.Balanco(), TFVerificarCanais::BalancoCentro);
    }
}

TEST_F(Wizzard, PaginasEBotoes) {
    w.FormShow();
    struct Estado {
        const char* titulo;
        bool voltar, avancar, instalar;
    };
    const Estado estados[] = {{"Página 1 de 4", false, true, false},
                              {"Página 2 de 4", true, true, false},
                              {"Página 3 de 4", true, true, false},
                              {"Página 4 de 4", true, false, true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.NoteBook->currentIndex(), i);
        EXPECT_EQ(w.windowTitle(), estados[i].titulo);
        EXPECT_TRUE(w.BCancelar->isEnabled());
        EXPECT_EQ(w.BVoltar->isEnabled(), estados[i].voltar);
        EXPECT_EQ(w.BAvancar->isEnabled(), estados[i].avancar);
        EXPECT_EQ(w.BInstalar->isEnabled(), estados[i].instalar);
        w.BAvancarClick();
    }
    // The loop's last pass called BAvancarClick() on the fourth page. Calling the handler goes
    // past the disabled button, so the handler itself has to stay at index 3.
    EXPECT_EQ(w.NoteBook->currentIndex(), 3);
    // A new showing starts again on the first page.
    w.FormShow();
    EXPECT_EQ(w.windowTitle(), "Página 1 de 4");
}

TEST_F(Wizzard, OValorGuardadoAparece) {
    {
        RegistroQt r;
        ASSERT_TRUE(r.AbreChave(registro::ChaveTiraluz, true));
        r.EscreveInteiro(registro::ValorFormatoVideo, 1);
        r.EscreveBooleano(registro::ValorInverterCanais, true);
        r.EscreveTexto(registro::ValorDiretorio, "/em/lugar/nenhum");
    }
    w.FormShow();
    EXPECT_EQ(w.ItemVideo(), 1);
    EXPECT_TRUE(w.cbAudio->isChecked());
    EXPECT_EQ(w.ebDiretorio->text(), "/em/lugar/nenhum");
    EXPECT_EQ(w.FaltaVideo, 0);
    EXPECT_EQ(w.FaltaDiretorio, 0);
    // No playable MPEG film on this disc: the choice is disabled, at the stored item.
    EXPECT_FALSE(w.rgVideo->isEnabled());
}

TEST_F(Wizzard, PastaEscolhidaGanhaKaraoke) {
    // One slash between the parts whether or not the folder ends in one; the root gives
    // "/karaoke", not "//karaoke".
    EXPECT_EQ(TFProcurarDiretorio::Karaoke("/mnt/Gravacoes"), "/mnt/Gravacoes/karaoke");
    EXPECT_EQ(TFProcurarDiretorio::Karaoke("/mnt/Gravacoes/"), "/mnt/Gravacoes/karaoke");
    EXPECT_EQ(TFProcurarDiretorio::Karaoke("/"), "/karaoke");
    const std::string pasta = tmp / "Gravacoes";
    fs::create_directories(pasta);
    w.FormShow();
    AmbienteInstalador::Responde<TFProcurarDiretorio>(
        [](TFProcurarDiretorio& f) { f.bOk->click(); });
    // The dialog starts at the folder in the field, so an immediate Ok chooses that folder.
    w.ebDiretorio->setText(QString::fromStdString(pasta));
    w.bProcurarClick();
    EXPECT_EQ(w.ebDiretorio->text().toStdString(), pasta + "/karaoke");
    // Cancel leaves the text alone.
    AmbienteInstalador::Responde<TFProcurarDiretorio>(
        [](TFProcurarDiretorio& f) { f.bCancelar->click(); });
    // The field already ends in "/karaoke", and a cancelled dialog must not add it a second time.
    w.bProcurarClick();
    EXPECT_EQ(w.ebDiretorio->text().toStdString(), pasta + "/karaoke");
}

// A folder still to be made: the browser opens on the nearest one above it that is there, so
// that "Ok" keeps the user's place.
TEST_F(Wizzard, ProcurarAbreNaPastaMaisProximaQueExiste) {
    const std::string existe = tmp / "dados";
    w.FormShow();
    w.ebDiretorio->setText(QString::fromStdString(existe + "/Quorvane/Tiraluz 1"));
    QString aberta;
    AmbienteInstalador::Responde<TFProcurarDiretorio>([&](TFProcurarDiretorio& f) {
        aberta = f.Pasta();
        f.bOk->click();
    });
    w.bProcurarClick();
    EXPECT_EQ(aberta.toStdString(), existe);
    EXPECT_EQ(w.ebDiretorio->text().toStdString(), existe + "/karaoke");
}

// A recordings' folder that cannot be made (a file in its way) or has no name: the message,
// nothing recorded, no menu group, and the wizard stays open for another folder.
TEST_F(Wizzard, PastaQueNaoPodeSerCriadaNaoConclui) {
    teste::Grava(tmp / "arquivo", {'x'});
    for (const std::string& pasta : {std::string(tmp / "arquivo/gravacoes"), std::string()}) {
        SCOPED_TRACE(pasta);
        w.FormShow();
        w.ebDiretorio->setText(QString::fromStdString(pasta));
        w.setResult(2);
        Instala();
        EXPECT_TRUE(Escritas.empty());
        ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
        EXPECT_EQ(Dialogos.Mensagens[0],
                  (DialogosNulos::ChamadaMensagem{TFWizzard::TextoErroPasta(pasta), "Ok", "Erro"}));
        EXPECT_FALSE(Chave());
        EXPECT_FALSE(fs::exists(Grupo()));
        EXPECT_NE(w.result(), 1);
        EXPECT_FALSE(forms.Aguarde.isVisible());
        EXPECT_FALSE(Servicos.Terminado);
    }
    // Another folder then installs.
    w.ebDiretorio->setText(QString::fromStdString(tmp / "gravacoes"));
    Instala();
    EXPECT_EQ(Dialogos.Mensagens.back().Texto, TFWizzard::TextoConcluida);
    EXPECT_EQ(w.result(), 1);
}

// A store that cannot be read: the registry's message, and the program ends.
TEST_F(Wizzard, RegistroDanificadoEncerra) {
    // A folder stands where the settings file belongs, so the store exists but cannot be read as a
    // file.
    fs::create_directories(tmp / "config/Quorvane/Tiraluz 1.conf");
    // Showing the wizard and installing must each report the damaged store, so Terminado, set by
    // the first pass, is put back before the second.
    for (int passo = 0; passo < 2; ++passo) {
        SCOPED_TRACE(passo);
        Servicos.Terminado = false;
        Dialogos.Mensagens.clear();
        if (passo == 0)
            w.FormShow();
        else
            Instala();
        EXPECT_TRUE(Servicos.Terminado);
        ASSERT_FALSE(Dialogos.Mensagens.empty());
        EXPECT_EQ(Dialogos.Mensagens.back(), (DialogosNulos::ChamadaMensagem{
                                                 instalador::TextoErroRegistro, "Fechar", "Erro"}));
        EXPECT_FALSE(fs::exists(Grupo()));
    }
}

// A key that cannot be made (a file where its folder should be): the message, nothing
// written, no menu group, the wizard stays open; the program goes on.
TEST_F(Wizzard, ChaveQueNaoPodeSerCriadaParaAInstalacao) {
    teste::Grava(tmp / "config/Quorvane", {'x'});
    w.FormShow();
    // A store that is merely absent is no error when the wizard opens; the failure comes when the
    // installation has to create the key.
    ASSERT_FALSE(Servicos.Terminado);
    Instala();
    EXPECT_FALSE(Servicos.Terminado);
    EXPECT_TRUE(Escritas.empty());
    ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(Dialogos.Mensagens[0],
              (DialogosNulos::ChamadaMensagem{instalador::TextoErroRegistro, "Fechar", "Erro"}));
    EXPECT_FALSE(fs::exists(Grupo()));
    EXPECT_NE(w.result(), 1);
    EXPECT_FALSE(forms.Aguarde.isVisible());
}

TEST_F(Wizzard, PastaDeAplicativosSomenteLeitura) {
    if (::geteuid() == 0) {
        // root writes into any folder; a file where the folder should be refuses it the same.
        fs::create_directories(Aplicacoes());
        teste::Grava(Grupo(), {'x'});
    } else {
        fs::create_directories(Aplicacoes());
        fs::permissions(Aplicacoes(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    w.FormShow();
    Instala();
    // Gives write permission back so that the temporary folder can be removed.
    fs::permissions(Aplicacoes(), fs::perms::owner_all);
    ASSERT_FALSE(Dialogos.Mensagens.empty());
    EXPECT_EQ(Dialogos.Mensagens.back(),
              (DialogosNulos::ChamadaMensagem{TFWizzard::TextoErroGrupo, "Ok", "Erro"}));
    // The settings are written already; the wizard stays open.
    EXPECT_EQ(Escritas.size(), 3u);
    EXPECT_NE(w.result(), 1);
}

// The group is there but one entry cannot be written: its message, the others are made.
TEST_F(Wizzard, UmItemQueNaoPodeSerEscrito) {
    // A folder with something in it under the entry's file name: it can be neither opened for
    // writing as a file nor removed as an empty folder.
    fs::create_directories(Grupo() + "/Trolerô.desktop/dentro");
    w.FormShow();
    std::vector<bool> aguardando;
    // Notes, at each message, whether the waiting window is up at that moment; it must be set
    // before the installation runs.
    Dialogos.AoMostrar = [&](const DialogosNulos::ChamadaMensagem&) {
        aguardando.push_back(forms.Aguarde.isVisible());
    };
    Instala();
    // "Instalando..." stands while the work goes on, and is gone before the last word.
    EXPECT_EQ(aguardando, (std::vector<bool>{true, false}));
    ASSERT_EQ(Dialogos.Mensagens.size(), 2u);
    EXPECT_EQ(Dialogos.Mensagens[0],
              (DialogosNulos::ChamadaMensagem{"Não foi possível criar o item \"Trolerô\"", "Ok",
                                              "Erro"}));
    EXPECT_EQ(Dialogos.Mensagens[1].Texto, TFWizzard::TextoConcluida);
    EXPECT_TRUE(fs::exists(Grupo() + "/Leia-me.desktop"));
    // One failed entry does not undo the installation: the wizard still closes with 1.
    EXPECT_EQ(w.result(), 1);
}

// Where the title finds its disc: recorded when it would not find it beside itself; another
// folder must hold a disc. Installed by the package, no menu group is made.
TEST_F(Wizzard, ODiscoEscolhidoEOPacote) {
    const std::string outro = tmp / "outro";
    for (const char* n :
         {"GE/GEE_bg00.bmp", "GE/GEF_bg00.bmp", "GE/GEG_bg00.bmp", "ge/plim2216.WAV"}) {
        fs::create_directories(fs::path(outro + "/" + n).parent_path());
        teste::Grava(outro + "/" + n, {1});
    }
    Servicos.PorPacote = true;
    w.FormShow();
    w.rbDiscoOutro->setChecked(true);
    w.ebDisco->setText(QString::fromStdString(tmp / "nada"));
    Instala();
    ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(Dialogos.Mensagens[0].Texto, TFWizzard::TextoNaoEDisco);
    EXPECT_TRUE(Escritas.empty());
    EXPECT_EQ(Chave(), nullptr);

    w.ebDisco->setText(QString::fromStdString(outro));
    Instala();
    EXPECT_EQ(w.result(), 1);
    EXPECT_EQ(Escritas, (std::vector<std::string>{"Formato de vídeo", "Inverter canais de áudio",
                                                  "Disco", "Diretório"}));
    EXPECT_EQ(Chave()->LeTexto("Disco"), outro);
    EXPECT_FALSE(fs::exists(Grupo()));
    // Shown again, the other folder is the one chosen; back to this disc, it is recorded.
    w.FormShow();
    EXPECT_TRUE(w.rbDiscoOutro->isChecked());
    EXPECT_EQ(w.ebDisco->text().toStdString(), outro);
    w.rbDiscoEste->setChecked(true);
    Instala();
    EXPECT_EQ(Escritas, (std::vector<std::string>{"Disco"}));
    EXPECT_EQ(Chave()->LeTexto("Disco"), Disco());
}

}  // namespace
}  // namespace tz
