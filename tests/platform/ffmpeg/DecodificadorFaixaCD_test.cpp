/*
 * Tests AbreFaixaCD and the decoder it returns, which hands out stereo float frames at the rate
 * the caller asks for. Tracks are written into a temporary folder, opened, then read in blocks or
 * skipped into, and the length, levels and end of the sound are compared with what was written.
 * Compressed inputs depend on the encoders this FFmpeg has, so cases without one are skipped or
 * left out. The last test passes AbreFaixaCD to DriverCDAudio and pulls a whole disc through the
 * mixer.
 */
#include "platform/ffmpeg/DecodificadorFaixaCD.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/ffmpeg/CodificaSom.h"
#include "platform/sound/DiscoCD.h"
#include "platform/sound/DriverCDAudio.h"
#include "platform/sound/MixerSoftware.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

constexpr int Taxa = 44100;

// A 440 Hz tone at 0.3 on the left, silence on the right, as stereo floats.
std::vector<float> Tom(int64_t quadros, int taxa) {
    // The vector starts zeroed and only even indexes are written, which is what leaves the right
    // channel silent.
    std::vector<float> v(size_t(2 * quadros));
    for (int64_t i = 0; i < quadros; ++i)
        v[size_t(2 * i)] = float(0.3 * std::sin(2 * M_PI * 440 * double(i) / taxa));
    return v;
}

struct Formato {
    const char* Extensao;
    // Encoder names tried in order until one works.
    std::vector<const char*> Codificadores;
    int64_t Tolerancia;  // frames of length a lossy codec's padding may add or take
};
// The order matters: the test of broken files takes Formatos[1] as the Ogg entry.
const Formato Formatos[] = {
    {".flac", {"flac"}, 0},
    {".ogg", {"libvorbis", "vorbis"}, 0},
    {".mp3", {"libmp3lame"}, 2 * 1152},
};

// Returns false when no encoder in the list could write the file; callers then skip the format.
bool CodificaFormato(const Formato& f, const std::string& caminho, const std::vector<float>& a,
                     int taxa) {
    for (const char* c : f.Codificadores)
        if (teste::CodificaSom(caminho, c, a, taxa)) return true;
    return false;
}

// Covers frames from `de` up to but not including `ate`; `ate` must be the greater, since their
// difference is the divisor.
double Rms(const std::vector<float>& v, int canal, size_t de, size_t ate) {
    double s = 0;
    for (size_t i = de; i < ate; ++i)
        s += double(v[2 * i + size_t(canal)]) * v[2 * i + size_t(canal)];
    return std::sqrt(s / double(ate - de));
}

TEST(DecodificadorFaixaCD, ComprimidasDecodificamComSeuComprimentoESaltam) {
    teste::PastaTemporaria pasta;
    for (const Formato& f : Formatos) {
        SCOPED_TRACE(f.Extensao);
        // 1.5 s at 48 kHz: resampled on the way to 44.1 kHz.
        const std::string caminho = pasta / (std::string("faixa") + f.Extensao);
        if (!CodificaFormato(f, caminho, Tom(72000, 48000), 48000)) {
            std::printf("sem codificador para %s: ignorado\n", f.Extensao);
            continue;
        }
        auto d = AbreFaixaCD(caminho, Taxa);
        ASSERT_TRUE(d);
        // 72000 frames at 48 kHz last 1.5 s, which is 66150 frames at 44.1 kHz. The extra 1 allows
        // for rounding when the length is converted.
        EXPECT_NEAR(double(d->Quadros()), 66150, double(f.Tolerancia + 1));
        std::vector<float> v(2 * 80000);
        // The request is larger than the longest length accepted, so a single read must reach the
        // end of the track.
        const size_t n = d->Le(v.data(), 80000);
        EXPECT_FALSE(d->Falhou());
        EXPECT_NEAR(double(n), 66150, double(f.Tolerancia + 64));
        // A sine of amplitude 0.3 has an RMS of about 0.212. The window leaves out the first 0.1 s
        // and the tail, where codec padding and the resampler can disturb the level.
        EXPECT_NEAR(Rms(v, 0, 4410, 60000), 0.3 / std::sqrt(2), 0.02);
        EXPECT_LT(Rms(v, 1, 4410, 60000), 0.01);
        EXPECT_EQ(d->Le(v.data(), 100), 0u);

        // A fresh decoder, because the first is at its end. Skipping 44100 of the 66150 frames
        // should leave 22050.
        auto e = AbreFaixaCD(caminho, Taxa);
        ASSERT_TRUE(e->Salta(44100));
        EXPECT_NEAR(double(e->Le(v.data(), 80000)), 66150 - 44100, double(f.Tolerancia + 64));
    }
}

