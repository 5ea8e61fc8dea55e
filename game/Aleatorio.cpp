/*
 * Reads the system clock as milliseconds since UTC midnight, 0 to 86399999, even for times before
 * 1970.
 */
#include "game/Aleatorio.h"

#include <chrono>

namespace tz {

uint32_t TAleatorio::MilissegundosDoDia() {
    using namespace std::chrono;
    const auto agora = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    constexpr int64_t Dia = 24LL * 60 * 60 * 1000;
    return static_cast<uint32_t>(((agora % Dia) + Dia) % Dia);
}

}  // namespace tz
