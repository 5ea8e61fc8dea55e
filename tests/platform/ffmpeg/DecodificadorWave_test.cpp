/*
 * Tests DecodificaWave, which turns a wave file in memory into stereo floats at the mixer's rate,
 * and LeRiffWave, which finds the format and data inside the RIFF chunks. Small encoders here
 * build mu-law and IMA ADPCM inputs at a steady level, so the decoded result can be checked by its
 * length and one frame in the middle. Other cases damage single header bytes at fixed offsets and
 * expect a refusal, or a tolerant reading where the damage is harmless.
 */
#include "platform/ffmpeg/DecodificadorWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/ffmpeg/CodificaSom.h"
#include "platform/sound/LeitorRiff.h"
#include "util/Wave.h"

namespace tz {
namespace {

using teste::Wave;

// G.711 mu-law, as the telephone-quality wave files of the period hold it.
uint8_t MuLaw(int16_t amostra) {
    // Widened to int so that -32768 can be negated.
    int s = amostra;
    const int sinal = s < 0 ? 0x80 : 0;
    if (s < 0) s = -s;
    // The clip keeps the biased value within 15 bits (32635 + 132 = 32767), and the bias
    // guarantees a set bit at 0x80 or above for the exponent search.
    s = std::min(s, 32635) + 0x84;
    int expoente = 7;
    // Finds the highest set bit. For -8192 the biased value is 8324, whose top bit is 0x2000, so
    // the exponent is 6, the mantissa 0 and the final byte 0x1F.
    for (int mascara = 0x4000; (s & mascara) == 0 && expoente > 0; mascara >>= 1) --expoente;
    const int mantissa = (s >> (expoente + 3)) & 0x0F;
    return uint8_t(~(sinal | expoente << 4 | mantissa));
}

// IMA ADPCM mono in blocks of 256 bytes (505 samples), the compression most wave editors of
// the period offered.
std::vector<uint8_t> WaveImaAdpcm(int16_t nivel, int blocos, uint32_t taxa) {
    static const int passos[89] = {
        7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
        25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
        88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
        307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
        1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
        3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
        12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
    // Indexed by the three magnitude bits of a nibble: small differences shrink the step, large
    // ones grow it.
    static const int indices[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
    std::vector<uint8_t> dados;
    // This state mirrors what a decoder will hold, so each difference is taken from the decoded
    // value and errors do not build up. It carries over from block to block.
    int previsto = 0, indice = 0;
    auto codifica = [&](int amostra) {
        int diferenca = amostra - previsto, nibble = 0, passo = passos[indice];
        if (diferenca < 0) {
            nibble = 8;
            diferenca = -diferenca;
        }
        // Starts at an eighth of the step, as the decoder's rounding does. For the first sample of
        // level 12000 the step is 7: all three bits are set, delta is 0 + 7 + 3 + 1 = 11, and the
        // index rises to 8.
        int delta = passo >> 3;
        for (int bit = 4; bit; bit >>= 1, passo >>= 1) {
            if (diferenca >= passo) {
                nibble |= bit;
                diferenca -= passo;
                delta += passo;
            }
        }
        previsto = std::clamp(previsto + (nibble & 8 ? -delta : delta), -32768, 32767);
        indice = std::clamp(indice + indices[nibble & 7], 0, 88);
        return nibble;
    };
    for (int b = 0; b < blocos; ++b) {
        // The four header bytes hold the predictor, which is itself the block's first sample, then
        // the index and a zero. With 252 bytes of two samples each, that gives 256 bytes and 505
        // samples.
        teste::Poe16(dados, uint16_t(int16_t(previsto)));
        dados.push_back(uint8_t(indice));
        dados.push_back(0);
        for (int i = 0; i < 252; ++i) {
            // The low nibble holds the earlier sample. It is encoded in its own statement because
            // codifica changes the state, so the order of the two calls must be fixed.
            const int baixo = codifica(nivel);
            dados.push_back(uint8_t(baixo | codifica(nivel) << 4));
        }
    }
    std::vector<uint8_t> w{'R', 'I', 'F', 'F'};
    // Counts what follows the size field: "WAVE", the format chunk's header and 20 bytes, the data
    // chunk's header and the data.
    teste::Poe32(w, uint32_t(4 + 8 + 20 + 8 + dados.size()));
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    teste::Poe32(w, 20);
    teste::Poe16(w, 0x11);
    teste::Poe16(w, 1);
    teste::Poe32(w, taxa);
    // Average bytes per second: 22050 Hz gives 11177.
    teste::Poe32(w, taxa * 256 / 505);
    teste::Poe16(w, 256);
    teste::Poe16(w, 4);
    teste::Poe16(w, 2);    // extra bytes
    teste::Poe16(w, 505);  // samples a block
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    teste::Poe32(w, uint32_t(dados.size()));
    w.insert(w.end(), dados.begin(), dados.end());
    return w;
}

TEST(DecodificaWave, Pcm16EstereoNaMesmaTaxaPassaExato) {
    const auto som = DecodificaWave(teste::WaveEstereo16({1000, -2000, 32767, -32768}), 44100);
    ASSERT_TRUE(som);
    ASSERT_EQ(som->Amostras.size(), 4u);
    EXPECT_FLOAT_EQ(som->Amostras[0], 1000 / 32768.0f);
    EXPECT_FLOAT_EQ(som->Amostras[1], -2000 / 32768.0f);
    // Dividing by 32768 maps the lowest sample to exactly -1.
    EXPECT_FLOAT_EQ(som->Amostras[3], -1.0f);
}

TEST(DecodificaWave, TaxasEFormatosVaoParaEstereoNaTaxaDoMixer) {
    struct Caso {
        const char* nome;
        std::vector<uint8_t> arquivo;
        double duracao;  // seconds
        float nivel;     // the steady level in the middle
    };
    std::vector<uint8_t> mulaw(8000, MuLaw(-8192));
    std::vector<uint8_t> pcm16mono;
    for (int i = 0; i < 48000; ++i) teste::Poe16(pcm16mono, uint16_t(int16_t(16384)));
    // The 8-bit levels are (192 - 128) / 128 = 0.5 and (64 - 128) / 128 = -0.5. The ADPCM case
    // holds 44 * 505 = 22220 samples, just over a second.
    const std::vector<Caso> casos{
        {"8 bits mono 11025 Hz", teste::WaveConstante(192, 11025, 11025), 1.0, 0.5f},
        {"8 bits mono 22050 Hz", teste::WaveConstante(64, 11025, 22050), 0.5, -0.5f},
        {"16 bits mono 48000 Hz", Wave(1, 1, 48000, 16, pcm16mono), 1.0, 0.5f},
        {"mu-law 8000 Hz", Wave(7, 1, 8000, 8, mulaw), 1.0, -0.25f},
        {"IMA ADPCM 22050 Hz", WaveImaAdpcm(12000, 44, 22050), 44 * 505 / 22050.0,
         12000 / 32768.0f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto som = DecodificaWave(c.arquivo, 44100);
        ASSERT_TRUE(som);
        EXPECT_NEAR(double(som->Quadros()), c.duracao * 44100, 64);
        // The middle is clear of the resampler's edges and of the ADPCM encoder's climb from zero
        // to its level.
        const size_t meio = som->Quadros() / 2;
        EXPECT_NEAR(som->Amostras[2 * meio], c.nivel, 0.01);
        EXPECT_EQ(som->Amostras[2 * meio], som->Amostras[2 * meio + 1])
            << "mono on both channels at full level";
    }
}

TEST(DecodificaWave, ArquivosQueNaoSaoWaveOuEstaoCortadosNaoTocam) {
    const auto bom = teste::WaveConstante(200, 100);
    auto dadosDemais = bom;
    dadosDemais[40] = 0xFF;  // the data chunk claims more than the file holds
    auto semCanais = bom;
    // Offset 22 is the low byte of the channel count, which was 1.
    semCanais[22] = 0;
    auto semTaxa = bom;
    // The rate of 22050 fits in the two low bytes, so clearing them makes it zero.
    semTaxa[24] = semTaxa[25] = 0;
    const auto taxaAbsurda = teste::WaveConstante(200, 100, 500000000);
    auto formatoDesconhecido = Wave(0x7777, 1, 8000, 8, std::vector<uint8_t>(100, 1));
    // The two shortened copies end at different places: one before the data chunk's size field,
    // the other 10 bytes short of the declared data.
    const std::vector<std::vector<uint8_t>> ruins{
        {},
        {'R', 'I', 'F', 'F'},
        std::vector<uint8_t>(bom.begin(), bom.begin() + 40),
        std::vector<uint8_t>(bom.begin(), bom.end() - 10),
        dadosDemais,
        semCanais,
        semTaxa,
        formatoDesconhecido,
        taxaAbsurda,
        Wave(7, 1, 500000000, 8, std::vector<uint8_t>(100, 1)),
    };
    for (size_t i = 0; i < ruins.size(); ++i)
        EXPECT_FALSE(DecodificaWave(ruins[i], 44100)) << "caso " << i;
}

// MP3 frames in a RIFF file whose channels or rate change mid-way (a damaged file, or one an
// odd editor wrote): the converter is built again at each change and the whole sound plays.
TEST(DecodificaWave, Mp3QueMudaDeCanaisOuDeTaxaNoMeioTocaInteiro) {
    for (const auto& c : teste::MudancasNoMeio()) {
        SCOPED_TRACE(c.Nome);
        const auto mp3 = teste::Mp3DeTrechos(c.Trechos);
        if (!mp3) GTEST_SKIP() << "sem codificador de MP3";
        const auto& t = c.Trechos.front();
        // The header describes only the first stretch, so the later ones contradict it and the
        // decoder must follow the MP3 frames themselves.
        const auto som =
            DecodificaWave(Wave(0x55, uint16_t(t.Canais), uint32_t(t.Taxa), 0, *mp3), 44100);
        ASSERT_TRUE(som);
        teste::ConfereTrechos(som->Amostras, 44100, c.Trechos);
    }
}

TEST(LeitorRiff, PulaPedacosImparesEAceitaTamanhoRiffErrado) {
    auto w = teste::WaveConstante(200, 6);
    // A LIST chunk of odd size, with its pad byte, between the format and the data.
    const std::vector<uint8_t> lista{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is the end of the format chunk: 12 bytes of RIFF header, 8 of chunk header and 16
    // of format. The declared size of 3 leaves out the pad byte, so the reader has to advance 4 to
    // find "data".
    w.insert(w.begin() + 36, lista.begin(), lista.end());
    w[4] = 0xFF;  // a RIFF size past the end, as some old editors wrote
    const auto f = LeRiffWave(w);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->EhPcmSimples());
    EXPECT_EQ(f->Taxa, 22050u);
    EXPECT_EQ(f->Quadros(), 6u);
    // Dados holds the raw bytes, so 200 here shows that the data starts at the right place.
    EXPECT_EQ(f->Dados[0], 200);
}

}  // namespace
}  // namespace tz