TEST(DecodificadorFaixaCD, PcmPorPartesIgualAoArquivo) {
    teste::PastaTemporaria pasta;
    std::vector<int16_t> a(2 * 30000);
    // Values run from -15000 to 15010. The subtraction wraps in size_t for small remainders, and
    // the cast to int16_t brings the negative value back: i = 0 gives -15000.
    for (size_t i = 0; i < a.size(); ++i) a[i] = int16_t(i * 7 % 30011 - 15000);
    teste::Grava(pasta / "t.wav", teste::WaveEstereo16(a, Taxa));
    auto d = AbreFaixaCD(pasta / "t.wav", Taxa);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Quadros(), 30000);
    std::vector<float> v(2 * 30000);
    size_t lidos = 0;
    // The first four reads take 15096 frames; the last asks for 20000 and must get just the 14904
    // left, so the sum also checks a short final read.
    for (size_t pedaco : {1u, 999u, 4096u, 10000u, 20000u})
        lidos += d->Le(v.data() + 2 * lidos, pedaco);
    ASSERT_EQ(lidos, 30000u);
    // The odd step makes the checked samples alternate between left and right.
    for (size_t i = 0; i < a.size(); i += 997) EXPECT_FLOAT_EQ(v[i], float(a[i]) / 32768) << i;
    auto e = AbreFaixaCD(pasta / "t.wav", Taxa);
    ASSERT_TRUE(e->Salta(12345));
    ASSERT_EQ(e->Le(v.data(), 10), 10u);
    // Samples are interleaved, so frame 12345 starts at index 24690.
    EXPECT_FLOAT_EQ(v[0], float(a[2 * 12345]) / 32768);
    // 8-bit mono at 22050 Hz: twice the frames at the mixer's rate, on both sides.
    teste::Grava(pasta / "m.wav", teste::WaveConstante(192, 11025));
    auto m = AbreFaixaCD(pasta / "m.wav", Taxa);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Quadros(), 22050);
    ASSERT_EQ(m->Le(v.data(), 20000), 20000u);
    // Unsigned 8-bit sound is centred on 128, so 192 becomes (192 - 128) / 128 = 0.5.
    EXPECT_NEAR(v[2 * 10000], 0.5, 0.01);
    EXPECT_NEAR(v[2 * 10000 + 1], 0.5, 0.01);
}

// A wave track cut on the disc while it plays ends where its bytes end, with no crash.
TEST(DecodificadorFaixaCD, PcmCortadaDuranteATocadaTermina) {
    teste::PastaTemporaria pasta;
    teste::Grava(pasta / "t.wav",
                 teste::WaveEstereo16(std::vector<int16_t>(2 * 40000, 1000), Taxa));
    auto d = AbreFaixaCD(pasta / "t.wav", Taxa);
    ASSERT_TRUE(d);
    std::vector<float> v(2 * 40000);
    ASSERT_EQ(d->Le(v.data(), 5000), 5000u);
    // Keeps the 44-byte header and 10000 frames of 4 bytes, while the header still declares 40000.
    // The decoder is already open and 5000 frames in, so it meets the cut during a read.
    std::filesystem::resize_file(pasta / "t.wav", 44 + 4 * 10000);
    const size_t resto = d->Le(v.data(), 35000);
    EXPECT_LT(resto, 35000u);
    EXPECT_TRUE(d->Falhou());
}

TEST(DecodificadorFaixaCD, ArquivosQueNaoSaoFaixas) {
    teste::PastaTemporaria pasta;
    teste::Grava(pasta / "zeros.flac", std::vector<uint8_t>(8192, 0));
    teste::Grava(pasta / "zeros.mp3", std::vector<uint8_t>(8192, 0));
    teste::Grava(pasta / "zeros.wav", std::vector<uint8_t>(8192, 0));
    teste::Grava(pasta / "vazio.ogg", {});
    // These links name a special Linux file that has contents but reports a size of zero.
    std::filesystem::create_symlink("/proc/self/mem", pasta / "mem.flac");
    std::filesystem::create_symlink("/proc/self/mem", pasta / "mem.wav");
    std::filesystem::create_directory(pasta / "pasta.wav");
    // One frame at 273 kHz: less than one at the mixer's rate.
    teste::Grava(pasta / "um_quadro.wav", teste::Wave(1, 1, 273169, 8, {128}));
    // An Ogg file cut after its first pages (when this FFmpeg can write one).
    const bool comOgg = CodificaFormato(Formatos[1], pasta / "inteira.ogg", Tom(44100, Taxa), Taxa);
    if (comOgg) {
        std::filesystem::copy_file(pasta / "inteira.ogg", pasta / "cortada.ogg");
        std::filesystem::resize_file(pasta / "cortada.ogg", 6000);
    }
    // "nada.wav" is never created, so it stands for the missing file.
    for (const char* nome : {"zeros.flac", "zeros.mp3", "zeros.wav", "vazio.ogg", "mem.flac",
                             "mem.wav", "pasta.wav", "nada.wav", "um_quadro.wav"})
        EXPECT_FALSE(AbreFaixaCD(pasta / nome, Taxa)) << nome;
    // What a cut file holds plays, and then it ends.
    auto d = comOgg ? AbreFaixaCD(pasta / "cortada.ogg", Taxa) : nullptr;
    // A null decoder is accepted here: the cut file may be refused or may play, but it must not
    // play whole.
    if (d) {
        std::vector<float> v(2 * 4096);
        int64_t total = 0;
        // The limit of 441000 frames ends the loop if the decoder never returns 0.
        for (size_t n; (n = d->Le(v.data(), 4096)) > 0 && total < 10 * Taxa;) total += int64_t(n);
        EXPECT_LT(total, 44100);
    }
}

