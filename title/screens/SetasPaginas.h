#pragma once

#include <cstdint>

namespace tz {

class TInfo;
class TzSprite;
class tSpriteBotao;

// The two arrows of a book of pictures, and the page it shows. Each page is a background of
// the screen's folder ("_bg" + NN); a page exists when its file exists, and each arrow shows
// exactly when the page it leads to exists. A base of the book's screen that comes before the
// screen base, after the template the arrows borrow their frames from: the arrows are made
// before page 00 is shown, and drawn with it.
class tSetasPaginas {
  public:
    // The arrows' frames: rest and pressed, previous and next.
    struct Frames {
        const char* AnteriorSolto;
        const char* AnteriorPressionado;
        const char* ProximoSolto;
        const char* ProximoPressionado;
    };

    tSetasPaginas(const tSetasPaginas&) = delete;
    tSetasPaginas& operator=(const tSetasPaginas&) = delete;

    int32_t Pagina() const { return pagina_; }
    tSpriteBotao* BotaoAnterior = nullptr;
    tSpriteBotao* BotaoProximo = nullptr;

    // Each arrow visible exactly when the page it leads to exists (page 00 has no page
    // before it: the name of page -1 is no file).
    void MostraSetas();

  protected:
    // The arrows on the template's frames, previous at (9, 441) and next at (580, 441), set
    // for page 00. A frame the template lacks raises the engine's error; the arrow made by
    // then stays on the stage, which the template's owner clears.
    tSetasPaginas(TInfo& info, TzSprite& Modelo, const Frames& frames);

    // Turns to the page `Passo` away (1 next, -1 previous) when its arrow shows: its picture
    // becomes the stage's background, with its own colours as the stage's palette or in the
    // palette the stage has, the arrows are set and the stage is drawn again. Nothing when the
    // arrow is hidden.
    void Vira(int32_t Passo, bool ComPaleta);

  private:
    bool PaginaExiste(int32_t pagina) const;

    TInfo& info_;
    int32_t pagina_ = 0;
};

}  // namespace tz
