#pragma once

#include <QPainter>
#include <array>
#include <vector>

#include "tools/disco/ArteFilmes.h"

// The research books of the ten songs: each song's pages (a cover and big pictures with a few
// words) and the frames of its screen's sprites.
namespace tz::disco {

// Pages of each song's book by song index, page 00 included: counts differ, so that some books
// show both arrows on their middle pages and some only one arrow, or none after the cover.
inline constexpr std::array<int, 10> PaginasPesquisa = {4, 2, 3, 5, 3, 2, 4, 2, 5, 3};

// Paints page `pagina` of song `musica`'s book on the whole stage. The strip below 376 is left
// quiet for the screen's links and arrows.
void DesenhaPaginaPesquisa(QPainter& p, int musica, int pagina);

// Every frame the research screen shows: the print link and its animation ("Impr_0" to
// "Impr_15"), the way back to the film ("Volt_0" to "Volt_15"), the two arrows ("Prev_N",
// "Prev_C", "Next_N", "Next_C").
std::vector<QuadroArte> QuadrosPesquisa();

}  // namespace tz::disco
