/*
 * Runs the boy as a state machine: Atualiza limits his position and hands the tick to the handler
 * for Atividade, which picks a picture, places the sprite and moves Passo on. A handler changes
 * state by writing Atividade with Passo at 0, so the new one starts on the next tick. Input is the
 * Comando last set and, around jumps, the keys read straight from teclado_. What he does goes out
 * as queue messages, and until CarregaSons has supplied the queue and the buffers, reports and
 * sounds do nothing.
 */
#include "game/Garoto.h"

#include <cstdio>

#include "base/Erros.h"
#include "game/Atores.h"
#include "game/MensagensJogo.h"
#include "platform/CaminhoDisco.h"
#include "platform/Teclado.h"
#include "platform/sound/TzWaveCenter.h"

namespace tz {

using namespace mensagens;

// Entry i belongs to campos[i] in CarregaSons, so both lists must keep the same order: index 6,
// "22Morte.wav", ends up in SomMorte.
const std::array<const char*, 9> TGaroto::ArquivosSom{
    "22solreg.wav", "22pegreg.wav", "22rega.wav", "22pegsem.wav", "22jogsem.wav",
    "22Enche.wav",  "22Morte.wav",  "22Pulo.wav", "22sopro.wav"};

namespace {

// Pads to two digits: "PUL_" and 5 give "PUL_05". A four-letter prefix, the longest int32_t (11
// characters) and the terminator just fill the 16 bytes; snprintf would cut a longer name.
std::string Numerado(const char* prefixo, int32_t n) {
    char s[16];
    std::snprintf(s, sizeof s, "%s%.2d", prefixo, static_cast<int>(n));
    return s;
}

}  // namespace

// The folder is joined to the file name as it is, so it must end in a separator. The keyboard is
// kept by reference and has to outlive the boy.
TGaroto::TGaroto(const std::string& pastaArte, const EstadoTeclado& teclado) : teclado_(teclado) {
    CarregaArquivo(CaminhoDisco::Resolve(pastaArte + "menino.spr"));
    Recomeca();
}

std::vector<std::string> TGaroto::CarregaSons(JanelaDoJogo janela, TzWaveCenter& sons,
                                              const std::string& pastaSom) {
    JanelaJogo = janela;
    tzWaveBuffer** campos[] = {&SomSoltaRegador, &SomPegaRegador, &SomRega,
                               &SomPegaSemente,  &SomJogaSemente, &SomEnche,
                               &SomMorte,        &SomPulo,        &SomSopro};
    std::vector<std::string> falhas;
    for (size_t i = 0; i < ArquivosSom.size(); ++i) {
        // One unreadable file must not stop the rest: the field still gets a buffer, a mute one.
        // Exceptions other than ErroTiraluz leave the method.
        try {
            *campos[i] = &sons.NovoBuffer(CaminhoDisco::Resolve(pastaSom + ArquivosSom[i]));
        } catch (const ErroTiraluz& e) {
            *campos[i] = &sons.NovoBufferMudo();
            falhas.push_back(e.what());
        }
    }
    return falhas;
}

// Back to the starting place, standing and empty-handed. Agua is not touched, so the water level
// is up to the caller.
void TGaroto::Recomeca() {
    Comando = cmdNenhum;
    Atividade = atParado;
    Passo = 0;
    Direcao = 1;
    PosX = 200;
    PosY = 455;
    PuloAnda = false;
    DefineFrame(0);
    DefineTransparente(true);
    PosicionaPonto(PontoAncora, 200, 455);
    AlcancaRegador = false;
    AlcancaSaco = false;
    ComRegador = false;
    ComSemente = false;
    SementesNoAr = 0;
}

void TGaroto::Toca(tzWaveBuffer* som, bool repete) {
    if (som != nullptr) som->Toca(repete);
}

void TGaroto::ParaSons() {
    // Any buffer stops every sound of the program.
    if (SomMorte != nullptr) SomMorte->Para();
}

void TGaroto::Posta(uint32_t msg) {
    if (JanelaJogo.Fila != nullptr) JanelaJogo.Fila->Posta(JanelaJogo.Id, Mensagem{msg, 0, 0, 0});
}

// The receiver's handler runs inside this call, so code after it sees whatever the handler changed
// in the boy.
void TGaroto::Envia(uint32_t msg) {
    if (JanelaJogo.Fila != nullptr) JanelaJogo.Fila->Envia(JanelaJogo.Id, Mensagem{msg, 0, 0, 0});
}

// ParaSons comes first because it silences the whole program: it ends a looping SomRega and would
// also cut off SomMorte if called after it.
void TGaroto::Morre() {
    ParaSons();
    Toca(SomMorte);
    Atividade = atMorrendo;
    Passo = 0;
}

// The height is a parameter so that a jump can draw him higher while PosY keeps the ground level.
void TGaroto::Coloca(int32_t y) {
    PosicionaPonto(PontoAncora, PosX, y);
}

std::string TGaroto::Parado() const {
    return ComRegador ? "PARADOR" : ComSemente ? "PARADOS" : "PARADO";
}

std::string TGaroto::Andando(int32_t quadro) const {
    return Numerado(ComRegador ? "ANR_" : ComSemente ? "ANS_" : "AND_", quadro);
}

void TGaroto::Atualiza() {
    // The limits are applied before the move, so a step past the edge is pulled back on the next
    // tick. The right limit spares a boy with the can: Andando_ needs him beyond 564 to start
    // filling.
    if (PosX >= 565 && !ComRegador) PosX = 565;
    if (PosX <= 50) PosX = 50;
    switch (Atividade) {
        case atParado:
            Parado_();
            break;
        case atAndando:
            Andando_();
            break;
        case atSoprando:
            Soprando();
            break;
        case atPulando:
            Pulando();
            break;
        case atPegandoRegador:
            Pegando(true);
            break;
        case atSoltandoRegador:
            Pegando(false);
            break;
        case atPegandoSemente:
            PegandoSemente();
            break;
        case atRegando:
            Regando();
            break;
        case atJogandoSemente:
            JogandoSemente();
            break;
        case atMorrendo:
            Morrendo();
            break;
        case atEnchendo:
            Enchendo();
            break;
        default:
            break;
    }
}

void TGaroto::Parado_() {
    AchaFrame(Parado());
    Coloca(PosY);
    // The handlers count their ticks from 0, so Passo has to be reset along with the state.
    auto muda = [this](uint8_t atividade) {
        Atividade = atividade;
        Passo = 0;
    };
    const bool nada = !Carrega();
    if (Comando == cmdDireita) {
        Direcao = 1;
        muda(atAndando);
    } else if (Comando == cmdEsquerda) {
        Direcao = -1;
        muda(atAndando);
    } else if (Comando == cmdAcao && nada) {
        muda(atSoprando);
    } else if (Comando == cmdAcao && ComRegador && Agua > 0) {
        muda(atRegando);
    } else if (Comando == cmdAcao && ComSemente) {
        muda(atJogandoSemente);
    } else if (Comando == cmdPulo && nada) {
        PuloAnda = false;
        muda(atPulando);
    } else if (Comando == cmdPegaSolta && AlcancaRegador && nada) {
        // With both the can and the sack in reach, the can wins because it is tested first.
        muda(atPegandoRegador);
    } else if (Comando == cmdPegaSolta && AlcancaSaco && nada) {
        muda(atPegandoSemente);
    } else if (Comando == cmdPegaSolta && ComRegador) {
        muda(atSoltandoRegador);
    }
}

void TGaroto::Andando_() {
    if (Comando == cmdDireita && Direcao == 1 && PosX > 564 && ComRegador) {
        Atividade = atEnchendo;
        Passo = 0;
        return;
    }
    // A cycle is eight pictures of 10 pixels: Passo 0 shows number 1, then 101 to 107 show 2 to 8.
    // This first step does not look for a released key, so a short tap still moves him 20 pixels,
    // stopping after the second step.
    if (Passo == 0) {
        DefineEspelhado(Direcao < 1);
        AchaFrame(Andando(1));
        PosX += 10 * Direcao;
        Coloca(PosY);
        Passo = 101;
        return;
    }
    if (Passo < 101 || Passo > 107) {
        // Never reached by the machine itself: start the cycle again.
        Passo = 0;
        return;
    }
    AchaFrame(Andando(Passo - 99));
    PosX += 10 * Direcao;
    Coloca(PosY);
    // Turning round goes through atParado, where Parado_ sets the new Direcao on the next tick.
    if ((Comando == cmdEsquerda && Direcao > 0) || (Comando == cmdDireita && Direcao < 0)) {
        Atividade = atParado;
        Passo = 0;
    } else if (Comando == cmdEsquerda || Comando == cmdDireita) {
        Passo = Passo >= 107 ? 0 : Passo + 1;
    } else if (Comando == cmdPulo && !Carrega()) {
        // Comando holds a single command, here the jump, so the direction has to come from the
        // keyboard: Left if held, otherwise right.
        if (teclado_.TeclaAbaixada(vk::VK_LEFT)) {
            DefineEspelhado(true);
            Direcao = -1;
        } else {
            DefineEspelhado(false);
            Direcao = 1;
        }
        PuloAnda = true;
        Atividade = atPulando;
        Passo = 0;
    } else {
        Atividade = atParado;
        Passo = 0;
    }
}

void TGaroto::Soprando() {
    AchaFrame(Numerado("SOP_", Passo + 1));
    Coloca(PosY);
    // Six ticks show SOP_01 to SOP_06, with the sound on the third. The command is looked at when
    // the cycle ends, so a breath once begun is finished, and holding the action key starts
    // another.
    const int32_t velho = Passo++;
    if (velho == 2) Toca(SomSopro);
    if (Passo > 5) {
        Passo = 0;
        Posta(WM_SOPROU);
    }
    if (Passo == 0 && Comando != cmdAcao) Atividade = atParado;
}

void TGaroto::Pulando() {
    int32_t quadro;
    // Twelve ticks, eleven pictures: Passo 0 to 3 show 1 to 4, Passo 4 and 5 both show 5, and 6 to
    // 11 show their own number.
    if (Passo <= 3)
        quadro = Passo + 1;
    else if (Passo <= 5)
        quadro = 5;
    else
        quadro = Passo;
    AchaFrame(Numerado("PUL_", quadro));
    if (Passo == 2) Toca(SomPulo);
    // Four ticks in the air, drawn 40 pixels higher; a forward jump covers 4 x 30 = 120 pixels.
    const bool noAr = Passo >= 4 && Passo <= 7;
    if (PuloAnda && noAr) PosX += 30 * Direcao;
    Coloca(noAr ? PosY - 40 : PosY);
    Passo = Passo >= 11 ? 0 : Passo + 1;
    if (Passo == 0) FimDoPulo();
}

// Holding Up chains jumps without a standing tick between them, as Atividade stays atPulando.
// Right is tested before Left, so it wins when both are held.
void TGaroto::FimDoPulo() {
    const bool acima = teclado_.TeclaAbaixada(vk::VK_UP);
    if (acima && teclado_.TeclaAbaixada(vk::VK_RIGHT)) {
        Direcao = 1;
        DefineEspelhado(false);
        PuloAnda = true;
    } else if (acima && teclado_.TeclaAbaixada(vk::VK_LEFT)) {
        PuloAnda = true;
        Direcao = -1;
        DefineEspelhado(true);
    } else if (acima) {
        PuloAnda = false;
    } else {
        Atividade = atParado;
    }
    Passo = 0;
}

void TGaroto::Pegando(bool regador) {
    // Taking the can bends down; putting it down is the same picture run backwards.
    const int32_t quadro = regador ? Passo + 1 : 4 - Passo;
    AchaFrame(Numerado("PEG_", quadro < 1 ? 1 : quadro > 4 ? 4 : quadro));
    Coloca(PosY);
    const int32_t velho = Passo++;
    if (velho == 1) Toca(regador ? SomPegaRegador : SomSoltaRegador);
    // The third of four ticks. The report goes out one tick before ComRegador changes, so its
    // handler still sees the old value, and the queue is then run at once.
    if (Passo == 3 && JanelaJogo.Fila != nullptr) {
        Envia(regador ? WM_PEGOU_REGADOR : WM_SOLTOU_REGADOR);
        JanelaJogo.Fila->ProcessaMensagens();
    }
    if (Passo >= 4) {
        Atividade = atParado;
        Passo = 0;
        ComRegador = regador;
    }
}

void TGaroto::PegandoSemente() {
    static constexpr int32_t Quadros[] = {1, 2, 5, 2};
    AchaFrame(Numerado("PEG_", Quadros[Passo >= 0 && Passo <= 3 ? Passo : 3]));
    Coloca(PosY);
    const int32_t velho = Passo++;
    if (velho == 1) Toca(SomPegaSemente);
    if (Passo >= 4) {
        // Sent before ComSemente is set: while the handler runs, the hand still counts as empty.
        Envia(WM_PEGOU_SEMENTE);
        Atividade = atParado;
        Passo = 0;
        ComSemente = true;
    }
}

void TGaroto::Regando() {
    if (Passo == 0)
        Toca(SomRega, true);
    else
        AchaFrame(Passo % 2 == 1 ? "REG_02" : "REG_01");
    Coloca(PosY);
    const int32_t velho = Passo++;
    // Passo 1 pours one unit, and wrapping from 10 to 1 pours again nine ticks later without
    // restarting the looped sound. With Agua at 3 and the key held, he pours on ticks 2, 11 and
    // 20, then stops.
    if (velho == 1) {
        Posta(WM_REGOU);
        --Agua;
    }
    // Passo is above 1 only after the first pour, so even a brief press uses one unit.
    if (Passo > 1 && (Comando != cmdAcao || Agua < 1)) {
        ParaSons();
        Atividade = atParado;
        Passo = 0;
    }
    if (Passo > 9) Passo = 1;
}

void TGaroto::JogandoSemente() {
    AchaFrame(Numerado("SEM_", Passo + 1 > 4 ? 4 : Passo + 1));
    Coloca(PosY);
    const int32_t velho = Passo++;
    if (velho == 1) Toca(SomJogaSemente);
    if (Passo >= 4) {
        // Raised in the same tick that empties the hand, so the seed is not missing from both
        // counts. Within this class, Recomeca alone lowers it.
        ++SementesNoAr;
        Posta(WM_PLANTOU);
        Atividade = atParado;
        Passo = 0;
        ComSemente = false;
    }
}

void TGaroto::Morrendo() {
    AchaFrame(Numerado("MOR_", Passo <= 7 ? Passo + 1 : 9));
    ++Passo;
    Coloca(PosY);
    // The state is not left here: from the 60th tick the message is posted on each tick until
    // something outside, such as Recomeca, changes Atividade.
    if (Passo >= 60) Posta(WM_MORREU);
}

void TGaroto::Enchendo() {
    if (Agua < 10) {
        if (Passo == 0) Toca(SomEnche);
        static const char* const Quadros[] = {"PEG_04", "PEG_03", "ENC_01", "ENC_02",
                                              "ENC_03", "ENC_04", "ENC_05", "ENC_04",
                                              "ENC_05", "ENC_04", "ENC_05"};
        AchaFrame(Quadros[Passo >= 0 && Passo <= 10 ? Passo : 10]);
        // At 565 the test in Andando_ for more than 564 holds, so pressing Right again resumes
        // filling without a step.
        PosX = 565;
        Coloca(PosY);
        ++Passo;
        if (Comando == cmdDireita) {
            // The first unit takes 11 ticks; going back to 5 repeats the last six pictures, so
            // later units take 6 each. An empty can is full after 11 + 9 x 6 = 65 ticks.
            if (Passo >= 11) {
                Passo = 5;
                if (Agua < 10) ++Agua;
            }
            return;
        }
    }
    // Reached when the can is full or Right is let go; water already gained is kept.
    ParaSons();
    Atividade = atParado;
    Passo = 0;
}

}  // namespace tz
