#pragma once

#include <cstdint>

namespace tz::mensagens {

// What the boy tells the main window, and the tick's own report of a won phase. Sent ones are
// handled before the sender goes on; posted ones after the tick.
constexpr uint32_t WM_PEGOU_REGADOR = 0x0465;   // sent
constexpr uint32_t WM_SOLTOU_REGADOR = 0x0466;  // sent
constexpr uint32_t WM_REGOU = 0x0467;           // posted
constexpr uint32_t WM_PLANTOU = 0x0468;         // posted
constexpr uint32_t WM_SOPROU = 0x0469;          // posted
constexpr uint32_t WM_MORREU = 0x046A;          // posted
constexpr uint32_t WM_FASE_COMPLETA = 0x046B;   // sent by the tick
constexpr uint32_t WM_PEGOU_SEMENTE = 0x046C;   // sent

}  // namespace tz::mensagens
