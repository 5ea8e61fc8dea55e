#include "tools/disco/SonsJogo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tz::disco {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr uint32_t Taxa = 22050;

// A mono mixing buffer with the few voices the effects need.
class Efeito {
  public:
    explicit Efeito(double segundos) : s_(static_cast<size_t>(segundos * Taxa), 0.0) {}

    // A tone gliding from one frequency to another; `brilho` adds odd harmonics (0 a pure sine).
    void Tom(double inicio, double duracao, double f0, double f1, double volume, double brilho,
             double queda) {
        const size_t a = static_cast<size_t>(inicio * Taxa);
        const size_t n = static_cast<size_t>(duracao * Taxa);
        double fase = 0;
        for (size_t i = 0; i < n && a + i < s_.size(); ++i) {
            const double t = static_cast<double>(i) / Taxa;
            const double f = f0 * std::pow(f1 / f0, t / duracao);
            fase += 2 * Pi * f / Taxa;
            const double onda =
                std::sin(fase) + brilho * (std::sin(3 * fase) / 3 + std::sin(5 * fase) / 5);
            const double env = std::min(1.0, t / 0.005) * std::exp(-queda * t) *
                               std::min(1.0, (duracao - t) / 0.02);
            s_[a + i] += volume * onda * std::max(0.0, env);
        }
    }

    // Noise through a low-pass whose cutoff moves, under a rise-and-fall envelope.
    void Ruido(double inicio, double duracao, double volume, double corte0, double corte1,
               uint32_t semente, double ataque = 0.5) {
        const size_t a = static_cast<size_t>(inicio * Taxa);
        const size_t n = static_cast<size_t>(duracao * Taxa);
        uint32_t x = semente * 2654435761u + 7;
        double baixo = 0, muitoBaixo = 0;
        for (size_t i = 0; i < n && a + i < s_.size(); ++i) {
            x = x * 1664525u + 1013904223u;
            const double r = static_cast<double>(x >> 8) / 8388608.0 - 1.0;
            const double f = static_cast<double>(i) / static_cast<double>(n);
            const double corte = corte0 + (corte1 - corte0) * f;
            baixo += (1 - std::exp(-2 * Pi * corte / Taxa)) * (r - baixo);
            // Less rumble: the lowest part is taken out again.
            muitoBaixo += (1 - std::exp(-2 * Pi * 120.0 / Taxa)) * (baixo - muitoBaixo);
            const double env = f < ataque ? f / ataque : (1 - f) / (1 - ataque);
            s_[a + i] += volume * (baixo - muitoBaixo) * env;
        }
    }

    // Short clicks at fixed pseudo-random moments: the crackle of a fire.
    void Estalos(double inicio, double duracao, int quantos, double volume, uint32_t semente) {
        uint32_t x = semente * 747796405u + 1;
        for (int k = 0; k < quantos; ++k) {
            x = x * 1664525u + 1013904223u;
            const double t = inicio + duracao * static_cast<double>(x >> 8) / 16777216.0;
            x = x * 1664525u + 1013904223u;
            const double f = 900 + 2500 * static_cast<double>(x >> 8) / 16777216.0;
            Tom(t, 0.012, f, f * 0.7, volume, 1.0, 200);
        }
    }

    // The same sound made to repeat: its last `cruza` seconds are faded into its start.
    Efeito Laco(double cruza) const {
        const size_t f = static_cast<size_t>(cruza * Taxa);
        Efeito e(0);
        e.s_.assign(s_.begin(), s_.end() - static_cast<std::ptrdiff_t>(f));
        for (size_t i = 0; i < f; ++i) {
            const double k = static_cast<double>(i) / static_cast<double>(f);
            e.s_[i] = e.s_[i] * k + s_[s_.size() - f + i] * (1 - k);
        }
        return e;
    }

    SomPcm Termina(double pico = 0.8) const {
        double maior = 1e-9;
        for (double v : s_) maior = std::max(maior, std::abs(v));
        SomPcm som;
        som.Taxa = Taxa;
        som.Amostras.reserve(s_.size());
        for (double v : s_)
            som.Amostras.push_back(static_cast<int16_t>(std::lround(v * pico * 32767.0 / maior)));
        return som;
    }

  private:
    std::vector<double> s_;
};

