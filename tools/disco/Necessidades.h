#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tz::disco {

// One file a program of the disc opens, what it must hold and who opens it. The table is
// kept by hand from what each screen loads (the room's movies from the room views' own table
// of hot spots), so that it checks the builder instead of repeating it.
struct Necessidade {
    enum class Tipo {
        Fundo,      // an 8-bit bitmap of exactly Largura x Altura
        Paginas,    // page 00 of a book; further pages 01, 02 ... are checked while they exist
        Sprite,     // a sprite file holding every name of Frames
        Filme,      // a .zmv movie no larger than Largura x Altura, every record readable
        Som,        // a PCM wave file
        Texto,      // a text file that is not empty
        Rtf,        // a rich-text file the reader reads whole, with text in it
        Video,      // a film of the video device, Largura x Altura, lasting 20 to 40 seconds
        Partitura,  // a score whose sprite files hold every picture its cells name
        Faixa,      // a CD audio track: 16-bit stereo 44.1 kHz, 30 to 60 seconds
        Png,        // a PNG picture of Largura x Altura
        Midi,       // a standard MIDI file lasting 20 s to 5 min
    };
    std::string Arquivo;  // as the programs name it, e.g. "GE\GEE_bg00.bmp"
    Tipo tipo;
    std::string UsadoPor;
    int Largura = 0;
    int Altura = 0;
    std::vector<std::string> Frames;
    // The program places these frames by their point "0".
    bool PontoZero = false;
    // The program tests collisions with these frames: each needs a hit rectangle, and its
    // rectangles and its point "0" lie inside the frame.
    bool Retangulos = false;
};

// One row of such a table.
inline Necessidade Nec(std::string arquivo, Necessidade::Tipo tipo, std::string usadoPor, int w = 0,
                       int h = 0, std::vector<std::string> frames = {}, bool pontoZero = false) {
    Necessidade n;
    n.Arquivo = std::move(arquivo);
    n.tipo = tipo;
    n.UsadoPor = std::move(usadoPor);
    n.Largura = w;
    n.Altura = h;
    n.Frames = std::move(frames);
    n.PontoZero = pontoZero;
    return n;
}

const std::vector<Necessidade>& NecessidadesDoDisco();

}  // namespace tz::disco
