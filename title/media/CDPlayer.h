#pragma once

#include <cstdint>
#include <string>

#include "platform/sound/TMediaPlayer.h"

namespace tz {

// The player of the songs' audio tracks: the media player fixed to the CD audio device of the
// disc the program runs from (its own folder; track i + 1 is song i). Its operations can be
// called in any order without minding the device's state, and never raise for a command that
// fails: the code stays in Error and the flags follow it. Only a device that cannot be opened
// at all raises, from AbreCD (and from TocaCD and PosicionaFaixa, which open it first).
class TCDPlayer : public TMediaPlayer {
  public:
    TCDPlayer(ProvedorDriversMidia& provedor, FilaAvisos& avisos, const std::string& pastaPrograma);

    // Started by TocaCD and not yet stopped by ParaCD.
    bool Executando = false;

    void AbreCD();
    void FechaCD();
    // Plays from the current position on to the end of the disc.
    void TocaCD();
    void ParaCD();
    // To the start of a track (1 to 10 for the songs).
    void PosicionaFaixa(int faixa);
    // The track of the position, counting the last part second of a track (and the end of
    // the disc) as the next track; 0 when the device is not open or has no tracks.
    int FaixaAtual();
    // (minutes x 60 + seconds) x 100 + CD frames of a TMSF position, the track ignored: the
    // karaoke's count of a position in its track. Not hundredths of a second: a second holds
    // 75 CD frames, so the count steps from 74 to 100 at every second.
    static int64_t SegundosEQuadros(int64_t posicao);
};

}  // namespace tz
