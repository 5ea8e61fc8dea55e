#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace tz {

class TMediaPlayer;
struct ServicosInstalador;

// The channel check: plays the disc's audio track 7 (its voices on one channel, its
// instruments on the other) with the speakers' balance at one end, and asks what the user
// hears: only the singers (6: the channels are swapped) or only the instruments (7). Closed any
// other way it answers 2. The balance goes back to the centre whenever the form closes.
class TFVerificarCanais : public QDialog {
    Q_OBJECT
  public:
    static constexpr int Faixa = 7;
    static constexpr int BalancoTeste = 32;
    static constexpr int BalancoCentro = 16;
    static constexpr const char* TextoSemFaixa =
        "Não foi possível tocar a faixa de teste do CD-ROM.";

    TFVerificarCanais(ServicosInstalador& servicos, QWidget* dono = nullptr);
    ~TFVerificarCanais() override;

    // FormShow, then the form modally; 2 at once when the track cannot be played (after
    // saying so).
    int Executa();
    // The balance to one end and the track from its start; false (the balance at the centre
    // again) when the track cannot be played.
    bool FormShow();
    void FormClose();
    void Button1Click();
    void Button2Click();

    void done(int r) override;
    void reject() override { done(2); }

    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    std::unique_ptr<TMediaPlayer> MediaPlayer;

  private:
    void Para();
    ServicosInstalador& servicos_;
};

}  // namespace tz
