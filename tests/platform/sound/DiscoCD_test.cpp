/*
 * Checks how a folder of audio files becomes a numbered disc, and how disc times are packed and
 * converted. File names are turned into track numbers, with 0 for a name that is no track, and the
 * folder search builds on such names to choose one file for each number. The last case covers the
 * time arithmetic: packing into integers, unpacking, and going between samples and CD frames.
 */
#include "platform/sound/DiscoCD.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

TEST(DiscoCD, NomesDeFaixa) {
    // The accepted names have an optional "track" in either case, at most one separator, one or
    // two digits and a known audio extension. A second space, a third digit, number 00 or text
    // after the number gives 0.
    const std::pair<const char*, int> casos[] = {
        {"track01.wav", 1},  {"TRACK10.FLAC", 10}, {"Track 01.flac", 1},   {"track1.wav", 1},
        {"01.ogg", 1},       {"7.mp3", 7},         {"track_03.Mp3", 3},    {"Track-12.ogg", 12},
        {"track00.wav", 0},  {"track01.aiff", 0},  {"track01", 0},         {"faixa01.wav", 0},
        {"track 1a.wav", 0}, {"100.wav", 0},       {"track01.wav.bak", 0}, {".wav", 0},
        {"01 intro.ogg", 0}, {"track  01.wav", 0},
    };
    for (const auto& [nome, numero] : casos) EXPECT_EQ(NumeroFaixa(nome), numero) << nome;
}

TEST(DiscoCD, AchaAsFaixasSemLigarParaMaiusculas) {
    teste::PastaTemporaria disco;
    std::filesystem::create_directories(disco.Caminho() / "CdAudio");
    // Tracks 1 and 4 have two candidates each, to test the choice between them. The files hold a
    // single byte, so the search has to go by name and not by content.
    for (const char* nome : {"Track 01.FLAC", "track01.mp3", "TRACK02.Ogg", "02.wav", "3.wav",
                             "track04.mp3", "track04.wav", "leiame.txt", "track05.doc"})
        teste::Grava(disco / ("CdAudio/" + std::string(nome)), {1});
    const auto faixas = ProcuraFaixas(disco.Caminho().string());
    ASSERT_EQ(faixas.size(), 4u);
    const auto nome = [&](int n) { return std::filesystem::path(faixas.at(n)).filename(); };
    // The usual spelling first, then the order of the extensions.
    EXPECT_EQ(nome(1), "track01.mp3");
    EXPECT_EQ(nome(2), "TRACK02.Ogg");
    EXPECT_EQ(nome(3), "3.wav");
    EXPECT_EQ(nome(4), "track04.wav");
    EXPECT_TRUE(ProcuraFaixas((disco.Caminho() / "nada").string()).empty());
}

TEST(DiscoCD, EmpacotamentoTMSFeMSF) {
    const tmsf::Tempo t{1, 5, 40};
    // The track is in the lowest byte, then minutes, seconds and CD frames: 40 is 0x28, at the
    // top. MSF drops the track and moves the minutes to the lowest byte.
    EXPECT_EQ(tmsf::EmpacotaTMSF(2, t), 0x28050102);
    EXPECT_EQ(tmsf::EmpacotaMSF(t), 0x280501);
    EXPECT_EQ(tmsf::Faixa(0x28050102), 2);
    const tmsf::Tempo v = tmsf::TempoTMSF(0x28050102);
    EXPECT_EQ(v.Minutos, 1);
    EXPECT_EQ(v.Segundos, 5);
    EXPECT_EQ(v.QuadrosCD, 40);
    EXPECT_EQ(tmsf::TempoMSF(0x280501).QuadrosCD, 40);
    // 3:20:40 at 44.1 kHz: 588 samples a CD frame, and back again.
    const int64_t a = tmsf::Amostras({3, 20, 40}, 44100);
    EXPECT_EQ(a, (200 * 75 + 40) * 588);
    const tmsf::Tempo d = tmsf::TempoDe(tmsf::QuadrosCD(a, 44100));
    EXPECT_EQ(d.Minutos, 3);
    EXPECT_EQ(d.Segundos, 20);
    EXPECT_EQ(d.QuadrosCD, 40);
    // One sample short of the frame boundary rounds down to the CD frame before it.
    EXPECT_EQ(tmsf::QuadrosCD(a - 1, 44100), 200 * 75 + 39);
}

}  // namespace
}  // namespace tz
