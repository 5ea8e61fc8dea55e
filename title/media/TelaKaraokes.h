#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "title/context/AdiantamentoKaraoke.h"
#include "title/media/KitMidia.h"
#include "title/screens/TelaBase.h"

namespace tz {

class Gravador;
struct ServicosKaraoke;
class Reprodutor;
class TCDPlayer;
class TTimer;
class TxScore;
class TzSprite;
class tSpriteBotao;

// The karaoke of one song: the song's audio track plays from the disc while a score moves the
// lyrics and pictures in step with the track's position; a toggle leaves only one channel of
// the track heard (the voice silenced); a second row records the child's singing while the
// song plays and plays recordings back while a tape turns. The score can be printed, and the
// die goes back to the song's film.
class tTelaKaraokes : public tTelaBase, public tKitMidia {
  public:
    explicit tTelaKaraokes(TInfo& info);
    ~tTelaKaraokes() override;

    // The CD row's state, and the microphone row's.
    enum : uint8_t { Parado = 0, Tocando = 1, Pausado = 2, Estado3 = 3 };
    enum : uint8_t { Ocioso = 0, Gravando = 1, Reproduzindo = 2 };

    static constexpr const std::array<int, 10>& Adiantamento = AdiantamentoKaraoke;

    uint8_t Estado = Parado;
    uint8_t ModoMic = Ocioso;
    // While playing a recording back: playing (true) or paused.
    bool MicAtivo = false;
    int QuadroFita = 0;
    // Why the score could not be read (empty when it was): the song is refused with it.
    std::string ErroPartitura;

    std::unique_ptr<TxScore> Score;
    std::unique_ptr<TTimer> Relogio;
    std::unique_ptr<TCDPlayer> CD;
    std::unique_ptr<::tz::Gravador> Gravador;
    std::unique_ptr<::tz::Reprodutor> Reprodutor;

    TzSprite* BotaoImprime = nullptr;
    TzSprite* Karaoke = nullptr;
    TzSprite* Fita = nullptr;
    tSpriteBotao* CDParar = nullptr;
    tSpriteBotao* CDPausa = nullptr;
    tSpriteBotao* CDTocar = nullptr;
    tSpriteBotao* MicParar = nullptr;
    tSpriteBotao* MicPausa = nullptr;
    tSpriteBotao* Gravar = nullptr;
    tSpriteBotao* MicTocar = nullptr;

    // Enables the CD row for a state and the microphone row as it allows; draws nothing.
    void MudaEstado(uint8_t estado);

    // The buttons' operations, as their clicks run them: each acts only while its button is
    // enabled and nothing else is under way.
    void TocarCD();
    void PausarCD();
    void PararCD();
    void LigaDesliga();
    void ImprimePartitura();
    void GravarVoz();
    void TocarGravacao();
    void PausarMic();
    void PararMic();

    void Volta() override;
    void AoAumentarVolume() override { RedesenhaVolume(); }
    void AoDiminuirVolume() override { RedesenhaVolume(); }

    // The timer's handlers: following the CD, watching for the track's end, waiting for the
    // recording's start, following and watching the recording, turning the tape.
    void SegueCD();
    void VigiaFimCD();
    void AguardaGravacao();
    void SegueGravacao();
    void VigiaFimGravacao();
    void AnimaFita();

  private:
    // The construction's steps: the score (what could not be read of it in ErroPartitura),
    // the recorder and the player with the rows their events set, the screen's sprites and
    // buttons, their clicks.
    void CarregaPartitura();
    void PreparaVoz(ServicosKaraoke& sk);
    void CriaControles();
    void LigaControles();
    // The timer's handler, by one of the members above.
    void Trata(void (tTelaKaraokes::*Tique)());
    // The CD's position as t = (minutes x 60 + seconds) x 100 + CD frames of its track;
    // nothing when the device does not answer.
    std::optional<int64_t> PosicaoCD();
    // The score frame the song has reached at t.
    int32_t Alvo(int64_t t) const;
    // Steps the score to `alvo` when it is ahead of the frame shown; true when it moved.
    bool AvancaScore(int32_t alvo);
    void ScoreNoInicio();
    // Seeks the song's track; true, after the reason is shown and the cursor is back, when
    // the song cannot play (the score could not be read, the track is missing or damaged).
    bool SemCancao();
    // The CD has left the song's track (or stopped at the disc's end).
    bool SaiuDaFaixa();
    // The recording ended or could not go on: the song stops and the score goes back.
    void EncerraGravacao();
    void BotoesMic(bool Parar, bool Pausa, bool Tocar, bool Grava);

    // The frame the karaoke toggle shows for the state it leads to.
    void MostraKaraoke();
};

}  // namespace tz
