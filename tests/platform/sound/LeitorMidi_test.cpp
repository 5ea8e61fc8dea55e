#include "platform/sound/LeitorMidi.h"

#include <gtest/gtest.h>

#include "util/Midi.h"

namespace tz {
namespace {

TEST(LeitorMidi, DuracaoPelosTempos) {
    const auto a = LeMidi(teste::Midi(4));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->TotalTiques, 4u * 96);
    EXPECT_EQ(a->DuracaoMs, 2000) << "four beats at 120 a minute";
    const auto b = LeMidi(teste::Midi(4, 500000, true));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->DuracaoMs, 500 + 3 * 250) << "twice as fast after the first beat";
    EXPECT_EQ(b->TiqueEm(750), 2u * 96);
    EXPECT_EQ(b->MsEm(b->TiqueEm(1000)), 1000);
}

TEST(LeitorMidi, RecusaOQueNaoCabeNoArquivo) {
    const auto bom = teste::Midi(3);
    std::vector<std::vector<uint8_t>> ruins;
    ruins.push_back({});
    ruins.push_back({'M', 'T', 'h', 'd'});
    ruins.emplace_back(bom.begin(), bom.end() - 5);  // track chunk cut short
    auto maisTrilhas = bom;
    maisTrilhas[11] = 2;  // declares a second track that is not there
    ruins.push_back(maisTrilhas);
    auto semDivisao = bom;
    semDivisao[13] = 0;
    ruins.push_back(semDivisao);
    auto eventoCortado = bom;
    // The chunk claims one byte fewer: the end-of-track event loses its last byte.
    eventoCortado[21] = uint8_t(eventoCortado[21] - 1);
    eventoCortado.pop_back();
    ruins.push_back(eventoCortado);
    for (size_t i = 0; i < ruins.size(); ++i) EXPECT_FALSE(LeMidi(ruins[i])) << "caso " << i;
}

// A fuzzer's find: a file whose last event sits at tick 0xFFFFFFFF once sent the search for
// a time's tick into an endless loop.
TEST(LeitorMidi, TiqueEmTerminaNoMaiorTique) {
    InfoMidi info;
    info.Divisao = 96;
    info.TotalTiques = 0xFFFFFFFFu;
    info.DuracaoMs = info.MsEm(info.TotalTiques);
    const uint32_t t = info.TiqueEm(info.DuracaoMs - 1);
    EXPECT_LT(t, info.TotalTiques);
    EXPECT_LE(info.MsEm(t), info.DuracaoMs - 1);
    EXPECT_GT(info.MsEm(t + 1), info.DuracaoMs - 1);
}

}  // namespace
}  // namespace tz