// An MP3 track whose channels or rate change mid-way plays to its end, as the wave sounds do.
TEST(DecodificadorFaixaCD, Mp3QueMudaDeCanaisOuDeTaxaNoMeioTocaAteOFim) {
    teste::PastaTemporaria pasta;
    for (const auto& c : teste::MudancasNoMeio()) {
        SCOPED_TRACE(c.Nome);
        const auto mp3 = teste::Mp3DeTrechos(c.Trechos);
        if (!mp3) GTEST_SKIP() << "sem codificador de MP3";
        teste::Grava(pasta / "track01.mp3", *mp3);
        auto d = AbreFaixaCD(pasta / "track01.mp3", Taxa);
        ASSERT_TRUE(d);
        std::vector<float> v;
        std::vector<float> bloco(2 * 4096);
        // The limit counts floats, not frames: 882000 of them are 10 s of stereo. Only the 2 * n
        // floats just read are appended, since a short read leaves old data in the rest of the
        // block.
        for (size_t n; (n = d->Le(bloco.data(), 4096)) > 0 && v.size() < size_t(20 * Taxa);)
            v.insert(v.end(), bloco.begin(), bloco.begin() + std::ptrdiff_t(2 * n));
        EXPECT_FALSE(d->Falhou());
        teste::ConfereTrechos(v, Taxa, c.Trechos);
    }
}

// The three kinds back to back on one disc, played to the end through the mixer.
TEST(DecodificadorFaixaCD, DiscoDeFormatosMisturados) {
    teste::PastaTemporaria disco;
    std::filesystem::create_directories(disco.Caminho() / "CDAUDIO");
    int faixas = 0;
    for (const Formato& f : Formatos)
        if (CodificaFormato(f,
                            disco / ("CDAUDIO/Track 0" + std::to_string(faixas + 1) + f.Extensao),
                            Tom(22050, Taxa), Taxa))
            ++faixas;
    if (faixas == 0) GTEST_SKIP() << "sem codificadores";
    MixerSoftware mixer(Taxa);
    FilaAvisos avisos;
    // Declared after the mixer and the notice queue it refers to, so it is destroyed before them.
    DriverCDAudio cd(mixer, avisos, AbreFaixaCD);
    ASSERT_EQ(cd.Abre(disco.Caminho().string()), 0);
    ASSERT_EQ(cd.Faixas(), faixas);
    for (const auto& f : cd.ListaFaixas()) EXPECT_GT(f.Quadros, 0) << f.Caminho;
    bool fim = false;
    ASSERT_EQ(cd.Toca([&] { fim = true; }), 0);
    std::vector<int16_t> s(2 * 512);
    int64_t misturados = 0;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (cd.Tocando() && std::chrono::steady_clock::now() < limite) {
        // Each mix counts 512 frames whatever the disc had ready. Mixing ahead of the decoder
        // would therefore push misturados past the total checked below; once decoding has ended, a
        // partly filled block is expected.
        if (cd.QuadrosAdiantados() >= 512 || cd.DecodificacaoNoFim()) {
            mixer.Mistura(s.data(), 512);
            misturados += 512;
        } else {
            std::this_thread::yield();
        }
    }
    EXPECT_FALSE(cd.Tocando());
    EXPECT_EQ(cd.PosicaoAmostras(), cd.TotalAmostras());
    // Only the last block may run past the end. With a total of 66150 frames, 130 blocks make
    // 66560, an excess of 410.
    EXPECT_LE(misturados - cd.TotalAmostras(), 512);
    // The finished sources are collected first and the notifications delivered after; only then is
    // the callback expected to have set `fim`.
    mixer.ColheTerminadas();
    avisos.EntregaNotificacoes();
    EXPECT_TRUE(fim);
}

}  // namespace
}  // namespace tz
