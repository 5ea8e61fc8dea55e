#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The ten songs of the karaoke as the demo disc has them: one tune a song, its words, the
// audio track that plays it and the timing the score follows.
namespace tz::disco {

// Every track: a count-in of four beats, then the tune's four lines sung twice, then a short
// rest. The voice on the left channel only, the accompaniment and the count-in on the right
// only: the karaoke silences the voice by turning the balance to its highest position, which
// keeps the right channel, and the installer's channel check expects the instruments there.
inline constexpr double SegundosBatida = 0.4375;
inline constexpr int BatidasContagem = 4;
inline constexpr int LinhasCancao = 4;
inline constexpr int BatidasLinha = 8;
inline constexpr int VezesCancao = 2;
inline constexpr double SegundosFaixa = 30.5;
inline constexpr int TaxaFaixa = 44100;

struct NotaCancao {
    double Batida;  // from the voice's start
    double Batidas;
    int Midi;
};

// One line: a word a note.
struct LinhaCancao {
    std::vector<std::string> Palavras;
    std::vector<NotaCancao> Notas;
};

struct Cancao {
    int Tonica;  // MIDI number of the key's root
    std::vector<LinhaCancao> Linhas;
};

Cancao CancaoDaMusica(int musica);
// When the voice starts, in seconds from the track's start.
inline constexpr double InicioVoz() {
    return BatidasContagem * SegundosBatida;
}
// Interleaved stereo 16-bit samples of the song's track.
std::vector<int16_t> FaixaDaMusica(int musica);

}  // namespace tz::disco