double Nota(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SomPcm ArvoreCresce() {
    // A rising sparkle: a bright arpeggio over a soft swell.
    Efeito e(0.9);
    const int notas[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i)
        e.Tom(0.02 + i * 0.09, 0.45, Nota(notas[i]), Nota(notas[i]), 0.5, 0.2, 6);
    e.Tom(0.0, 0.8, Nota(60), Nota(67), 0.25, 0.0, 2);
    return e.Termina();
}

SomPcm ArvorePegaFogo() {
    Efeito e(1.0);
    e.Ruido(0.0, 1.0, 1.0, 400, 2500, 3, 0.25);
    e.Estalos(0.05, 0.9, 22, 0.35, 5);
    e.Tom(0.0, 0.5, 180, 90, 0.3, 0.5, 4);
    return e.Termina();
}

SomPcm SoltaRegador() {
    // A hollow tin set down: a low knock and its ring.
    Efeito e(0.3);
    e.Tom(0.0, 0.28, 170, 140, 0.8, 0.3, 18);
    e.Tom(0.0, 0.25, 610, 600, 0.25, 0.0, 20);
    e.Tom(0.0, 0.25, 1370, 1360, 0.15, 0.0, 25);
    return e.Termina();
}

SomPcm PegaRegador() {
    // The handle's clink as it is lifted.
    Efeito e(0.3);
    e.Tom(0.0, 0.12, 700, 900, 0.5, 0.3, 25);
    e.Tom(0.08, 0.2, 1100, 1250, 0.5, 0.2, 18);
    e.Tom(0.08, 0.2, 2480, 2500, 0.15, 0.0, 20);
    return e.Termina();
}

SomPcm Rega() {
    // Running water with drops; looped while the boy pours.
    Efeito e(1.35);
    e.Ruido(0.0, 1.35, 0.7, 2200, 2200, 11, 0.02);
    for (int i = 0; i < 9; ++i) {
        const double t = 0.05 + i * 0.137 + (i % 3) * 0.021;
        const double f = 700 + (i * 173) % 500;
        e.Tom(t, 0.06, f, f * 1.6, 0.25, 0.0, 40);
    }
    return e.Laco(0.15).Termina(0.6);
}

SomPcm PegaSemente() {
    Efeito e(0.3);
    e.Ruido(0.0, 0.18, 0.6, 3000, 5000, 17, 0.3);
    e.Tom(0.15, 0.1, 500, 900, 0.6, 0.0, 25);
    return e.Termina();
}

SomPcm JogaSemente() {
    // A swish and a little falling whistle as the seed flies.
    Efeito e(0.5);
    e.Ruido(0.0, 0.3, 0.8, 800, 5000, 19, 0.6);
    e.Tom(0.1, 0.35, 1400, 700, 0.35, 0.0, 4);
    return e.Termina();
}

SomPcm Enche() {
    // The can filling: a gurgle that rises as the water does.
    Efeito e(1.0);
    e.Ruido(0.0, 1.0, 0.5, 1500, 3000, 23, 0.1);
    for (int i = 0; i < 10; ++i) {
        const double f = 220 + i * 45;
        e.Tom(0.04 + i * 0.09, 0.08, f, f * 1.5, 0.45, 0.0, 30);
    }
    return e.Termina();
}

SomPcm Morte() {
    // Four falling notes, the last one drooping: gentle, not frightening.
    Efeito e(1.7);
    const int notas[] = {67, 66, 65, 64};
    for (int i = 0; i < 3; ++i)
        e.Tom(i * 0.28, 0.26, Nota(notas[i]), Nota(notas[i]) * 0.97, 0.6, 0.6, 2);
    e.Tom(0.84, 0.8, Nota(notas[3]), Nota(notas[3] - 5), 0.6, 0.6, 2.5);
    return e.Termina();
}

SomPcm Pulo() {
    Efeito e(0.35);
    e.Tom(0.0, 0.3, 260, 820, 0.7, 0.5, 6);
    return e.Termina();
}

SomPcm Sopro() {
    Efeito e(0.55);
    e.Ruido(0.0, 0.55, 1.0, 600, 1800, 29, 0.3);
    e.Ruido(0.05, 0.45, 0.4, 3000, 4000, 31, 0.4);
    return e.Termina();
}

// --- the music

constexpr int Tpq = 480;  // ticks a quarter note
constexpr int Compasso = 4 * Tpq;

struct Evento {
    uint32_t Tique;
    int Ordem;  // at one tick: note-offs first, so a repeated note restarts cleanly
    std::vector<uint8_t> Bytes;
};

class Trilha {
  public:
    explicit Trilha(uint8_t canal) : canal_(canal) {}
    void Nota(uint32_t tique, uint32_t duracao, int nota, int forca) {
        if (nota < 0) return;
        ev_.push_back({tique, 1, {uint8_t(0x90 | canal_), uint8_t(nota), uint8_t(forca)}});
        ev_.push_back({tique + duracao, 0, {uint8_t(0x80 | canal_), uint8_t(nota), 0}});
    }
    void Controle(uint8_t numero, uint8_t valor) {
        ev_.push_back({0, -1, {uint8_t(0xB0 | canal_), numero, valor}});
    }
    void Programa(uint8_t programa) { ev_.push_back({0, -1, {uint8_t(0xC0 | canal_), programa}}); }
    void Meta(uint32_t tique, uint8_t tipo, const std::vector<uint8_t>& dados) {
        std::vector<uint8_t> b = {0xFF, tipo, uint8_t(dados.size())};
        b.insert(b.end(), dados.begin(), dados.end());
        ev_.push_back({tique, -1, b});
    }

    std::vector<uint8_t> Bloco() const {
        std::vector<Evento> ev = ev_;
        std::stable_sort(ev.begin(), ev.end(), [](const Evento& a, const Evento& b) {
            return a.Tique != b.Tique ? a.Tique < b.Tique : a.Ordem < b.Ordem;
        });
        std::vector<uint8_t> t;
        uint32_t agora = 0;
        for (const Evento& e : ev) {
            Variavel(t, e.Tique - agora);
            agora = e.Tique;
            t.insert(t.end(), e.Bytes.begin(), e.Bytes.end());
        }
        t.insert(t.end(), {0x00, 0xFF, 0x2F, 0x00});
        std::vector<uint8_t> m = {'M', 'T', 'r', 'k'};
        for (int s = 24; s >= 0; s -= 8) m.push_back(uint8_t(t.size() >> s));
        m.insert(m.end(), t.begin(), t.end());
        return m;
    }

  private:
    static void Variavel(std::vector<uint8_t>& v, uint32_t x) {
        uint8_t b[5];
        int n = 0;
        do {
            b[n++] = x & 0x7F;
            x >>= 7;
        } while (x);
        while (n-- > 0) v.push_back(uint8_t(b[n] | (n ? 0x80 : 0)));
    }

    uint8_t canal_;
    std::vector<Evento> ev_;
};

// Melody in eighth notes: (note, eighths); -1 is a rest. Each bar holds eight eighths.
using Frase = std::vector<std::pair<int, int>>;

const Frase FraseA = {
    {67, 1}, {69, 1}, {72, 2}, {72, 1}, {74, 1}, {76, 2},           // C
    {79, 2}, {76, 2}, {74, 1}, {72, 1}, {74, 2},                    // C
    {81, 2}, {81, 1}, {79, 1}, {77, 2}, {76, 1}, {77, 1},           // F
    {79, 3}, {74, 1}, {71, 2}, {67, 2},                             // G
    {76, 1}, {77, 1}, {79, 2}, {79, 1}, {81, 1}, {79, 2},           // C
    {76, 2}, {72, 2}, {69, 2}, {72, 2},                             // Am
    {69, 1}, {72, 1}, {77, 2}, {74, 1}, {76, 1}, {77, 1}, {74, 1},  // F G
};
const Frase FimA1 = {{72, 4}, {-1, 4}};
const Frase FimA2 = {{72, 2}, {67, 2}, {72, 4}};
const Frase FraseB = {
    {84, 2}, {81, 1}, {84, 1}, {81, 2}, {77, 2},           // F
    {79, 1}, {81, 1}, {79, 1}, {77, 1}, {76, 2}, {77, 2},  // F
    {79, 2}, {76, 1}, {79, 1}, {76, 2}, {72, 2},           // C
    {74, 1}, {76, 1}, {74, 1}, {72, 1}, {67, 4},           // C
    {77, 2}, {77, 1}, {76, 1}, {74, 2}, {69, 2},           // Dm
    {71, 1}, {72, 1}, {74, 1}, {76, 1}, {77, 2}, {74, 2},  // G
    {76, 2}, {79, 2}, {84, 2}, {79, 2},                    // C
    {74, 2}, {76, 1}, {74, 1}, {71, 4},                    // G
};

// Chords by half bar: root of the bass and the three notes of the guitar.
struct Acorde {
    int Baixo;
    int Notas[3];
};
const Acorde C{36, {60, 64, 67}}, F{41, {57, 60, 65}}, G{43, {59, 62, 67}}, Am{45, {57, 60, 64}},
    Dm{38, {57, 62, 65}};
const std::vector<Acorde> AcordesA = {C, C, C, C, F, F, G, G, C, C, Am, Am, F, G, C, C};
const std::vector<Acorde> AcordesB = {F, F, F, F, C, C, C, C, Dm, Dm, G, G, C, C, G, G};

}  // namespace

