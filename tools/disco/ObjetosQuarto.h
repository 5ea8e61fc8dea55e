#pragma once

#include <QPainter>
#include <QRectF>

// The objects of the room. Each fills the rectangle it is given, so that the picture shows
// the object exactly where the room's hot spot lies.
namespace tz::disco {

// Toys and animals.
void DesenhaTrem(QPainter& p, const QRectF& r);
void DesenhaTambor(QPainter& p, const QRectF& r);
void DesenhaSoldado(QPainter& p, const QRectF& r);
void DesenhaBalao(QPainter& p, const QRectF& r);
void DesenhaPintinho(QPainter& p, const QRectF& r);
void DesenhaCarneiro(QPainter& p, const QRectF& r);
void DesenhaBoi(QPainter& p, const QRectF& r);
void DesenhaAquario(QPainter& p, const QRectF& r);

// Games: a box with a balloon on its lid, and a board with a winding path and a die.
void DesenhaJogoBalunze(QPainter& p, const QRectF& r);
void DesenhaJogoTrolero(QPainter& p, const QRectF& r);

// Things of the room.
void DesenhaJanelaNoite(QPainter& p, const QRectF& r);
void DesenhaFlores(QPainter& p, const QRectF& r);
void DesenhaLivro(QPainter& p, const QRectF& r);
void DesenhaCaixaFerramentas(QPainter& p, const QRectF& r);
void DesenhaCartaz(QPainter& p, const QRectF& r);
void DesenhaInterrogacao(QPainter& p, const QRectF& r);
void DesenhaPorta(QPainter& p, const QRectF& r);

}  // namespace tz::disco
