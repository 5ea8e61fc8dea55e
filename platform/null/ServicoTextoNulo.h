#pragma once

#include "base/ServicoTexto.h"

namespace tz {

// A fixed block font for tests, whatever the face: every character is a cell
// LarguraCaractere() wide and Altura() high; a blank is empty, any other character a solid
// block with the cell's last column and its top and bottom rows left clear.
class ServicoTextoNulo : public ServicoTexto {
  public:
    static int32_t LarguraCaractere(const TFont& fonte);
    static int32_t Altura(const TFont& fonte);

    TamanhoHost Mede(const std::string& texto, const TFont& fonte) const override;
    MascaraTexto Desenha(const std::string& texto, const TFont& fonte) const override;
};

}  // namespace tz
