#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/TzSprite.h"
#include "platform/Mensagens.h"

namespace tz {

class EstadoTeclado;
class TzWaveCenter;
class tzWaveBuffer;

// The player's commands, from the keys held (the main window's AtualizaComando).
enum Comandos : uint8_t {
    cmdNenhum = 0,
    cmdEsquerda = 1,
    cmdDireita = 2,
    cmdPulo = 5,
    cmdAcao = 6,
    cmdPegaSolta = 7,
};

enum Atividades : uint8_t {
    atParado = 0,
    atAndando = 1,
    atSoprando = 2,
    atPulando = 3,
    atPegandoRegador = 4,
    atSoltandoRegador = 5,
    atPegandoSemente = 6,
    atRegando = 7,
    atJogandoSemente = 8,
    atMorrendo = 9,
    atEnchendo = 10,
};

// Where the boy's reports go: the main window's receiver on the program's queue.
struct JanelaDoJogo {
    FilaMensagens* Fila = nullptr;
    IdReceptor Id = 0;
};

// The boy the player steers: a sprite with a state machine the main window advances once a
// tick. He walks, jumps, blows at balloons, carries the can, takes and throws seeds, waters,
// fills the can at the right edge and dies; he reports to the main window by messages.
class TGaroto : public TzSprite {
  public:
    // Loads "menino.spr" from the art folder. `teclado` answers which keys are held now (the
    // forward jump and the jump's end read them).
    TGaroto(const std::string& pastaArte, const EstadoTeclado& teclado);

    uint8_t Comando = cmdNenhum;
    bool PuloAnda = false;
    JanelaDoJogo JanelaJogo;
    int32_t PosX = 200;
    int32_t PosY = 455;
    uint8_t Atividade = atParado;
    int32_t Passo = 0;
    int32_t Direcao = 1;
    bool AlcancaRegador = false;
    bool AlcancaSaco = false;
    bool ComRegador = false;
    bool ComSemente = false;
    int32_t Agua = 0;
    // Seeds thrown whose WM_PLANTOU the main window has not handled yet: still seeds it may
    // count on, though neither in the hand nor in the ground.
    int32_t SementesNoAr = 0;
    tzWaveBuffer* SomSoltaRegador = nullptr;
    tzWaveBuffer* SomPegaRegador = nullptr;
    tzWaveBuffer* SomRega = nullptr;
    tzWaveBuffer* SomPegaSemente = nullptr;
    tzWaveBuffer* SomJogaSemente = nullptr;
    tzWaveBuffer* SomEnche = nullptr;
    tzWaveBuffer* SomMorte = nullptr;
    tzWaveBuffer* SomPulo = nullptr;
    tzWaveBuffer* SomSopro = nullptr;

    // The nine sound files, in the order they are loaded.
    static const std::array<const char*, 9> ArquivosSom;

    // A sound whose file cannot be read is a sound missed: a buffer that plays nothing takes
    // its place, and the error's text is handed back (none when all were read).
    std::vector<std::string> CarregaSons(JanelaDoJogo janela, TzWaveCenter& sons,
                                         const std::string& pastaSom);
    void Recomeca();
    void DefineComando(uint8_t comando) { Comando = comando; }
    void Morre();
    void Atualiza();

  private:
    void Coloca(int32_t y);
    void Toca(tzWaveBuffer* som, bool repete = false);
    void ParaSons();
    void Posta(uint32_t msg);
    void Envia(uint32_t msg);
    bool Carrega() const { return ComRegador || ComSemente; }
    // "PARADO" / "AND_" and the like with the can ("R"), with a seed ("S") or empty-handed.
    std::string Parado() const;
    std::string Andando(int32_t quadro) const;

    void Parado_();
    void Andando_();
    void Soprando();
    void Pulando();
    void Pegando(bool regador);
    void PegandoSemente();
    void Regando();
    void JogandoSemente();
    void Morrendo();
    void Enchendo();
    // A jump ended, or a forward jump begun from a walk: Up with Right or Left goes on.
    void FimDoPulo();

    const EstadoTeclado& teclado_;
};

}  // namespace tz
