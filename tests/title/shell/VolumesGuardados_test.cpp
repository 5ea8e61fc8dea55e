#include "title/shell/VolumesGuardados.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "AmbienteTitulo.h"
#include "platform/null/DialogosNulos.h"
#include "platform/null/MixerNulo.h"
#include "platform/null/RegistroNulo.h"
#include "platform/qt/RegistroQt.h"
#include "title/context/Info.h"
#include "title/shell/FormPreferencias.h"
#include "title/shell/JanelaVolumeQt.h"
#include "title/shell/f_Mixer.h"

namespace tz::teste {
namespace {

struct Volumes : ::testing::Test {
    MixerNulo mixer;
    ArmazemRegistro armazem;
    DialogosNulos dialogos;
    ArmazemRegistro::Valores& Chave() {
        return armazem.Chave(ChaveRaiz::HKEY_CURRENT_USER, registro::ChaveTiraluz);
    }
    JanelaVolumeQt::CriaRegistro Fabrica() {
        return [this] { return std::make_unique<RegistroNulo>(armazem); };
    }
};

// The four levels and three mute boxes come back at the next start, before the window reads
// them (so the master "at start" is the kept one); the balance is not kept.
TEST_F(Volumes, GuardadosAoFecharERestauradosAntesDaJanela) {
    {
        JanelaVolumeQt j(mixer, nullptr, Fabrica(), &dialogos);
        mixer.DefineVolume(LinhaMixer::AltoFalantes, 30);
        mixer.DefineVolume(LinhaMixer::CD, 45);
        mixer.DefineVolume(LinhaMixer::Wave, 60);
        mixer.DefineVolume(LinhaMixer::Microfone, 15);
        mixer.DefineMudo(LinhaMixer::Wave, true);
        j.BalancoMinimo();  // a karaoke under way
        EXPECT_TRUE(Chave().empty()) << "nothing is written before the window closes";
        QTimer::singleShot(0, &j.Form(), [&] { j.Form().btnFechar->click(); });
        j.MostraModal();
    }
    EXPECT_EQ(Chave().size(), 7u);
    EXPECT_FALSE(Chave().count("Balanço"));
    EXPECT_TRUE(dialogos.Mensagens.empty());

    MixerNulo outro;
    JanelaVolumeQt j(outro, nullptr, Fabrica(), &dialogos);
    EXPECT_EQ(j.Form().MasterInicio(), 30);
    EXPECT_EQ(j.Form().mbs_ControleVolume->value(), 30);
    EXPECT_EQ(outro.Volume(LinhaMixer::CD), 45);
    EXPECT_EQ(outro.Volume(LinhaMixer::Wave), 60);
    EXPECT_EQ(outro.Volume(LinhaMixer::Microfone), 15);
    EXPECT_TRUE(outro.Mudo(LinhaMixer::Wave));
    EXPECT_TRUE(j.Form().cb_SemAudioWave->isChecked());
    EXPECT_FALSE(outro.Mudo(LinhaMixer::CD));
    EXPECT_EQ(outro.Balanco(), 32) << "left at the maximum for the main window to centre";
}

TEST_F(Volumes, ValoresEstranhosEArmazemQueFalha) {
    // Words leave their line alone, numbers out of scale go to its end.
    Chave()[registro::ValorVolumeGeral] = std::string("alto");
    Chave()[registro::ValorVolumeCD] = int32_t{-7};
    Chave()[registro::ValorVolumeWave] = int32_t{5000};
    Chave()[registro::ValorMudoCD] = int32_t{2};
    const int mestre = mixer.Volume(LinhaMixer::AltoFalantes);
    RegistroNulo r(armazem);
    volumes::Restaura(mixer, r);
    EXPECT_EQ(mixer.Volume(LinhaMixer::AltoFalantes), mestre);
    EXPECT_EQ(mixer.Volume(LinhaMixer::CD), 0);
    EXPECT_EQ(mixer.Volume(LinhaMixer::Wave), MixerNulo::VolumeMaximo);
    EXPECT_TRUE(mixer.Mudo(LinhaMixer::CD));

    // A store that cannot be read: the mixer starts as it is and the window still opens.
    armazem.FalhaAcesso = true;
    MixerNulo limpo;
    JanelaVolumeQt j(limpo, nullptr, Fabrica(), &dialogos);
    EXPECT_EQ(limpo.Volume(LinhaMixer::CD), MixerNulo().Volume(LinhaMixer::CD));

    // One that cannot be written says so, naming the disk when it is full, and nothing ends.
    armazem.FalhaAcesso = false;
    armazem.DiscoCheio = true;
    QTimer::singleShot(0, &j.Form(), [&] { j.Form().btnFechar->click(); });
    j.MostraModal();
    ASSERT_EQ(dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(dialogos.Mensagens[0].Texto.substr(0, std::string(volumes::TextoNaoGuardados).size()),
              volumes::TextoNaoGuardados);
    EXPECT_NE(dialogos.Mensagens[0].Texto.find(registro::TextoDiscoCheio), std::string::npos);
    EXPECT_EQ(dialogos.Mensagens[0].Botao, "Ok");
}

// The parents' limit holds for the keys and the slider, lowers a master above it, and the
// keys' level stops where the limit is.
TEST_F(Volumes, LimiteDosPaisNoMestre) {
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 80);
    Tfrm_Mixer f(mixer);
    EXPECT_EQ(f.DefineVolumeMaximo(6, 10), 6);
    EXPECT_EQ(mixer.Volume(LinhaMixer::AltoFalantes), 60);
    EXPECT_EQ(f.mbs_ControleVolume->value(), 60);
    EXPECT_EQ(f.AumentaVolume(10), 6);
    EXPECT_EQ(mixer.Volume(LinhaMixer::AltoFalantes), 60);
    EXPECT_EQ(f.DiminuiVolume(10), 5);
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 55);  // level 6 by the even rule, below the limit
    EXPECT_EQ(f.AumentaVolume(10), 6);
    EXPECT_EQ(mixer.Volume(LinhaMixer::AltoFalantes), 60);
    f.mbs_ControleVolume->setValue(90);  // the user drags the slider up
    EXPECT_EQ(mixer.Volume(LinhaMixer::AltoFalantes), 60);
    EXPECT_EQ(f.mbs_ControleVolume->value(), 60);
    EXPECT_EQ(f.mbs_ControleVolume->maximum(), 100) << "the scale stays whole";
    EXPECT_EQ(f.DefineVolumeMaximo(10, 10), 6) << "lifting the limit moves nothing";
    EXPECT_EQ(f.AumentaVolume(10), 7);
}

// The limit is a setting on the "Áudio" page below its text, written only when changed, read
// at start and passed on when the preferences change it.
TEST(VolumeMaximo, NaPaginaDeAudioGravadoELido) {
    AmbienteTitulo a;
    a.Configura(0, false, a.Programas);
    {
        Preferencias p(a.Servicos);
        TfPreferencias f(p);
        EXPECT_EQ(f.tbVolumeMaximo->parentWidget(), f.tsAudio);
        EXPECT_EQ(f.tbVolumeMaximo->value(), 10);
        EXPECT_EQ(f.lbVolumeMaximo->text(), "Volume máximo:");
        QTimer::singleShot(0, &f, [&] {
            f.pcPreferencias->setCurrentWidget(f.tsAudio);
            const QRect pagina = f.tsAudio->rect();
            EXPECT_TRUE(pagina.contains(f.tbVolumeMaximo->geometry())) << "inside its page";
            for (const QLabel* l : f.tsAudio->findChildren<QLabel*>()) {
                if (l == f.lbVolumeMaximo) continue;
                EXPECT_LE(l->geometry().bottom(), f.tbVolumeMaximo->geometry().top());
            }
            f.tbVolumeMaximo->setValue(4);
            QTest::mouseClick(f.bOk, Qt::LeftButton);
        });
        EXPECT_TRUE(f.Executa());
    }
    EXPECT_EQ(a.Escritas, std::vector<std::string>{"Volume máximo=4"});

    TInfo info(a.Programa, a.Servicos, 1, 640, 480);
    EXPECT_EQ(info.VolumeMaximo, 4);
    int avisos = 0;
    info.AoMudarVolumeMaximo = [&] { ++avisos; };
    a.Preferencias.Passos = {{}};
    info.MostraPreferencias();
    EXPECT_EQ(avisos, 0) << "unchanged";
    PassoPreferencias passo;
    passo.VolumeMaximo = 9;
    a.Preferencias.Passos = {passo};
    info.MostraPreferencias();
    EXPECT_EQ(info.VolumeMaximo, 9);
    EXPECT_EQ(avisos, 1);

    // Written by hand out of the scale: its nearest end.
    for (auto [valor, esperado] : {std::pair{0, 1}, std::pair{99, 10}}) {
        RegistroQt r;
        r.AbreChave(registro::ChaveTiraluz, true);
        r.EscreveInteiro(registro::ValorVolumeMaximo, valor);
        EXPECT_EQ(TInfo(a.Programa, a.Servicos, 1, 640, 480).VolumeMaximo, esperado) << valor;
    }
}

}  // namespace
}  // namespace tz::teste
