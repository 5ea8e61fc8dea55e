#pragma once

#include <cstdint>

#include "title/screens/ModeloTela.h"
#include "title/screens/SetasPaginas.h"
#include "title/screens/TelaBase.h"

namespace tz {

class TzSprite;

// What the research screen makes before its first page shows: the template of the song's
// sprite file and, on it, the print and back links, so that everything is drawn with page 00
// at once.
class tQuadrosPesquisa : public tModeloTela {
  public:
    TzSprite* BotaoImprime = nullptr;
    TzSprite* BotaoVolta = nullptr;

    static constexpr int32_t ImprimeX = 191, ImprimeY = 385;
    static constexpr int32_t VoltaX = 373, VoltaY = 398;

  protected:
    explicit tQuadrosPesquisa(TInfo& info);
};

// The research book of one song: full-stage pictures the child leafs through with the arrows
// (or the arrow keys), a text about the song that the print link shows in the print form, and
// the way back to the song's film screen. The pages are shown in the colours of page 00.
class tTelaPesquisas : public tQuadrosPesquisa, public tSetasPaginas, public tTelaBase {
  public:
    explicit tTelaPesquisas(TInfo& info);
    ~tTelaPesquisas() override;

    // Next and previous page (only where the arrow shows); back to the film screen.
    void Avanca() override;
    void Recua() override;
    void Volta() override;
    // The text in the print form, after the print link's animation. A missing text shows
    // nothing; the link rests on its frame again either way.
    void ImprimeTexto();

  private:
    void DesligaAcoes();
};

}  // namespace tz
