#pragma once

#include "TelaComandosFilme.h"

namespace tz {

// The story film: one film, always the ".avi" one, in a large panel; five transport buttons,
// the volume indicator and a back button that leads to the left room view.
class tTelaEstorias : public tTelaComandosFilme {
  public:
    explicit tTelaEstorias(TInfo& info);
    ~tTelaEstorias() override;

    void Volta() override;

    // The story's film file, as this machine names it.
    std::string ArquivoEstoria() const;

    static constexpr Retangulo RetanguloEstoria{123, 8, 480, 360};

  protected:
    bool AbreFilmeTela() override;
    bool TocaFilmeTela() override;
    void RecuaTela() override;
    bool AvancaTela() override;
    void TiqueRelogio() override;

  private:
    void PoeNoRetangulo();
};

}  // namespace tz
