#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "SetasPaginas.h"
#include "SpriteBotao.h"
#include "TelaBase.h"

namespace tz {

class TzBox;
class TzSprite;

// What a book makes before its first page is shown, before its arrows: the template from the
// screen's sprite file and the back button on it. It is the first base of the book, so that it
// is built before the screen base loads the background: a missing or damaged sprite file is
// reported before any page appears.
class tBotoesPaginas {
  public:
    struct Botoes {
        const char* VoltaSolto;
        const char* VoltaPressionado;
        Ponto Volta;
        tSetasPaginas::Frames Setas;
    };

    tBotoesPaginas(const tBotoesPaginas&) = delete;
    tBotoesPaginas& operator=(const tBotoesPaginas&) = delete;

    tSpriteBotao* BotaoVolta = nullptr;

  protected:
    tBotoesPaginas(TInfo& info, const Botoes& botoes);
    ~tBotoesPaginas();

    std::unique_ptr<TzSprite> modelo_;

  private:
    TInfo& info_;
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
