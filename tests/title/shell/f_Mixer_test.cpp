/*
 * Runs the volume window against a MixerNulo, reading results from both the window's controls and
 * the mixer. Building the window reads the master volume and moves the balance to its maximum;
 * destroying it puts back the master and balance found at the start. In between, the window's
 * controls write straight to the mixer, while changes made directly in the mixer reach the
 * controls through Atualiza. Tests therefore set the mixer's starting values before creating the
 * window.
 */
#include "title/shell/f_Mixer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "platform/null/MixerNulo.h"
#include "title/shell/MedidorNivel.h"

namespace tz {
namespace {

// GoogleTest builds a new fixture for each test, so no volume leaks into the next one. The mixer
// also outlives the windows declared in the test bodies, which write to it when destroyed.
struct JanelaVolume : ::testing::Test {
    MixerNulo mixer;
};

TEST_F(JanelaVolume, LeOsExtremosDoMixerEDeixaOBalancoNoMaximo) {
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 37);
    mixer.DefineBalanco(10);
    Tfrm_Mixer f(mixer);
    EXPECT_EQ(f.MasterInicio(), 37);
    EXPECT_EQ(f.MasterMaximo(), MixerNulo::VolumeMaximo);
    EXPECT_EQ(mixer.Volume(LinhaMixer::AltoFalantes), 37);
    EXPECT_EQ(f.BalancoMinimoPosicao(), 0);
    EXPECT_EQ(f.BalancoMaximoPosicao(), 32);
    EXPECT_EQ(f.BalancoCentroPosicao(), 16);
    // The 10 set above is gone: building the window alone moved the balance to 32, yet left the
    // volume at 37.
    EXPECT_EQ(mixer.Balanco(), 32);
}

TEST_F(JanelaVolume, DegrausDoVolume) {
    struct Caso {
        int posicao;
        bool aumenta;
        int nivel, depois;
    };
    // With 10 levels, the position is divided by 10, rounded with halves to even, moved one level
    // and multiplied back. Thus 96 gives 9.6, level 10, then 9, and is written as 90. When no
    // level is left in that direction nothing is written, so 4 and 95 keep their odd positions.
    const std::vector<Caso> casos{
        {37, true, 5, 50},                         // taken as level 4, then raised
        {37, false, 3, 30}, {100, true, 10, 100},  // at the top nothing changes
        {0, false, 0, 0},   {4, false, 0, 4},      // above 0 but level 0: stays
        {95, true, 10, 95},  // 9.5 is taken as the even 10: already the top level
        {25, false, 1, 10},  // 2.5 goes to the even 2
        {35, true, 5, 50},   // 3.5 goes to the even 4
        {96, false, 9, 90},
    };
    for (const auto& c : casos) {
        mixer.DefineVolume(LinhaMixer::AltoFalantes, c.posicao);
        Tfrm_Mixer f(mixer);
        const int nivel = c.aumenta ? f.AumentaVolume(10) : f.DiminuiVolume(10);
        EXPECT_EQ(nivel, c.nivel) << c.posicao;
        EXPECT_EQ(mixer.Volume(LinhaMixer::AltoFalantes), c.depois) << c.posicao;
        EXPECT_EQ(f.mbs_ControleVolume->value(), c.depois) << "the slider follows";
    }
}

TEST_F(JanelaVolume, NivelArredondaMetadesParaOPar) {
    struct Caso {
        int posicao, nivel;
    };
    Tfrm_Mixer f(mixer);
    for (const Caso& c : {Caso{0, 0}, Caso{4, 0}, Caso{5, 0}, Caso{15, 2}, Caso{25, 2}, Caso{26, 3},
                          Caso{100, 10}}) {
        // The level follows the mixer at the time of the call, so one window serves all the cases
        // without Atualiza.
        mixer.DefineVolume(LinhaMixer::AltoFalantes, c.posicao);
        EXPECT_EQ(f.NivelVolume(10), c.nivel) << c.posicao;
    }
    // The halves here are -2.5 and 3.5, which go to the even neighbours -2 and 4, so the rule also
    // holds below zero.
    EXPECT_EQ(Tfrm_Mixer::ArredondaPar(-5, 2), -2);
    EXPECT_EQ(Tfrm_Mixer::ArredondaPar(7, 2), 4);
}

TEST_F(JanelaVolume, AoSerDestruidaDevolveMestreEBalanco) {
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 60);
    mixer.DefineBalanco(20);
    {
        Tfrm_Mixer f(mixer);
        f.BalancoCentro();
        EXPECT_EQ(mixer.Balanco(), 16);
        f.BalancoMinimo();
        EXPECT_EQ(mixer.Balanco(), 0);
        EXPECT_EQ(f.MMMixerBlockSlider1->value(), 0);
        f.BalancoMaximo();
        EXPECT_EQ(mixer.Balanco(), 32);
        // From 60 (level 6) four steps reach 100 and the fifth changes nothing, so the master is
        // well away from 60 when the window is destroyed.
        for (int i = 0; i < 5; ++i) f.AumentaVolume(10);
        mixer.DefineVolume(LinhaMixer::CD, 30);  // the other lines are not restored
    }
    EXPECT_EQ(mixer.Volume(LinhaMixer::AltoFalantes), 60);
    // The balance returns to the 20 found before construction, not to the 32 that construction
    // set. The inner block ends first so that the destructor has already run.
    EXPECT_EQ(mixer.Balanco(), 20);
    EXPECT_EQ(mixer.Volume(LinhaMixer::CD), 30);
}

