#pragma once

#include <QDialog>
#include <memory>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace tz {

class Registro;
class TFAguarde;
class TFProcurarDiretorio;
class TFVerificarCanais;
struct ServicosInstalador;

// The setup wizard: four pages (the video format, the channels, the recordings folder, the
// last word) and "Instalar", which records the three settings the title reads, makes the
// recordings folder and the menu group. Closes with 1 after an installation, 2 otherwise.
class TFWizzard : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* TextoConcluida = "Instalação concluída com êxito!";
    static constexpr const char* TextoErroGrupo = "Erro ao tentar criar o grupo de programas";
    static constexpr const char* TextoNaoEDisco =
        "A pasta escolhida não tem o disco do Tiraluz: escolha a pasta onde ele está.";
    // The recordings' folder that cannot be made.
    static std::string TextoErroPasta(const std::string& pasta);

    TFWizzard(ServicosInstalador& servicos, TFVerificarCanais& canais,
              TFProcurarDiretorio& procurar, TFAguarde& aguarde, QWidget* dono = nullptr);
    ~TFWizzard() override;

    // FormShow, then the wizard modally.
    int Executa();

    void FormShow();
    void NoteBookPageChanged();
    void BVoltarClick();
    void BAvancarClick();
    void Button1Click();
    void bProcurarClick();
    void BInstalarClick();
    void bProcurarDiscoClick();
    // The disc the title is to read: this one, or the other folder.
    std::string DiscoEscolhido() const;
    bool TestaVideo(const std::string& arquivo);

    void reject() override { done(2); }

    // The controls.
    QStackedWidget* NoteBook;
    QPushButton* BCancelar;
    QPushButton* BVoltar;
    QPushButton* BAvancar;
    QPushButton* BInstalar;
    QGroupBox* rgVideo;
    QRadioButton* rgVideoItens[2];
    QLabel* Label1;
    QCheckBox* cbAudio;
    QLabel* Label2;
    QPushButton* Button1;
    QLineEdit* ebDiretorio;
    QLabel* Label3;
    QPushButton* bProcurar;
    QLabel* Label4;
    QGroupBox* gbDisco;
    QRadioButton* rbDiscoEste;
    QRadioButton* rbDiscoOutro;
    QLineEdit* ebDisco;
    QPushButton* bProcurarDisco;

    // The video item chosen (0 Video for Windows, 1 MPEG).
    int ItemVideo() const;
    void DefineItemVideo(int item);

    int32_t FaltaVideo = -1;
    int32_t FaltaCanais = -1;
    int32_t FaltaDiretorio = -1;
    int32_t VideoLido = 0;
    int32_t CanaisLido = 0;
    std::string DiretorioLido;
    // The disc recorded, as read at showing (empty when none).
    std::string DiscoLido;
    std::string PastaProgramas;

  private:
    // The install's steps: the recordings' folder made (false when it cannot be); the
    // settings recorded where they changed or are missing, and the menus' folder read (false
    // when the settings' key cannot be opened; the store's failures raise ErroRegistro); the
    // menu group with its entries (false when the group cannot be made; an entry that fails
    // is told and the others go on).
    bool CriaPastaGravacoes(const std::string& pasta);
    bool GravaConfiguracao(const std::string& disco, const std::string& pasta,
                           std::string& programas);
    bool CriaGrupoMenu(const std::string& programas);
    // The registry's message; the program ends.
    std::string DiretorioPadrao() const;

    ServicosInstalador& servicos_;
    TFVerificarCanais& canais_;
    TFProcurarDiretorio& procurar_;
    TFAguarde& aguarde_;
    std::unique_ptr<Registro> Registro_;
};

}  // namespace tz
