#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>

// The pictures of the disc's sprite frames. Frames of the title are drawn on a transparent
// picture (the quantiser gives those pixels the key index); the installer's buttons are drawn
// opaque on the panel's own colour, which is their top-left pixel.
namespace tz::disco {

// A picture of w x h with nothing on it yet, for a frame to be drawn on.
QImage Transparente(int w, int h);

// Page buttons: 0 back, 1 previous, 2 next; pressed ones sink and darken.
inline constexpr int LarguraBotaoPagina = 48, AlturaBotaoPagina = 36;
QImage QuadroBotaoPagina(int tipo, bool pressionado);

// The opening's name animation: 15 frames that loop, placed by their point "0".
inline constexpr int QuadrosAbertura = 15;
inline constexpr int LarguraAbertura = 400, AlturaAbertura = 160;
inline const QPoint PontoAbertura{128, 79};
QImage QuadroAbertura(int indice);

// Installer buttons: 0 run, 1 install, 2 readme, 3 close.
QSize TamanhoBotaoInstalador(int tipo);
QImage QuadroBotaoInstalador(int tipo, bool realcado);
void DesenhaPainelInstalador(QPainter& p);

}  // namespace tz::disco
