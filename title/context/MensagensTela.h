#pragma once

#include <cstdint>

#include "platform/Mensagens.h"

namespace tz {

// The screen messages. Screens post them to the main window (TInfo::Principal) to have the
// next screen built; the karaoke screen sends WM_CANAL_KARAOKE instead.
namespace mensagens {
constexpr uint32_t WM_ABERTURA = WM_USER + 10;
constexpr uint32_t WM_SORTEIA_QUARTO = WM_USER + 20;
// wParam -1, 0, 1: the left, middle and right room view.
constexpr uint32_t WM_QUARTO = WM_USER + 30;
// wParam: the song index (its low byte).
constexpr uint32_t WM_FILME = WM_USER + 40;
constexpr uint32_t WM_KARAOKE = WM_USER + 50;
// Toggles the karaoke balance; the current screen stays.
constexpr uint32_t WM_CANAL_KARAOKE = WM_USER + 51;
constexpr uint32_t WM_PESQUISA = WM_USER + 60;
// wParam is passed on to the stories screen (the left room sends 11).
constexpr uint32_t WM_ESTORIAS = WM_USER + 70;
// Help and exit keep the saved message, so that leaving them rebuilds the screen before.
constexpr uint32_t WM_AJUDA = WM_USER + 80;
constexpr uint32_t WM_CREDITOS = WM_USER + 90;
constexpr uint32_t WM_SAIDA = WM_USER + 100;
}  // namespace mensagens

}  // namespace tz
