#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "tools/disco/Wave.h"

namespace tz::disco {

// The disc's films: one per song (in the song's folder, letter "a"), the story's and the two of
// the opening. Each is a small animated scene of its own with a tune of its own.
struct FilmeDisco {
    std::string Base;  // path on the disc without the extension, e.g. "tr/tra_vc00"
    int Cena;          // 0..9 the songs in their order, 10 the story, 11 and 12 the opening
    double Segundos;
    bool ComMpeg;  // written as .mpg as well as .avi
};
const std::vector<FilmeDisco>& FilmesDoDisco();

constexpr int LarguraFilme = 320;
constexpr int AlturaFilme = 240;

// Picture `numero` of a scene, at `t` seconds, with the frame number in its corner.
QImage QuadroDeFilme(int cena, double t, int numero);
// The scene's tune, mono at 22050 Hz.
SomPcm TrilhaDeFilme(int cena, double segundos);

}  // namespace tz::disco