TEST_F(JanelaVolume, MostraSuasFaixasEOsControlesAgemNoMixer) {
    Tfrm_Mixer f(mixer);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), "Controles de volume");
    EXPECT_EQ(f.size(), QSize(396, 237));
    EXPECT_EQ(f.MMDeviceComboBox1->count(), 2);
    EXPECT_EQ(f.MMDeviceComboBox1->currentIndex(), 0);
    EXPECT_FALSE(f.MMMixerBlockSlider1->isVisible());
    EXPECT_FALSE(f.imgEsquerda->isVisible());
    EXPECT_EQ(f.MMMixerBlockSlider1->maximum(), 32);
    for (QSlider* s : {f.mbs_ControleVolume, f.mbs_AudioCD, f.mbs_SomWave, f.mbs_Microfone}) {
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->orientation(), Qt::Vertical);
        // Ticks stand at both ends, hence the + 1: a range of 100 with a tick every 10 gives 100 /
        // 10 + 1 = 11.
        EXPECT_EQ(s->maximum() / s->tickInterval() + 1, 11) << "11 ticks";
    }
    QStringList rotulos;
    // Block 4 holds the wave line and block 3 the microphone, so the list is not in numeric order.
    // The caption must stay the first label found in its block.
    for (QFrame* b : {f.MMMixerBlock1, f.MMMixerBlock2, f.MMMixerBlock4, f.MMMixerBlock3})
        rotulos << b->findChildren<QLabel*>().front()->text();
    EXPECT_EQ(rotulos,
              (QStringList{"Controle de volume", "Áudio de CD", "Som do tipo wave", "Microfone"}));
    EXPECT_EQ(f.cb_SemAudioWave->text(), "Sem áudio");
    EXPECT_EQ(f.btnFechar->text(), "&Fechar");

    // Keyboard on the wave slider and a click on a mute box reach the mixer.
    f.mbs_SomWave->setFocus();
    QTest::keyClick(f.mbs_SomWave, Qt::Key_PageDown);
    EXPECT_EQ(mixer.Volume(LinhaMixer::Wave), 90);
    // Clicks near the left edge, on the check indicator, since the middle of a wide box may lie
    // outside the part that reacts.
    QTest::mouseClick(f.cb_SemAudioCD, Qt::LeftButton, {},
                      QPoint(8, f.cb_SemAudioCD->height() / 2));
    EXPECT_TRUE(mixer.Mudo(LinhaMixer::CD));
    f.MMDeviceComboBox1->setCurrentIndex(1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand to make the window switch device.
    emit f.MMDeviceComboBox1->activated(1);
    EXPECT_EQ(mixer.Dispositivo(), 1);

    // Changes made elsewhere (the karaoke's balance) and the meter show on the next update.
    mixer.DefineBalanco(0);
    mixer.DefineMudo(LinhaMixer::Microfone, true);
    // Levels are shown as a percentage of 32767: 16384 comes out as 50 and 32767 as 100.
    mixer.ProximoNivel = {16384, 32767};
    f.Atualiza();
    // This slider is hidden but still kept in step with the mixer.
    EXPECT_EQ(f.MMMixerBlockSlider1->value(), 0);
    EXPECT_TRUE(f.cb_SemAudioMicrofone->isChecked());
    EXPECT_EQ(f.MMLevel1->PercentualEsquerdo(), 50);
    EXPECT_EQ(f.MMLevel1->PercentualDireito(), 100);

    QTest::mouseClick(f.btnFechar, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}

// Each threshold is tested on both sides: dark green up to 44, bright green from 45 to 59, yellow
// from 60.
TEST(MedidorNivel, CoresMudamEm45E60) {
    EXPECT_EQ(MedidorNivel::CorDoNivel(44), QColor(0, 128, 0));
    EXPECT_EQ(MedidorNivel::CorDoNivel(45), QColor(0, 255, 0));
    EXPECT_EQ(MedidorNivel::CorDoNivel(59), QColor(0, 255, 0));
    EXPECT_EQ(MedidorNivel::CorDoNivel(60), QColor(255, 255, 0));
}

}  // namespace
}  // namespace tz

// The application must outlive every widget and die before Qt's own statics.
int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin while being constructed. A
    // platform already set in the environment is kept, so the tests can also run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
