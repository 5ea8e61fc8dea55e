#pragma once

#include <cstdint>
#include <memory>

#include "platform/Mensagens.h"
#include "title/screens/TelaBase.h"

namespace tz {

class TInfo;

// The screen messages that build a screen, one row each: what the main window sets in the
// context before it builds the screen (data folder, letter, the saved message, the song) and
// the screen it builds. The main window first frees the current screen, whatever the row.
struct TelaDaMensagem {
    // What wParam carries.
    enum class Parametro {
        Nenhum,
        // The room view, -1, 0 or 1; any other value builds nothing.
        Vista,
        // The song index in the low byte, 0 to 9; any other index builds nothing.
        Musica,
    };

    uint32_t Msg;
    // The data folder; null: the song's code.
    const char* Pasta;
    // The screen letter; for the room, the middle view's (the left view's is the one before
    // it, the right view's the one after).
    char Letra;
    Parametro WParam;
    // Help and exit leave the saved message as it was, so that leaving them rebuilds the
    // screen before them.
    bool GuardaMensagem;
    // The screen.
    std::unique_ptr<tTelaBase> (*Cria)(TInfo& info, int64_t wParam);

    // Sets the context's folder, letter, saved message and (for song screens) song for m.
    // False, and nothing set, when m's wParam names no room view or song.
    bool DefineContexto(TInfo& info, const Mensagem& m) const;
};

// The row of a screen message; null for any other message (WM_SORTEIA_QUARTO,
// WM_CANAL_KARAOKE and WM_CLOSE build no screen of their own).
const TelaDaMensagem* AchaTelaDaMensagem(uint32_t mensagem);

// Builds the screen of a screen message once the context is set (DefineContexto); null for a
// message without a screen or a wParam that names none. A screen whose background is missing
// shows its message, asks the program to end and raises FimPrograma (no screen is returned).
// The main window calls the screen's Inicia once it is the current one.
std::unique_ptr<tTelaBase> CriaTela(TInfo& info, uint32_t mensagem, int64_t wParam);

}  // namespace tz
