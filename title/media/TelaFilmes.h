#pragma once

#include "TelaComandosFilme.h"

namespace tz {

// The film of one of the ten songs: its title, the transport buttons down the left edge, the
// volume indicator, and three ways out (back to the room, the song's karaoke, its research
// texts). The arrow keys and the previous and next buttons walk through the songs without
// leaving the screen.
class tTelaFilmes : public tTelaComandosFilme {
  public:
    explicit tTelaFilmes(TInfo& info);
    ~tTelaFilmes() override;

    TzSprite* Karaoke = nullptr;
    TzSprite* Pesquisa = nullptr;
    tSpriteBotao* BotaoAnterior = nullptr;
    tSpriteBotao* BotaoProximo = nullptr;
    TzSprite* TituloMusica() const { return Titulo; }

    // Next and previous song (9 is followed by 0), and back to the room view shown last.
    void Avanca() override;
    void Recua() override;
    void Volta() override;
    void VaiKaraoke();
    void VaiPesquisa();

    static constexpr int32_t TituloX = 354, TituloY = 206;

  protected:
    bool AbreFilmeTela() override { return AbreFilme(); }
    bool TocaFilmeTela() override { return TocaFilme(); }
    void RecuaTela() override;
    bool AvancaTela() override;
    void TiqueRelogio() override;

  private:
    void TrocaMusica(int Passo);
};

}  // namespace tz
