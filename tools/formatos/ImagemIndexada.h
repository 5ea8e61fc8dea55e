#pragma once

#include <QImage>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/TzBMP.h"
#include "engine/TzPAL.h"

namespace tz::formatos {

// An error of the format tool: one line that names the file and what is wrong.
class ErroFormato : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An 8-bit picture as an indexed QImage with the given colour table (indices kept as they
// are, so that a PNG written from it reads back to the same bytes).
QImage ParaQImage(const TzBMP& bmp, const std::vector<EntradaPaleta>& paleta);

// A picture in a palette: an indexed picture whose colour table starts with the palette keeps
// its indices; anything else is quantised to the nearest colours, with pixels more than half
// transparent taking `chave` (-1: no key).
TzBMP ParaIndices(const QImage& imagem, const std::vector<EntradaPaleta>& paleta, int chave);

// A palette named on the command line: "titulo" or "instalador" (the disc's), or a .bmp,
// .spr or .zmv file whose colour table is taken.
std::vector<EntradaPaleta> PaletaPorNome(const std::string& nome);

QImage CarregaPng(const std::string& arquivo);
void GravaPng(const QImage& imagem, const std::string& arquivo);

}  // namespace tz::formatos
