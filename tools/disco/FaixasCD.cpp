// The karaoke's songs: their tunes and words, and the audio tracks that play them.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/disco/KaraokeDisco.h"

namespace tz::disco {

namespace {

constexpr double Pi = std::numbers::pi;

// Our own words, four lines a song.
const char* const Letras[10][LinhasCancao] = {
    {"Lá vem o trem na curva", "soltando fumaça no ar", "piuí, piuí, vai chegando",
     "na estação do meu lugar"},
    {"Carneirinho pula a cerca", "lã branquinha de algodão", "conta um, conta dois",
     "dorme quieto no colchão"},
    {"Samba-Lelê dança na roda", "bate a palma, bate o pé", "gira, gira, saia florida",
     "samba até o sol nascer"},
    {"O cravo e a rosa", "fizeram as pazes no jardim", "a chuva molhou os dois",
     "e o sol secou assim"},
    {"Peixinho nada no rio", "brilha a escama de prata", "vai e volta sem parar",
     "na água fresca da mata"},
    {"Marcha o soldado de papel", "tambor na frente, um, dois", "chapéu de jornal na cabeça",
     "volta pra casa depois"},
    {"Balunzé sobe no céu", "balão colorido a voar", "o vento leva bem longe",
     "e a lua vem brincar"},
    {"Cai sereno na janela", "molha a flor do meu quintal", "estrela pisca lá em cima",
     "boa noite, até amanhã"},
    {"Meu pintinho tão amarelinho", "cabe na palma da mão", "cisca, cisca o dia inteiro",
     "pia, pia no chão"},
    {"O boi malhado na estrada", "anda devagar no pasto", "come capim e descansa",
     "debaixo do pé de ipê"},
};

// Splits at single spaces and leaves punctuation on its word. Two spaces in a row would give an
// empty word, which would then take a note of its own in CancaoDaMusica.
std::vector<std::string> Palavras(const std::string& linha) {
    std::vector<std::string> p;
    size_t i = 0;
    while (i < linha.size()) {
        const size_t fim = linha.find(' ', i);
        p.push_back(linha.substr(i, fim == std::string::npos ? std::string::npos : fim - i));
        if (fim == std::string::npos) break;
        i = fim + 1;
    }
    return p;
}

// How a line's eight beats fall on its words.
std::vector<double> Ritmo(size_t palavras) {
    // Each listed row adds up to eight: 5 words give 1 + 1 + 2 + 2 + 2. Counts outside 3 to 7
    // share the eight evenly, so 2 words take 4 beats each.
    switch (palavras) {
        case 3:
            return {2, 2, 4};
        case 4:
            return {2, 2, 2, 2};
        case 5:
            return {1, 1, 2, 2, 2};
        case 6:
            return {1, 1, 2, 1, 1, 2};
        case 7:
            return {1, 1, 1, 1, 1, 1, 2};
        default:
            return std::vector<double>(palavras, 8.0 / double(palavras));
    }
}

// A small fixed generator, so that every build draws the same tunes.
struct Sorteio {
    uint32_t s;
    int Ate(int n) {
        // Unsigned overflow wraps by definition. The high half is used because the low bits of
        // such a generator repeat after few steps. n must be above zero; Ate(5) gives 0 to 4.
        s = s * 1664525u + 1013904223u;
        return int((s >> 16) % uint32_t(n));
    }
};

// The major pentatonic's steps above the root.
constexpr int Pentatonica[] = {0, 2, 4, 7, 9, 12, 14};

double Frequencia(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A sung "ah": the voice's harmonics shaped by the three formants of the vowel, a vibrato
// that sets in after the attack, soft onset and release.
void Canta(std::vector<double>& s, double inicio, double duracao, int midi) {
    const double f0 = Frequencia(midi);
    const size_t a = size_t(inicio * TaxaFaixa);
    // The extra 0.08 s leaves room for the release. The note is added to what s already holds, and
    // whatever runs past its end is dropped.
    const size_t n = size_t((duracao + 0.08) * TaxaFaixa);
    double pesos[24] = {};
    int harmonicos = 0;
    // Stopping below 9000 Hz keeps the harmonics under half the sample rate, above which they
    // would fold back as false tones. Note 57 (220 Hz) uses all 24; note 82, near 932 Hz, uses 9.
    for (int k = 1; k <= 24 && k * f0 < 9000; ++k, ++harmonicos) {
        const double f = k * f0;
        const auto sino = [f](double c, double l) {
            return std::exp(-(f - c) * (f - c) / (2 * l * l));
        };
        pesos[k - 1] = (sino(800, 130) + 0.6 * sino(1200, 150) + 0.25 * sino(2600, 250) + 0.08) /
                       std::pow(k, 0.6);
    }
    double fase = 0;
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        const double t = double(i) / TaxaFaixa;
        const double vibrato =
            1 + 0.006 * std::min(1.0, std::max(0.0, (t - 0.15) * 4)) * std::sin(2 * Pi * 5.5 * t);
        // The phase is summed sample by sample because the pitch varies: with a changing frequency
        // multiplied by t, the vibrato would grow wider as t grows.
        fase += 2 * Pi * f0 * vibrato / TaxaFaixa;
        double v = 0;
        for (int k = 0; k < harmonicos; ++k) v += pesos[k] * std::sin((k + 1) * fase);
        const double ataque = std::min(1.0, t / 0.04);
        // Falls from 1 at duracao - 0.04 to 0 at duracao + 0.08, so the note ends without a click.
        const double soltura = std::clamp((duracao + 0.08 - t) / 0.12, 0.0, 1.0);
        s[a + i] += v * ataque * soltura;
    }
}

// A mallet on a wooden bar: the fundamental and the bar's high partial, dying away.
void Percute(std::vector<double>& s, double inicio, int midi, double volume, double queda) {
    const double f = Frequencia(midi);
    const size_t a = size_t(inicio * TaxaFaixa);
    const size_t n = size_t(1.2 * TaxaFaixa);
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        const double t = double(i) / TaxaFaixa;
        const double v =
            std::sin(2 * Pi * f * t) + 0.25 * std::sin(2 * Pi * 3.93 * f * t) * std::exp(-t * 20);
        // The 3 ms rise avoids a click at the start. With queda 3 about 3% of the sound is left at
        // the 1.2 s cut; with 6, under 0.1%.
        s[a + i] += volume * v * std::exp(-t * queda) * std::min(1.0, t / 0.003);
    }
}

// The count-in's wood block.
void Estalo(std::vector<double>& s, double inicio, bool forte) {
    const double f = forte ? 2000 : 1500;
    const size_t a = size_t(inicio * TaxaFaixa);
    for (size_t i = 0; i < size_t(0.06 * TaxaFaixa) && a + i < s.size(); ++i) {
        const double t = double(i) / TaxaFaixa;
        s[a + i] += 0.8 * std::sin(2 * Pi * f * t) * std::exp(-t * 70);
    }
}

// The clamp comes before the conversion because a value past 32767 would not fit int16_t. Full
// scale is symmetric: -1 becomes -32767.
int16_t Amostra(double v, double escala) {
    return int16_t(std::lround(std::clamp(v * escala, -1.0, 1.0) * 32767));
}

double Pico(const std::vector<double>& s) {
    // The floor keeps the division by the peak defined when a track is silent.
    double m = 1e-9;
    for (double v : s) m = std::max(m, std::abs(v));
    return m;
}

}  // namespace