std::vector<SomJogo> SonsDoJogo() {
    return {{"22arvcre.wav", ArvoreCresce()}, {"22fogarv.wav", ArvorePegaFogo()},
            {"22solreg.wav", SoltaRegador()}, {"22pegreg.wav", PegaRegador()},
            {"22rega.wav", Rega()},           {"22pegsem.wav", PegaSemente()},
            {"22jogsem.wav", JogaSemente()},  {"22Enche.wav", Enche()},
            {"22Morte.wav", Morte()},         {"22Pulo.wav", Pulo()},
            {"22sopro.wav", Sopro()}};
}

std::vector<uint8_t> TrilhaDoJogo() {
    Trilha maestro(0), melodia(0), violao(1), baixo(2), bateria(9);
    const uint32_t us = 60000000 / 132;  // 132 beats a minute
    maestro.Meta(0, 0x03, {'B', 'a', 'l', 'u', 'n', 'z', 'e'});
    maestro.Meta(0, 0x51, {uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)});
    maestro.Meta(0, 0x58, {4, 2, 24, 8});
    melodia.Programa(21);  // accordion
    violao.Programa(24);   // nylon guitar
    baixo.Programa(32);    // acoustic bass
    for (Trilha* t : {&melodia, &violao, &baixo, &bateria}) t->Controle(7, 100);
    melodia.Controle(10, 70);
    violao.Controle(10, 44);

    // The form: two bars of rhythm, A, A with another close, B, A, and a last chord.
    struct Parte {
        const Frase* Corpo;
        const Frase* Fim;
        const std::vector<Acorde>* Acordes;
    };
    const Parte partes[] = {{&FraseA, &FimA1, &AcordesA},
                            {&FraseA, &FimA2, &AcordesA},
                            {&FraseB, nullptr, &AcordesB},
                            {&FraseA, &FimA2, &AcordesA}};
    const auto ritmo = [&](uint32_t inicio, const Acorde& a, const Acorde& b) {
        for (int meia = 0; meia < 2; ++meia) {
            const Acorde& c = meia ? b : a;
            const uint32_t t = inicio + meia * 2 * Tpq;
            // The baião figure in the bass: dotted eighth, sixteenth, quarter.
            baixo.Nota(t, 330, c.Baixo, 100);
            baixo.Nota(t + 360, 110, c.Baixo, 80);
            baixo.Nota(t + Tpq, 420, c.Baixo + 7, 90);
            // The guitar on the off-beats.
            for (int k = 0; k < 2; ++k)
                for (int n : c.Notas) violao.Nota(t + Tpq / 2 + k * Tpq, 200, n, 56);
            // Zabumba (kick and low tom), triangle in eighths, a soft shaker.
            bateria.Nota(t, 120, 36, 100);
            bateria.Nota(t + 360, 120, 36, 70);
            bateria.Nota(t + Tpq, 120, 45, 85);
            for (int k = 0; k < 4; ++k)
                bateria.Nota(t + k * Tpq / 2, 100, k % 2 ? 81 : 80, k % 2 ? 64 : 44);
            for (int k = 0; k < 8; ++k) bateria.Nota(t + k * Tpq / 4, 60, 82, k % 2 ? 28 : 40);
        }
    };
    uint32_t t = 0;
    for (int i = 0; i < 2; ++i, t += Compasso) ritmo(t, C, i ? G : C);
    for (const Parte& parte : partes) {
        uint32_t m = t;
        for (const auto& [nota, oitavos] : *parte.Corpo) {
            melodia.Nota(m, uint32_t(oitavos * Tpq / 2 - 30), nota, 96);
            m += uint32_t(oitavos * Tpq / 2);
        }
        if (parte.Fim)
            for (const auto& [nota, oitavos] : *parte.Fim) {
                melodia.Nota(m, uint32_t(oitavos * Tpq / 2 - 30), nota, 96);
                m += uint32_t(oitavos * Tpq / 2);
            }
        const auto& acordes = *parte.Acordes;
        for (size_t c = 0; c + 1 < acordes.size(); c += 2, t += Compasso)
            ritmo(t, acordes[c], acordes[c + 1]);
    }
    // The last chord, short, so that the loop comes back on the beat.
    melodia.Nota(t, Tpq, 84, 100);
    for (int n : C.Notas) violao.Nota(t, Tpq, n, 70);
    baixo.Nota(t, Tpq, 36, 100);
    bateria.Nota(t, 120, 36, 100);
    bateria.Nota(t, Tpq, 81, 70);

    std::vector<uint8_t> arquivo = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 5, uint8_t(Tpq >> 8), uint8_t(Tpq & 0xFF)};
    for (const Trilha* tr : {&maestro, &melodia, &violao, &baixo, &bateria}) {
        const std::vector<uint8_t> b = tr->Bloco();
        arquivo.insert(arquivo.end(), b.begin(), b.end());
    }
    return arquivo;
}

}  // namespace tz::disco
