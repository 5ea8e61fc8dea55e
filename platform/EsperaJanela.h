#pragma once

#include <cstdint>
#include <string>

#include "base/Relogio.h"
#include "platform/Mensagens.h"
#include "platform/Sistema.h"

namespace tz {

enum class FimEspera { JanelaApareceu, ProcessoTerminou, PrazoEsgotado };

// How long a program waits for the window of a program it started. Loading the title or the
// game takes a few seconds on a slow machine; a program that has shown nothing after this
// long is taken as failed, so that the waiting program can still end.
constexpr uint32_t LimiteEsperaJanelaMs = 30000;

// Handles messages until a window with the caption `titulo` exists, the process `processo`
// (0: none known) has ended, or `limiteMs` have passed, whichever comes first.
FimEspera EsperaJanela(Sistema& sistema, FilaMensagens& fila, Relogio& relogio,
                       const std::string& titulo, int64_t processo,
                       uint32_t limiteMs = LimiteEsperaJanelaMs);

}  // namespace tz