// musica must be 0 to 9, the rows of Letras. Nothing but this number enters the tune, so repeated
// calls return the same notes.
Cancao CancaoDaMusica(int musica) {
    Cancao c;
    // 5 and 12 share no factor, so the ten songs get ten different roots from 57 to 68; song 3
    // gets 60.
    c.Tonica = 57 + (musica * 5) % 12;
    Sorteio sorte{uint32_t(musica * 7919 + 17)};
    int grau = 2;
    for (int l = 0; l < LinhasCancao; ++l) {
        LinhaCancao linha;
        linha.Palavras = Palavras(Letras[musica][l]);
        const std::vector<double> ritmo = Ritmo(linha.Palavras.size());
        // Beats count from the start of the song, not of the line, so FaixaDaMusica has only to
        // add the offset of the repeat.
        double batida = l * BatidasLinha;
        for (size_t i = 0; i < ritmo.size(); ++i) {
            // Steps and small leaps; the last line comes home to the root.
            grau = std::clamp(grau + sorte.Ate(5) - 2, 0, 6);
            if (l == LinhasCancao - 1 && i + 1 == ritmo.size()) grau = 0;
            linha.Notas.push_back({batida, ritmo[i], c.Tonica + Pentatonica[grau]});
            batida += ritmo[i];
        }
        c.Linhas.push_back(std::move(linha));
    }
    return c;
}

std::vector<int16_t> FaixaDaMusica(int musica) {
    const Cancao c = CancaoDaMusica(musica);
    const size_t n = size_t(SegundosFaixa * TaxaFaixa);
    std::vector<double> acompanha(n, 0.0), voz(n, 0.0);
    for (int i = 0; i < BatidasContagem; ++i) Estalo(acompanha, i * SegundosBatida, i == 0);

    // Two bars a line: I-V, vi-IV, I-V, IV-I, as thirds stacked on the key's degrees.
    constexpr int Acordes[LinhasCancao][2] = {{0, 7}, {9, 5}, {0, 7}, {5, 0}};
    for (int vez = 0; vez < VezesCancao; ++vez)
        for (int l = 0; l < LinhasCancao; ++l)
            for (int compasso = 0; compasso < 2; ++compasso) {
                // With root 60, line two opens on 69, the minor chord: bass 45, then 57, 60 and 64
                // together on the next three beats.
                const int raiz = c.Tonica + Acordes[l][compasso];
                const bool menor = Acordes[l][compasso] == 9;
                const double inicio =
                    InicioVoz() +
                    ((vez * LinhasCancao + l) * BatidasLinha + compasso * 4) * SegundosBatida;
                Percute(acompanha, inicio, raiz - 24, 0.9, 3);
                for (int b = 1; b < 4; ++b)
                    for (int nota : {raiz, raiz + (menor ? 3 : 4), raiz + 7})
                        Percute(acompanha, inicio + b * SegundosBatida, nota - 12, 0.22, 6);
            }
    // A note is asked for 0.05 s short of its beats, so Canta starts its release 0.09 s before the
    // next word and ends it 0.03 s into it.
    for (int vez = 0; vez < VezesCancao; ++vez)
        for (const LinhaCancao& linha : c.Linhas)
            for (const NotaCancao& nota : linha.Notas)
                Canta(voz,
                      InicioVoz() +
                          (vez * LinhasCancao * BatidasLinha + nota.Batida) * SegundosBatida,
                      nota.Batidas * SegundosBatida - 0.05, nota.Midi);

    // Each channel is scaled by its own peak to 0.7 of full scale, so a loud accompaniment does
    // not make the voice quieter.
    const double ea = 0.7 / Pico(acompanha), ev = 0.7 / Pico(voz);
    std::vector<int16_t> s(2 * n);
    for (size_t i = 0; i < n; ++i) {
        // Left carries the voice alone and right the accompaniment, sample by sample in turn.
        s[2 * i] = Amostra(voz[i], ev);
        s[2 * i + 1] = Amostra(acompanha[i], ea);
    }
    return s;
}

}  // namespace tz::disco
