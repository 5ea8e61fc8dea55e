#pragma once

#include <cstdint>
#include <string>

#include "engine/TzSprite.h"

namespace tz {

class TAleatorio;
class TGaroto;
class tzWaveBuffer;

// Every actor stands on the ground by its point "0".
inline constexpr const char* PontoAncora = "0";

// A tree place and the tree on it: planted, watered, grown stage by stage, burnt down by a
// balloon. Lies in the stage's fixed layer and shares the main window's tree frames.
class TArvore : public TzSprite {
  public:
    int32_t LugarX = 0;
    int32_t LugarY = 0;
    // 0 nothing; 1, 3, 5, 7, 9 growth stages one to five; 2, 4, 6, 8, 10 burning down from
    // stage 1..5.
    uint8_t Estagio = 0;
    int32_t Contador = 0;
    bool Plantada = false;
    bool Regada = false;
    tzWaveBuffer* SomCresce = nullptr;
    tzWaveBuffer* SomQueima = nullptr;

    void Coloca(TzSprite& modelo, int32_t x, int32_t y);
    void Limpa();
    void PegaFogo();
    void AvancaArvore();
    bool Crescida() const { return Estagio == 9; }
};

// A fire balloon drifting down; bursts on the ground, of age, on a tree or at a phase's end.
// Positions and speeds are 32-bit floats, truncated only to draw.
class TBalao : public TzSprite {
  public:
    uint8_t Estourando = 0;
    int16_t PassoEstouro = 0;
    float PosicaoX = 0, PosicaoY = 0;
    float VelX = 0, VelY = 0;
    float VelMaxima = 0;
    float Atrito = 0;
    float Gravidade = 0;
    int32_t Cor = 1;
    int32_t Vida = 0;

    void ColocaBalao(TzSprite& modelo);
    void PreparaBalao();
    void LancaBalao(int32_t velocidadeBase, int32_t variacaoVelocidade, TAleatorio& aleatorio);
    void Estoura();
    // The blow from a point (the boy's anchor) with a strength.
    void Empurra(Ponto ponto, int32_t forca);
    void AvancaBalao();

  private:
    void Coloca();
};

// The snake: crosses the ground from one edge to the other, turning back at most Voltas times
// once it has passed the boy by more than DistanciaVolta.
class Tcobra : public TzSprite {
  public:
    explicit Tcobra(const std::string& pastaArte);

    uint8_t Ativa = 0;
    int16_t PassoCobra = 0;
    int16_t CobraX = 0;
    int16_t CobraY = 455;
    TGaroto* Alvo = nullptr;
    int16_t Direcao = 1;
    int16_t Velocidade = 10;
    int16_t Voltas = 0;
    int16_t DistanciaVolta = 100;

    void Parte();
    void AvancaCobra();
};

// The airship: scenery that crosses the sky from right to left now and then.
class TDirigivel : public TzSprite {
  public:
    TDirigivel(const std::string& pastaArte, TAleatorio& aleatorio);

    int16_t DirX = 0;
    int16_t DirY = 0;
    int32_t EsperaDirigivel = 0;
    int16_t PassoDirigivel = 0;

    void PreparaDirigivel();
    void AvancaDirigivel();

  private:
    TAleatorio& aleatorio_;
};

// Float to int towards zero, kept inside 32 bits.
int32_t Trunca(float v);

}  // namespace tz
