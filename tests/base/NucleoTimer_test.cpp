// The rules the engine's object timer and the platform's window timer share, checked through
// both names: they are one timer core.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/TObjTimer.h"
#include "platform/TTimer.h"
#include "platform/null/RelogioManual.h"

namespace tz {
namespace {

template <class T>
class NucleoTimer : public ::testing::Test {};

using Nomes = ::testing::Types<TObjTimer, TTimer>;
TYPED_TEST_SUITE(NucleoTimer, Nomes);

// A handler that sets a new handler and then goes on using what it captured: the old handler
// must outlive its own call (the captures are on the heap, where a sanitizer sees a freed use).
TYPED_TEST(NucleoTimer, TratadorQueSeTrocaUsaAindaOQueCapturou) {
    RelogioManual relogio;
    TypeParam t(relogio);
    t.SetEnabled(true);
    t.SetInterval(100);
    std::vector<std::string> ouvidos;
    const std::vector<std::string> primeiro{"primeiro tique, com um texto longo o bastante"};
    t.SetOnTimer([&ouvidos, primeiro](TypeParam& sender) {
        sender.SetOnTimer([&ouvidos](TypeParam&) { ouvidos.push_back("segundo"); });
        ouvidos.push_back(primeiro.front());
    });
    relogio.Avanca(250);
    EXPECT_EQ(ouvidos, (std::vector<std::string>{primeiro.front(), "segundo"}));
}

// A handler that frees its own timer: nothing of the timer is touched after the handler.
TYPED_TEST(NucleoTimer, TratadorQueLiberaOProprioTimer) {
    RelogioManual relogio;
    auto t = std::make_unique<TypeParam>(relogio);
    int tiques = 0;
    t->SetEnabled(true);
    t->SetInterval(100);
    t->AoErro = [&](const std::exception&) { ++tiques; };
    t->SetOnTimer([&](TypeParam&) {
        ++tiques;
        t.reset();
        throw std::runtime_error("depois de liberado");
    });
    relogio.Avanca(500);
    EXPECT_EQ(tiques, 2) << "one tick, then its error reported";
    EXPECT_EQ(relogio.NumTemporizadores(), 0u);
}

}  // namespace
}  // namespace tz
