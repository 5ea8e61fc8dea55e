#pragma once

#include <cstdint>
#include <memory>

#include "title/screens/TelaBase.h"

namespace tz {

class TInfo;

// What the main window needs to know of the screens it builds, without their classes.
//
// CriaTela builds the screen for a screen message whose folder, letter and saved message the
// main window has already set in the context (DefineTela):
//   WM_QUARTO with wParam -1, 0 or 1: the left, middle or right room view;
//   WM_AJUDA: help; WM_CREDITOS: credits; WM_SAIDA: the exit screen;
//   WM_ABERTURA: the opening film (then call IniciaTela once it is installed);
//   WM_FILME: the song film of the context's song; WM_ESTORIAS: the story film.
// Any other message, or WM_QUARTO with another wParam, builds nothing (null).
// A screen whose background is missing shows its message, asks the program to end and raises
// FimPrograma (no screen is returned).
std::unique_ptr<tTelaBase> CriaTela(TInfo& info, uint32_t mensagem, int64_t wParam);

// Starts what a screen does once it is the current screen: the opening plays its first film.
// Other screens do nothing.
void IniciaTela(tTelaBase& tela);

// The main window's key rules name these two screens.
bool EhTelaAjuda(const tTelaBase& tela);
bool EhTelaAbertura(const tTelaBase& tela);

}  // namespace tz
