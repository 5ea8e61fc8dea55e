#pragma once

#include "base/ServicoTexto.h"

namespace tz {

// Text output with Qt's fonts (FonteQt), rendered without smoothing. Needs the application
// object (QGuiApplication or QApplication).
class ServicoTextoQt : public ServicoTexto {
  public:
    TamanhoHost Mede(const std::string& texto, const TFont& fonte) const override;
    MascaraTexto Desenha(const std::string& texto, const TFont& fonte) const override;
};

}  // namespace tz
