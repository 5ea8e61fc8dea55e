#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tz {

// One phase: its password, the seeds in the bag, the balloons and their speed, the snake.
struct TFase {
    const char* Senha;
    int16_t Sementes;
    int16_t MaxBaloes;
    int32_t VelocidadeBase;      // hundredths of a pixel per tick
    int32_t VariacaoVelocidade;  // a draw below this is added
    bool TemCobra;
    int32_t EsperaInicialCobra;  // ticks from the phase start to the first snake
    int32_t EsperaBaseCobra;
    int32_t VariacaoEsperaCobra;
    int16_t MaxVoltasCobra;
    int32_t DistanciaVoltaCobra;
};

constexpr int NumFases = 10;
// Phases 1..10 at indices 0..9.
extern const std::array<TFase, NumFases> Fases;

// What a typed password asks for.
struct PedidoSenha {
    enum class Palavra { Nenhuma, Aeronave, Tartarug, Lerd, Padrao };
    Palavra palavra = Palavra::Nenhuma;
    int fase = 0;  // 1..10, or 0 when it names no phase
};

// The text as the dialog's "Ok" compares it: blanks off both ends, upper case, the first 10
// characters; then the four words and the ten passwords, in that order.
PedidoSenha ConfereSenha(const std::string& texto);
// The interval a speed word sets, or 0 for the others.
int32_t IntervaloDaPalavra(PedidoSenha::Palavra p);

}  // namespace tz
