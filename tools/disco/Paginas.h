#pragma once

#include <QPainter>

// The full-screen pictures of the title besides the room: help and credits pages, the
// farewell, and the two opening backgrounds. Each paints the whole 640 x 480 stage.
namespace tz::disco {

inline constexpr int PaginasAjuda = 3;
inline constexpr int PaginasCreditos = 2;

void DesenhaPaginaAjuda(QPainter& p, int pagina);
void DesenhaPaginaCreditos(QPainter& p, int pagina);
void DesenhaDespedida(QPainter& p);
// The first opening picture frames the film panel, 320 x 240 at (160, 120), left black.
void DesenhaMolduraAbertura(QPainter& p);
void DesenhaFundoAbertura(QPainter& p);

// The symbols of the page buttons, shared by the buttons and by the help page that explains
// them: 0 back, 1 previous, 2 next.
void DesenhaSimboloBotao(QPainter& p, const QRectF& r, int tipo, uint32_t cor);

// A smiling sun with its rays around a centre, and two green hills whose tops lie about `base`
// (they run off the stage's sides and below it).
void DesenhaSol(QPainter& p, QPointF centro, double raio);
void DesenhaColinas(QPainter& p, double base);

}  // namespace tz::disco
