#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdint>
#include <vector>

#include "base/HostPalco.h"

namespace tz {

// How the window presents the logical area, which the panel's pixels follow: the part of the
// area presented (`regiao`), where it lies in the window (`area`), the window's size and, for
// each window column and row, the logical one it shows (-1: none).
struct VistaJanela {
    QRect regiao;
    QRect area;
    QSize janela;
    const std::vector<int32_t>& mapaX;
    const std::vector<int32_t>& mapaY;
};

// The film panel and its last picture, drawn over the presented stage: the window's pixels
// whose stage pixel lies in the panel, each showing the picture's pixel (or the panel's colour)
// that stage pixel shows, so that the panel follows the stage's own zoom. Each call answers
// with the window's part to show again.
class PainelFilme {
  public:
    const PainelHost& Painel() const { return painel_; }
    bool Visivel() const { return painel_.Visible; }
    // Where the panel lies in the window (empty before it was shown or off the window).
    QRect NaJanela() const { return janela_; }

    // A new place, colour or display area: where it was and where it is now.
    QRegion Define(const PainelHost& painel, const VistaJanela& vista);
    // A new picture, kept while the panel hides: the panel's pixels that changed (all of it
    // for a picture of a new size or after the window's presentation changed).
    QRegion MostraQuadro(const QuadroVideo& quadro, const VistaJanela& vista);
    // Before a paint: the panel made again for a presentation that changed.
    void Acompanha(const VistaJanela& vista);
    // The panel's pixels inside `regiao` (window coordinates).
    void Pinta(QPainter& p, const QRegion& regiao) const;

  private:
    void Apresenta(const VistaJanela& vista);
    QRect ApresentaParte(const QRect& parte);
    QRect JanelaDoPainel(const VistaJanela& vista) const;

    PainelHost painel_;
    QImage quadro_;
    QImage apresentado_;
    QRect janela_;  // where apresentado_ lies in the window
    QRect area_;    // the presentation's area when it was made
    // For each column and row of apresentado_, the picture's column and row it shows (-1: the
    // panel's colour).
    std::vector<int32_t> coluna_, linha_;
};

}  // namespace tz
