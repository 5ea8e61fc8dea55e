#pragma once

#include <QDialog>
#include <QTimer>

#include "platform/sound/Mixer.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

namespace tz {

class MedidorNivel;

// The volume window, and the program's handle on its mixer: the master volume in N equal
// steps for the volume keys, the hidden balance slider for the karaoke. Created once at start
// (the constructor is FormCreate), kept hidden and shown modally; its destruction puts the
// master volume and the balance back where they were at start.
class Tfrm_Mixer : public QDialog {
    Q_OBJECT
  public:
    explicit Tfrm_Mixer(Mixer& mixer, QWidget* parent = nullptr);
    ~Tfrm_Mixer() override;

    // The master volume as a level 0..N, and one level up or down; each returns the level.
    int NivelVolume(int N) const;
    int AumentaVolume(int N);
    int DiminuiVolume(int N);
    // The balance to one end (one channel only) or to its centre.
    void BalancoMaximo();
    void BalancoMinimo();
    void BalancoCentro();
    // The parents' limit: the master stays at or below `nivel` of N steps, from the keys and
    // from the slider alike (N: the master maximum). Returns the level afterwards.
    int DefineVolumeMaximo(int nivel, int N);
    int LimiteMestre() const { return limiteMestre_; }

    int MasterInicio() const { return masterInicio_; }
    int BalancoInicio() const { return balancoInicio_; }
    int MasterMaximo() const { return masterMaximo_; }
    int BalancoMinimoPosicao() const { return balancoMinimo_; }
    int BalancoMaximoPosicao() const { return balancoMaximo_; }
    int BalancoCentroPosicao() const { return balancoCentro_; }

    // The nearest integer to num / den (den > 0), exact halves to the even neighbour.
    static int64_t ArredondaPar(int64_t num, int64_t den);

    // The controls, by the names of the form.
    QComboBox* MMDeviceComboBox1 = nullptr;
    QFrame* MMMixerBlock1 = nullptr;
    QFrame* MMMixerBlock2 = nullptr;
    QFrame* MMMixerBlock4 = nullptr;
    QFrame* MMMixerBlock3 = nullptr;
    QSlider* mbs_ControleVolume = nullptr;
    QSlider* MMMixerBlockSlider1 = nullptr;
    QLabel* imgEsquerda = nullptr;  // the balance slider's left and right pictures
    QLabel* imgDireita = nullptr;
    QSlider* mbs_AudioCD = nullptr;
    QSlider* mbs_SomWave = nullptr;
    QSlider* mbs_Microfone = nullptr;
    QCheckBox* cb_SemAudioCD = nullptr;
    QCheckBox* cb_SemAudioWave = nullptr;
    QCheckBox* cb_SemAudioMicrofone = nullptr;
    MedidorNivel* MMLevel1 = nullptr;
    QPushButton* btnFechar = nullptr;

    // Brings every control in line with the mixer and the meter up to date (the window does
    // it by itself while shown).
    void Atualiza();

  protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

  private slots:
    void btnFecharClick();

  private:
    // The construction's steps: the ends and centre of the scales, read from the mixer; the
    // device row on top; the four strips with their sliders, mute boxes and meter.
    void MedeEscalas();
    void CriaDispositivo();
    void CriaFaixas();
    QFrame* CriaFaixa(int indice, const QString& rotulo);
    QSlider* CriaVolume(QFrame* faixa, LinhaMixer linha);
    QCheckBox* CriaMudo(QFrame* faixa, LinhaMixer linha);
    void DefineMestre(int posicao);
    void DefineBalanco(int posicao);

    Mixer& mixer_;
    int masterInicio_ = 0;
    int balancoInicio_ = 0;
    int masterMaximo_ = 0;
    int limiteMestre_ = 0;
    int balancoMinimo_ = 0;
    int balancoMaximo_ = 0;
    int balancoCentro_ = 0;
    QTimer relogio_;
};

}  // namespace tz
