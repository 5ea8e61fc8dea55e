#pragma once

#include <cstdint>
#include <string>

#include "ModeloTela.h"
#include "SetasPaginas.h"
#include "SpriteBotao.h"
#include "TelaBase.h"

namespace tz {

class TzBox;
class TzSprite;

// What a book makes before its first page is shown, before its arrows: the template and the
// back button on it.
class tBotoesPaginas : public tModeloTela {
  public:
    struct Botoes {
        const char* VoltaSolto;
        const char* VoltaPressionado;
        Ponto Volta;
        tSetasPaginas::Frames Setas;
    };

    tSpriteBotao* BotaoVolta = nullptr;

  protected:
    tBotoesPaginas(TInfo& info, const Botoes& botoes);
};

// A picture book: each page is a background picture of the screen's folder ("_bg" + NN) with
// its own colours, a page exists when its picture does, and the arrows show only where a
// neighbouring page exists. Help and credits differ in their frames, the back button's place
// and where back leads.
class tTelaPaginas : public tBotoesPaginas, public tSetasPaginas, public tTelaBase {
  public:
    tTelaPaginas(TInfo& info, const Botoes& botoes);
    ~tTelaPaginas() override;

    void Avanca() override;
    void Recua() override;

  protected:
    void LimpaCliques();
};

// Help: Esc and the back button return to the screen help was opened from.
class tTelaAjuda : public tTelaPaginas {
  public:
    explicit tTelaAjuda(TInfo& info);
    void Volta() override;
    bool EhAjuda() const override { return true; }
};

// Credits: Backspace and the back button lead to the left room view.
class tTelaCreditos : public tTelaPaginas {
  public:
    explicit tTelaCreditos(TInfo& info);
    void Volta() override;

  private:
    void AoClicarVolta();
};

}  // namespace tz
