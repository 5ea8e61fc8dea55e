/*
 * Plays one test track with the balance moved off centre and turns what the user hears into a
 * number. Executa drives it: FormShow starts the sound, the modal form waits, and both buttons as
 * well as reject end in done, where FormClose recentres the balance and closes the device.
 * FormShow undoes its own balance change when it fails, and the form is not shown then.
 */
#include "installer/VerificarCanais.h"

#include <QLabel>
#include <QPushButton>

#include "installer/ServicosInstalador.h"
#include "platform/Dialogos.h"
#include "platform/qt/FormModal.h"
#include "platform/sound/DiscoCD.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/TMediaPlayer.h"

namespace tz {

TFVerificarCanais::TFVerificarCanais(ServicosInstalador& servicos, QWidget* dono)
    : QDialog(dono), servicos_(servicos) {
    setWindowTitle(QStringLiteral("Verificando Canais"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(270, 118);
    setFont(FonteDialogo());
    Label1 = new QLabel(QStringLiteral("Em instantes você deve escutar uma das canções do "
                                       "CD-ROM. Escute-a com atenção e pressione um dos botões "
                                       "abaixo :"),
                        this);
    Label1->setGeometry(8, 8, 257, 41);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Button1 = new QPushButton(QStringLiteral("Estou escutando apenas os cantores"), this);
    Button1->setGeometry(8, 56, 249, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Button2 = new QPushButton(QStringLiteral("Estou escutando apenas os instrumentos"), this);
    Button2->setGeometry(8, 88, 249, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // FormCreate: the CD-audio device of the disc the installer runs from.
    MediaPlayer = std::make_unique<TMediaPlayer>(servicos_.Drivers, servicos_.Avisos);
    MediaPlayer->DeviceType = TMPDeviceTypes::dtCDAudio;
    MediaPlayer->AutoRewind = false;
    MediaPlayer->FileName = servicos_.PastaInstalador;
}

TFVerificarCanais::~TFVerificarCanais() {
    Para();
}

bool TFVerificarCanais::FormShow() {
    servicos_.Mixer.DefineBalanco(BalancoTeste);
    bool ok = false;
    try {
        // Without sound output ok stays false and the device is not opened; a disc with 6 tracks
        // fails the count below and ends the same way.
        if (servicos_.ComSom()) {
            if (!MediaPlayer->Aberto()) MediaPlayer->Open();
            if (MediaPlayer->Tracks() >= Faixa) {
                // Set before the track's start is read, so that the position read and the position
                // set are in the same units.
                MediaPlayer->SetTimeFormat(TMPTimeFormats::tfTMSF);
                MediaPlayer->SetPosition(MediaPlayer->TrackPosition(Faixa));
                MediaPlayer->Play();
                ok = MediaPlayer->Error() == 0;
            }
        }
    } catch (const std::exception&) {
        // No track files, a track that cannot be read, a device that does not open: the
        // check cannot be made, which the user is told.
        ok = false;
    }
    if (!ok) FormClose();
    return ok;
}

// Returns early once the device is closed, so the buttons, FormClose and the destructor can call
// it one after another. Stop and Close have separate try blocks: a failed Stop must not keep Close
// from running, and the destructor must not throw.
void TFVerificarCanais::Para() {
    if (!MediaPlayer || !MediaPlayer->Aberto()) return;
    try {
        MediaPlayer->Stop();
    } catch (const std::exception&) {
    }
    try {
        MediaPlayer->Close();
    } catch (const std::exception&) {
    }
}

void TFVerificarCanais::FormClose() {
    servicos_.Mixer.DefineBalanco(BalancoCentro);
    Para();
}

int TFVerificarCanais::Executa() {
    if (!FormShow()) {
        servicos_.Dialogos.Mensagem(TextoSemFaixa, "Ok", "Aviso");
        return 2;
    }
    // The wizard reuses this form, so a 6 left from an earlier showing is replaced before the
    // modal run.
    setResult(2);
    return ExecutaModal(*this);
}

void TFVerificarCanais::done(int r) {
    FormClose();
    QDialog::done(r);
}

// The music stops before the message opens; done then recentres the balance through FormClose.
void TFVerificarCanais::Button1Click() {
    Para();
    servicos_.Dialogos.Mensagem("Os canais do seu computador estão trocados.", "Ok", "Aviso");
    done(6);
}

void TFVerificarCanais::Button2Click() {
    Para();
    servicos_.Dialogos.Mensagem("Os canais do seu computador não estão trocados.", "Ok", "Aviso");
    done(7);
}

}  // namespace tz
