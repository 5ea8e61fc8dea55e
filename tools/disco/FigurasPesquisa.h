#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <cstdint>

// What the pictures of the research books are made of: the scenes they stand in (each paints
// the whole stage) and the people, animals and things in them, each placed and sized by its
// arguments.
namespace tz::disco {

using DesenhoObjeto = void (*)(QPainter&, const QRectF&);

// One of the room's drawings made big: drawn at 1 / escala of the rectangle and enlarged, so
// that its outlines grow with it and it looks like the toy of the room seen closer.
void Grande(QPainter& p, DesenhoObjeto d, const QRectF& r, double escala = 2);

// A sunny field, a starry night over dark hills, a river, a stage with its curtains, a garden
// behind a fence.
void CenaCampo(QPainter& p);
void CenaNoite(QPainter& p);
void CenaAgua(QPainter& p);
void CenaPalco(QPainter& p);
void CenaJardim(QPainter& p);

// A child standing with its feet at `pe`, `altura` tall; each hand where it is given (the arms
// reach from the shoulders).
struct Crianca {
    QPointF Pe;
    double Altura;
    uint32_t Roupa;
    uint32_t Cabelo;
    bool Vestido;

    QPointF Ombro(int lado) const { return Pe + QPointF(lado * Altura * 0.13, -Altura * 0.62); }
    QPointF Cabeca() const { return Pe + QPointF(0, -Altura * 0.82); }
};

// Child number i of a group: each number its own clothes and hair, every other one a dress.
Crianca CriancaNumero(int i, QPointF pe, double altura);
// Legs, body, arms reaching to the hands given, head; asleep with the eyes closed.
void DesenhaCrianca(QPainter& p, const Crianca& c, QPointF maoEsquerda, QPointF maoDireita,
                    bool dormindo = false);
// Children holding hands in a ring round `centro`, the far ones smaller and drawn first.
void DesenhaRoda(QPainter& p, QPointF centro, double raioX, double raioY, int n, double altura);

// A musical note standing on `base`, `t` tall.
void DesenhaNota(QPainter& p, QPointF base, double t, uint32_t cor);
void DesenhaCoracao(QPainter& p, QPointF centro, double raio, uint32_t cor);
// A fish `t` long facing right (sentido 1) or left (-1).
void DesenhaPeixe(QPainter& p, QPointF centro, double t, uint32_t cor, int sentido);
// A balloon flying free, its string hanging 2.6 radii below its middle.
void DesenhaBalaoSolto(QPainter& p, QPointF centro, double raio, uint32_t cor);
// Puffs of smoke rising up and to the left from `de`.
void DesenhaFumaca(QPainter& p, QPointF de, int n, double raio);
// Rails across the stage at height y, on their sleepers.
void DesenhaTrilhos(QPainter& p, double y);
// A nest with two eggs and a chick just out of the third.
void DesenhaNinho(QPainter& p, QPointF centro, double raio);

}  // namespace tz::disco
