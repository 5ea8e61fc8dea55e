// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tz::disco {

// What the desktop shows of the title and the game once they are installed: their icons in
// the hicolor theme (each size drawn from the same drawing as the disc's icons, plus the
// scalable drawing itself) and a picture of each for the software centres, written below
// `pasta` as icons/hicolor/SIZE/apps/ID.png, icons/hicolor/scalable/apps/ID.svg and
// capturas/ID.png. Returns the files written, relative to `pasta`.
std::vector<std::string> EscreveArquivosDesktop(const std::string& pasta);

// The application ids the icons are named after.
inline constexpr const char* IdTitulo = "io.github.tiraluz.tiraluz1";
inline constexpr const char* IdJogo = "io.github.tiraluz.balunze";
inline constexpr int LadosIcone[] = {16, 32, 48, 64, 128, 256};

}  // namespace tz::disco
