#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <string>
#include <vector>

// The song film screen and the story screen: their backgrounds and the frames of their
// sprites. Both leave the films' panels dark, so that the stage around a film frames it.
namespace tz::disco {

// One frame of a sprite file, drawn on a transparent picture, with its point "0".
struct QuadroArte {
    std::string Nome;
    QImage Imagem;
    QPoint Ponto;
};

void DesenhaFundoFilmes(QPainter& p);
void DesenhaFundoEstorias(QPainter& p);

// Every frame the song film screen shows: the ten titles, the volume indicator's eleven
// levels, the three ways out with their animations and the nine buttons.
std::vector<QuadroArte> QuadrosFilmes();
// The story screen's: the volume indicator, the back button with its animation and seven
// buttons.
std::vector<QuadroArte> QuadrosEstorias();

}  // namespace tz::disco
