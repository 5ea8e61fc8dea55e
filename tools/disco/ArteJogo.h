#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

// The game's pictures: its scene, the frames of its eight sprite files, its help page and its
// icon. Every actor stands on the ground line by its point "0"; its hit rectangles cover the
// body the child sees (not the smoke, the water or the wind around it). The two that fly are
// placed otherwise: the balloon by the middle of its body, the airship by the tip of its nose.
namespace tz::disco {

// One frame of a game sprite, drawn on a transparent picture.
struct QuadroJogo {
    std::string Nome;
    QImage Imagem;
    QPoint Ponto;                   // the point "0"
    std::vector<QRect> Retangulos;  // hit rectangles in frame pixels
};

// The ground line the actors stand on, and the five places where trees grow.
inline constexpr int ChaoJogo = 455;
inline constexpr int LugaresArvore[5] = {95, 200, 305, 410, 515};
// The mouth of the tap at the right of the scene: the boy fills his can under it standing at
// x 565, so his filling frames pour the water from exactly this point.
inline const QPointF BicaTorneira{596, 392};

void DesenhaCenarioJogo(QPainter& p);
void DesenhaAjudaJogo(QPainter& p);
// The game's icon, `lado` pixels square (32 on the disc's message form).
QImage IconeJogo(int lado = 32);
// Its drawing on a painter 32 units square.
void DesenhaIconeJogo(QPainter& p);

// The frames of each sprite file, in file order.
std::vector<QuadroJogo> QuadrosArvore();
std::vector<QuadroJogo> QuadrosBalao();
std::vector<QuadroJogo> QuadrosDirigivel();
std::vector<QuadroJogo> QuadrosRegador();
std::vector<QuadroJogo> QuadrosSaco();
std::vector<QuadroJogo> QuadrosCobra();
std::vector<QuadroJogo> QuadrosMenino();

// Pieces the help page, the icon and the boy share with the actors. Each is drawn around the
// point where it meets the ground (the can, the bag, the snake, the tree) or, for the balloon,
// the bottom of its flame; `escala` 1 is the size on the stage.
void DesenhaRegador(QPainter& p, QPointF base, double angulo, double escala);
// Where the boy's hand holds the can, from the can's base at scale 1 and angle 0.
inline const QPointF AlcaRegador{-3, -33};
void DesenhaSaco(QPainter& p, QPointF base, double escala);
void DesenhaSemente(QPainter& p, QPointF centro, double escala);
void DesenhaArvore(QPainter& p, QPointF base, int estagio, double escala);
void DesenhaBalao(QPainter& p, QPointF base, int cor, double escala);
void DesenhaCobra(QPainter& p, QPointF base, int passo, double escala);
void DesenhaMenino(QPainter& p, QPointF base, const std::string& quadro, double escala);

}  // namespace tz::disco
