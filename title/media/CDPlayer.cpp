/*
 * Drives the CD audio device through TMediaPlayer, opening it on demand for playing and seeking,
 * and turns failed commands into the Error code and the Executando flag. Track seeks and queries
 * switch the time format to TMSF. Opening goes through FechaCD, so running playback is stopped
 * before the device is closed and opened again.
 */
#include "CDPlayer.h"

#include "platform/sound/DiscoCD.h"

namespace tz {

TCDPlayer::TCDPlayer(ProvedorDriversMidia& provedor, FilaAvisos& avisos,
                     const std::string& pastaPrograma)
    : TMediaPlayer(provedor, avisos) {
    AutoRewind = false;
    DeviceType = TMPDeviceTypes::dtCDAudio;
    FileName = pastaPrograma;
}

void TCDPlayer::AbreCD() {
    FechaCD();
    // A device that cannot be opened at all raises here, for the program's error display.
    Open();
}

void TCDPlayer::FechaCD() {
    ParaCD();
    Close();
}

void TCDPlayer::TocaCD() {
    if (!Aberto()) AbreCD();
    if (Error() != 0) return;
    try {
        Play();
    } catch (const ErroMidia&) {
    }
    Executando = Error() == 0;
}

void TCDPlayer::ParaCD() {
    if (!Executando) return;
    try {
        Stop();
    } catch (const ErroMidia&) {
    }
    // A stop that fails leaves Executando true, so a later ParaCD tries again instead of returning
    // at once.
    Executando = Error() != 0;
}

void TCDPlayer::PosicionaFaixa(int faixa) {
    if (!Aberto()) AbreCD();
    const TMPTimeFormats formato = TimeFormat();
    int erro = 0;
    try {
        SetTimeFormat(TMPTimeFormats::tfTMSF);
        SetPosition(tmsf::EmpacotaTMSF(faixa, {}));
    } catch (const ErroMidia& e) {
        // Kept aside because restoring the format below is a further command that may replace
        // Error.
        erro = e.Codigo;
    }
    try {
        SetTimeFormat(formato);
    } catch (const ErroMidia&) {
    }
    // The seek's result is the one the caller looks at.
    DefineErro(erro);
}

int TCDPlayer::FaixaAtual() {
    if (!Aberto()) return 0;
    const TMPTimeFormats formato = TimeFormat();
    int64_t posicao = 0, comprimento = 0;
    try {
        SetTimeFormat(TMPTimeFormats::tfTMSF);
        posicao = Position();
        comprimento = TrackLength(tmsf::Faixa(posicao));
        SetTimeFormat(formato);
    } catch (const ErroMidia&) {
        return 0;
    }
    const int faixa = tmsf::Faixa(posicao);
    if (faixa == 0) return 0;
    const tmsf::Tempo p = tmsf::TempoTMSF(posicao), c = tmsf::TempoMSF(comprimento);
    // At 2:15 of track 3, with a track length of 2:15, the result is 4; frames are not compared.
    return faixa + (p.Minutos == c.Minutos && p.Segundos == c.Segundos ? 1 : 0);
}

int64_t TCDPlayer::SegundosEQuadros(int64_t posicao) {
    const tmsf::Tempo t = tmsf::TempoTMSF(posicao);
    // A position of 1:02 and 10 frames gives 62 x 100 + 10 = 6210.
    return (int64_t(t.Minutos) * 60 + t.Segundos) * 100 + t.QuadrosCD;
}

}  // namespace tz
