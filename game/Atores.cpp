/*
 * Moves a tree, a balloon, a snake and an airship one tick per call to their Avanca methods. Each
 * tick picks the frame first and then places PontoAncora, because the named points belong to a
 * frame. A tree runs on its stage number, a balloon on its speeds and burst flag, a snake on
 * Ativa, and the airship on its visibility. A launch or start method, or for the airship the end
 * of its wait, brings an actor on; its own tick hides it again.
 */
#include "game/Atores.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "game/Aleatorio.h"
#include "game/Garoto.h"
#include "platform/CaminhoDisco.h"
#include "platform/sound/TzWaveCenter.h"

namespace tz {

// Saturates instead of converting out of range, which is undefined in C++: 2147483520 is the
// largest float below 2^31. NaN gives 0.
int32_t Trunca(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483520.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// --- TArvore

namespace {

// The stage must be even, 2 to 10: stage 6 gives index 6 / 2 - 1 = 2, the list that starts with
// QUE_10.
const std::vector<std::string>& FramesQueima(uint8_t estagio) {
    static const std::array<std::vector<std::string>, 5> listas{{
        {"QUE_00", "QUE_01", "QUE_03", "QUE_04"},
        {"QUE_05", "QUE_06", "QUE_07", "QUE_08", "QUE_09"},
        {"QUE_10", "QUE_19", "QUE_20", "QUE_21", "QUE_22"},
        {"QUE_13", "QUE_14", "QUE_17", "QUE_18", "QUE_19", "QUE_20", "QUE_21", "QUE_22"},
        {"QUE_15", "QUE_16", "QUE_17", "QUE_18", "QUE_19", "QUE_20", "QUE_21", "QUE_22"},
    }};
    return listas[static_cast<size_t>(estagio / 2 - 1)];
}

void Toca(tzWaveBuffer* som) {
    if (som != nullptr) som->Toca(false);
}

}  // namespace

void TArvore::Coloca(TzSprite& modelo, int32_t x, int32_t y) {
    UsaFramesDe(modelo);
    LugarX = x;
    LugarY = y;
    Limpa();
}

// LugarX and LugarY are kept, so the same place can be planted again.
void TArvore::Limpa() {
    DefineVisivel(false);
    AchaFrame("NOR_00");
    PosicionaPonto(PontoAncora, LugarX, LugarY);
    Estagio = 0;
    Contador = 0;
    Plantada = false;
    Regada = false;
}

// Odd stages are standing trees and the next even number is the same tree burning, so 5 becomes 6.
// Other stages keep their number, but the counter restarts in every case: a fire already burning
// begins its list again.
void TArvore::PegaFogo() {
    Toca(SomQueima);
    if (Estagio == 1 || Estagio == 3 || Estagio == 5 || Estagio == 7 || Estagio == 9) ++Estagio;
    Contador = 0;
}

void TArvore::AvancaArvore() {
    switch (Estagio) {
        case 0:
        case 1:
        case 3:
        case 5:
        case 7: {
            if (!Regada || (Estagio == 0 && !Plantada)) return;
            // Only watered ticks count, and the 74th one grows the tree.
            if (++Contador < 74) return;
            Contador = 0;
            // Growth stays on odd stages: 0, 1, 3, 5, 7, 9. Halving gives the picture, so stage 1
            // shows NOR_00 and stage 9 NOR_04. Regada is then cleared, so each step needs a new
            // watering.
            Estagio = static_cast<uint8_t>(Estagio == 0 ? 1 : Estagio + 2);
            AchaFrame("NOR_0" + std::to_string(Estagio / 2));
            DefineVisivel(true);
            PosicionaPonto(PontoAncora, LugarX, LugarY);
            Regada = false;
            Toca(SomCresce);
            return;
        }
        case 9:
            return;
        case 2:
        case 4:
        case 6:
        case 8:
        case 10: {
            const std::vector<std::string>& frames = FramesQueima(Estagio);
            // A count past the list (never reached by the tick itself) ends the fire too.
            if (Contador < 0 || static_cast<size_t>(Contador) >= frames.size()) {
                Limpa();
                return;
            }
            AchaFrame(frames[static_cast<size_t>(Contador)]);
            PosicionaPonto(PontoAncora, LugarX, LugarY);
            ++Contador;
            // The last frame is replaced in the same tick: the place is empty again.
            if (static_cast<size_t>(Contador) >= frames.size()) Limpa();
            return;
        }
        default:
            return;
    }
}

// --- TBalao

void TBalao::ColocaBalao(TzSprite& modelo) {
    UsaFramesDe(modelo);
    PreparaBalao();
}

void TBalao::PreparaBalao() {
    Cor = 1;
    DefineTransparente(true);
    DefineVisivel(false);
    PosicaoX = 320.0f;
    PosicaoY = 20.0f;
    VelX = 0;
    VelY = 0;
    VelMaxima = 0.5f;
    Gravidade = 0.5f;
    Atrito = 0.01f;
    Vida = 1000;
    Estourando = 0;
    PassoEstouro = 0;
}

void TBalao::LancaBalao(int32_t velocidadeBase, int32_t variacaoVelocidade, TAleatorio& aleatorio) {
    aleatorio.Ressemeia();
    Cor = 1 + aleatorio.Sorteia(5);
    // Two reseeds within one millisecond repeat the seed, which ties place to colour: colour 1
    // then falls at x 0 to 127, colour 2 at 128 to 255.
    aleatorio.Ressemeia();
    PosicaoX = static_cast<float>(aleatorio.Sorteia(640));
    PosicaoY = 20.0f;
    VelY = 0;
    DefineVisivel(true);
    Vida = 500 + aleatorio.Sorteia(500);
    // Hundredths of a pixel per tick: base 50 with variation 100 gives 0.50 to 1.49. The sum is
    // 64-bit so that it can't overflow.
    VelMaxima = static_cast<float>(
        (int64_t{velocidadeBase} + aleatorio.Sorteia(variacaoVelocidade)) * 0.01);
}

void TBalao::Estoura() {
    Estourando = 1;
    PassoEstouro = 0;
}

// Only the horizontal distance counts. With the balloon at x 300, the point at 340 and force 2, dx
// is -40: VelX drops by 4, away from the point, and VelY by 10, upwards. From 70 pixels on nothing
// happens.
void TBalao::Empurra(Ponto ponto, int32_t forca) {
    const int64_t dx = int64_t{Trunca(PosicaoX)} - ponto.X;
    const int64_t d = dx < 0 ? -dx : dx;
    if (d < 20) {
        VelY -= static_cast<float>(10 * forca);
    } else if (d < 70) {
        VelX += static_cast<float>(dx < 0 ? -2 * forca : 2 * forca);
        VelY -= static_cast<float>(5 * forca);
    }
}

void TBalao::Coloca() {
    PosicionaPonto(PontoAncora, Trunca(PosicaoX), Trunca(PosicaoY));
}

void TBalao::AvancaBalao() {
    char nome[16];
    if (Estourando == 0) {
        // The limit is tested before adding, so the speed may pass it by less than one Gravidade:
        // with 0.5 and a limit of 0.7 it settles at 1.0.
        if (VelY < VelMaxima) VelY += Gravidade;
        PosicaoY += VelY;
        PosicaoX += VelX;
        if (VelX > 0)
            VelX -= Atrito;
        else if (VelX < 0)
            VelX += Atrito;
        if (PosicaoX < 0 || PosicaoX > 639) VelX = -VelX;
        if (PosicaoY <= 10) {
            PosicaoY = 11;
            VelY = 0;
        }
        std::snprintf(nome, sizeof nome, "BL%1d_01", static_cast<int>(Cor));
        AchaFrame(nome);
        Coloca();
        --Vida;
        // Reaching the ground or running out of life only starts the burst; its first picture
        // comes on the next tick.
        if (PosicaoY >= 440 || Vida <= 0) {
            Estourando = 1;
            PassoEstouro = 0;
        }
        return;
    }
    static constexpr std::array<int, 5> Picture{2, 3, 4, 5, 5};
    const int p =
        PassoEstouro >= 0 && PassoEstouro < 5 ? Picture[static_cast<size_t>(PassoEstouro)] : 5;
    std::snprintf(nome, sizeof nome, "BL%1d_%.2d", static_cast<int>(Cor), p);
    AchaFrame(nome);
    // The fifth burst tick hides the balloon and clears the flag, so later ticks take the flying
    // branch again.
    if (++PassoEstouro >= 5) {
        DefineVisivel(false);
        Estourando = 0;
        PassoEstouro = 0;
    }
    if (VelY < VelMaxima) VelY += Gravidade;
    PosicaoY += VelY;
    PosicaoX += VelX;
    if (PosicaoX < 0 || PosicaoX > 639) VelX = -VelX;
    Coloca();
}

// --- Tcobra

Tcobra::Tcobra(const std::string& pastaArte) {
    CarregaArquivo(CaminhoDisco::Resolve(pastaArte + "cobra.spr"));
    Ativa = 0;
    PassoCobra = 0;
    DefineVisivel(false);
    DefineTransparente(true);
    DefineEspelhado(false);
}

// Direcao must be set before this call: 1 enters from the left edge, anything else from the right,
// mirrored.
void Tcobra::Parte() {
    Ativa = 1;
    PassoCobra = 0;
    DefineVisivel(true);
    if (Direcao == 1) {
        CobraX = 0;
        DefineEspelhado(false);
    } else {
        CobraX = 640;
        DefineEspelhado(true);
    }
}

void Tcobra::AvancaCobra() {
    if (Ativa != 1) return;
    DefineVisivel(true);
    AchaFrame("AND_0" + std::to_string(PassoCobra + 1));
    PassoCobra = static_cast<int16_t>(PassoCobra >= 3 ? 0 : PassoCobra + 1);
    CobraX = static_cast<int16_t>(CobraX + Direcao * Velocidade);
    PosicionaPonto(PontoAncora, CobraX, CobraY);
    if (Voltas > 0 && Alvo != nullptr) {
        const int32_t d = Alvo->PosX - CobraX;
        const bool passou = (d < 0 && Direcao > 0) || (d > 0 && Direcao < 0);
        // Turns back once it has overshot the target: heading right at 400 with the target at 300
        // and DistanciaVolta 60, it reverses and uses up one of Voltas.
        if (passou && std::abs(d) > DistanciaVolta) {
            Direcao = static_cast<int16_t>(-Direcao);
            DefineEspelhado(!Espelhado);
            --Voltas;
        }
    }
    // Testing the heading too lets a snake start on an edge, or turn round at one, without being
    // ended there.
    if ((Direcao > 0 && CobraX >= 640) || (Direcao < 0 && CobraX <= 0)) {
        DefineVisivel(false);
        Ativa = 0;
    }
}

// --- TDirigivel

TDirigivel::TDirigivel(const std::string& pastaArte, TAleatorio& aleatorio)
    : aleatorio_(aleatorio) {
    CarregaArquivo(CaminhoDisco::Resolve(pastaArte + "dirigivel.spr"));
    DefineVisivel(false);
}

void TDirigivel::PreparaDirigivel() {
    DefineTransparente(true);
    DefineVisivel(false);
    EsperaDirigivel = 1000 + aleatorio_.Sorteia(1000);
    PassoDirigivel = 0;
}

void TDirigivel::AvancaDirigivel() {
    if (!Visible) {
        // A wait of 1000 brings the airship in on the 1000th call.
        if (--EsperaDirigivel > 0) return;
        DefineVisivel(true);
        DirX = 640;
        DirY = static_cast<int16_t>(40 + aleatorio_.Sorteia(150));
        DefineFrame(0);
        PosicionaPonto(PontoAncora, DirX, DirY);
    }
    if (PassoDirigivel >= 1) {
        // The picture changes every second tick and wraps after four frames, or sooner if the
        // sprite has fewer.
        DefineFrame(Frame + 1 >= 4 || Frame + 1 >= NumFrames() ? 0 : Frame + 1);
        PassoDirigivel = 0;
    } else {
        ++PassoDirigivel;
    }
    DirX = static_cast<int16_t>(DirX - 2);
    PosicionaPonto(PontoAncora, DirX, DirY);
    // From 640 at 2 pixels a tick, the crossing ends on the 421st tick, at -202; a new wait is
    // then drawn.
    if (DirX < -200) PreparaDirigivel();
}

}  // namespace tz
