/*
 * Checks that the manual clock runs its timers in time order as it is moved forward, and that
 * timers can be stopped or refused.
 */
#include "platform/null/RelogioManual.h"

#include <gtest/gtest.h>

#include <string>

namespace tz {
namespace {

TEST(RelogioManual, TiquesEmOrdemDeTempo) {
    RelogioManual r;
    std::string ordem;
    r.IniciaTemporizador(300, [&] { ordem += "a" + std::to_string(r.Tique()) + " "; });
    r.IniciaTemporizador(200, [&] { ordem += "b" + std::to_string(r.Tique()) + " "; });
    // One long step still stops at each due time, so callbacks read 200, 300, 400 and 600 from
    // Tique, not 650. At 600 both are due, and the 300 ms timer goes first.
    r.Avanca(650);
    EXPECT_EQ(ordem, "b200 a300 b400 a600 b600 ");
    EXPECT_EQ(r.Tique(), 650u);
}

TEST(RelogioManual, TemporizadorParadoNoProprioTiqueNaoVolta) {
    RelogioManual r;
    int tiques = 0, id = 0;
    id = r.IniciaTemporizador(100, [&] {
        ++tiques;
        r.ParaTemporizador(id);
    });
    r.Avanca(1000);
    EXPECT_EQ(tiques, 1);
    EXPECT_EQ(r.NumTemporizadores(), 0u);
    EXPECT_EQ(r.IniciaTemporizador(0, [] {}), 0) << "a zero period is refused";
}

}  // namespace
}  // namespace tz
