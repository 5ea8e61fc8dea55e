/*
 * Synthesises short sounds by adding voices into one buffer of doubles. Nota and Sopro can be
 * called in any order and may overlap, because each adds to what is already there; samples past
 * the buffer's end are dropped. Termina scales the finished mix, so a volume counts only relative
 * to the other voices of its track.
 */
#include "tools/disco/Sintetizador.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tz::disco {

Sintetizador::Sintetizador(double segundos, uint32_t taxa)
    : taxa_(taxa), mistura_(static_cast<size_t>(segundos * taxa), 0.0) {}

void Sintetizador::Nota(int midi, double inicio, double duracao, double volume, Timbre timbre) {
    const double f = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    // Times are truncated to unsigned sample positions, so neither `inicio` nor `duracao` may be
    // negative.
    const size_t a = static_cast<size_t>(inicio * taxa_);
    const size_t n = static_cast<size_t>(duracao * taxa_);
    for (size_t i = 0; i < n && a + i < mistura_.size(); ++i) {
        const double t = static_cast<double>(i) / taxa_;
        const double fase = 2.0 * std::numbers::pi * f * t;
        double onda = 0, envelope = 0;
        const double ataque = std::min(1.0, t / 0.008);
        // An 8 ms rise and a closing 30 ms fade keep the note from clicking at its ends.
        const double saida = std::min(1.0, (duracao - t) / 0.03);
        switch (timbre) {
            case Timbre::Sino:
                onda = std::sin(fase) + 0.45 * std::sin(2.76 * fase) + 0.2 * std::sin(5.4 * fase);
                envelope = std::exp(-5.0 * t);
                break;
            case Timbre::Flauta:
                onda = std::sin(fase) + 0.25 * std::sin(2 * fase) + 0.08 * std::sin(3 * fase);
                // A slower 50 ms rise, with a tremolo of about 6.2 swings a second between 0.7 and
                // 1.0.
                envelope = std::min(1.0, t / 0.05) * (0.85 + 0.15 * std::sin(2 * 3.1 * t * 6.28));
                break;
            case Timbre::Marimba:
                onda = std::sin(fase) + 0.3 * std::sin(4 * fase);
                envelope = std::exp(-9.0 * t);
                break;
        }
        mistura_[a + i] += volume * onda * envelope * ataque * std::max(0.0, saida);
    }
}

void Sintetizador::Sopro(double inicio, double duracao, double volume, double corteInicial,
                         double corteFinal, uint32_t semente) {
    const size_t a = static_cast<size_t>(inicio * taxa_);
    const size_t n = static_cast<size_t>(duracao * taxa_);
    uint32_t estado = semente * 2654435761u + 1;
    double filtrado = 0;
    for (size_t i = 0; i < n && a + i < mistura_.size(); ++i) {
        estado = estado * 1664525u + 1013904223u;
        // The upper 24 bits of the state are mapped to the range from -1 to just below 1.
        const double ruido = static_cast<double>(estado >> 8) / 8388608.0 - 1.0;
        const double p = static_cast<double>(i) / static_cast<double>(n);
        const double corte = corteInicial + (corteFinal - corteInicial) * p;
        // Coefficient of a one-pole low-pass, recomputed as the cutoff moves: at 22050 Hz, a
        // cutoff of 300 gives about 0.08 and 3500 about 0.63.
        const double k = 1.0 - std::exp(-2.0 * std::numbers::pi * corte / taxa_);
        filtrado += k * (ruido - filtrado);
        const double envelope = std::sin(std::numbers::pi * p);
        mistura_[a + i] += volume * filtrado * envelope;
    }
}

SomPcm Sintetizador::Termina() const {
    // Starts above zero so that a silent track does not cause a division by zero.
    double pico = 1e-9;
    for (double v : mistura_) pico = std::max(pico, std::abs(v));
    SomPcm som;
    som.Taxa = taxa_;
    som.Amostras.reserve(mistura_.size());
    const double escala = 0.8 * 32767.0 / pico;
    for (double v : mistura_) som.Amostras.push_back(static_cast<int16_t>(std::lround(v * escala)));
    return som;
}

SomPcm SomPlim() {
    Sintetizador s(0.45);
    s.Nota(91, 0.0, 0.45, 1.0, Sintetizador::Timbre::Sino);
    s.Nota(98, 0.05, 0.4, 0.6, Sintetizador::Timbre::Sino);
    return s.Termina();
}

// A whoosh under a rising five-note run, one key per destination, so each object sounds its
// own; it lasts about as long as its movie.
SomPcm SomTransicao(int numero) {
    static constexpr int Escala[] = {0, 2, 4, 7, 9, 12, 14, 16};
    // Steps of 5 modulo 12 reach all twelve keys before repeating: numbers 0, 1, 2 and 3 give 60,
    // 65, 70 and 63.
    const int raiz = 60 + (numero * 5) % 12;
    Sintetizador s(1.2);
    s.Sopro(0.0, 1.1, 0.5, 300, 3500, static_cast<uint32_t>(numero + 1));
    // The run begins on one of three scale steps. The highest index is 4 + 2 = 6, inside the
    // table, provided `numero` is not negative.
    for (int i = 0; i < 5; ++i)
        s.Nota(raiz + Escala[i + (numero % 3)], 0.12 + 0.16 * i, 0.35, 0.7,
               Sintetizador::Timbre::Marimba);
    s.Nota(raiz + 12, 0.95, 0.25, 0.5, Sintetizador::Timbre::Sino);
    return s.Termina();
}

// A gentle falling tune: "see you soon".
SomPcm SomDespedida() {
    static constexpr int Notas[] = {79, 76, 72, 74, 71, 67, 72};
    static constexpr double Duracoes[] = {0.3, 0.3, 0.5, 0.3, 0.3, 0.5, 1.0};
    Sintetizador s(3.4);
    double t = 0.05;
    for (int i = 0; i < 7; ++i) {
        // Each note sounds 0.1 s beyond its step, under the soft start of the next; the last one
        // ends at 3.35 s, within the track.
        s.Nota(Notas[i], t, Duracoes[i] + 0.1, 0.8, Sintetizador::Timbre::Flauta);
        t += Duracoes[i];
    }
    s.Nota(48, 0.05, 1.2, 0.35, Sintetizador::Timbre::Flauta);
    s.Nota(55, 1.3, 1.2, 0.35, Sintetizador::Timbre::Flauta);
    s.Nota(60, 2.4, 1.0, 0.35, Sintetizador::Timbre::Flauta);
    return s.Termina();
}

// A bright call while the name arrives, ending on a held chord.
SomPcm SomAbertura() {
    static constexpr int Notas[] = {60, 64, 67, 72, 67, 72, 76, 79};
    Sintetizador s(4.0);
    s.Sopro(0.0, 0.8, 0.4, 500, 4000, 7);
    for (int i = 0; i < 8; ++i)
        s.Nota(Notas[i], 0.1 + 0.22 * i, 0.4, 0.7, Sintetizador::Timbre::Marimba);
    // The chord enters at 1.9 s, while the last marimba note, begun at 1.64 s, still sounds, and
    // ends at 3.8 s.
    for (int n : {72, 76, 79, 84}) s.Nota(n, 1.9, 1.9, 0.4, Sintetizador::Timbre::Flauta);
    for (int i = 0; i < 6; ++i)
        s.Nota(96 + (i % 3) * 3, 2.0 + 0.25 * i, 0.3, 0.25, Sintetizador::Timbre::Sino);
    return s.Termina();
}

}  // namespace tz::disco
