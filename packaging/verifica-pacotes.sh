#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the two packages of FOLDER/pacotes as they reach a user's machine: lintian; both
# unpacked with dpkg -x into a temporary root and their desktop files and AppStream data
# validated there, with one id for the desktop file, the AppStream data and the icons; then,
# under Xvfb with openbox, the installed title started from its launcher on the installed disc
# (a room view reached and compared with the disc's backgrounds, a click that changes the view,
# its window's class and icon) and the installed game likewise.
# Usage: packaging/verifica-pacotes.sh [FOLDER]   (build-pacote unless given; the folder also
# holds the test suite's tz_roteiro_x)
set -euo pipefail
cd "$(dirname "$0")/.."
pasta=$(realpath "${1:-build-pacote}")
programas=$(ls "$pasta"/pacotes/tiraluz_*.deb)
dados=$(ls "$pasta"/pacotes/tiraluz-data_*.deb)

echo "== lintian --pedantic"
lintian --pedantic -I --fail-on error,warning "$programas" "$dados"

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
dpkg -x "$programas" "$raiz"
dpkg -x "$dados" "$raiz"
u=$raiz/usr

echo "== desktop-file-validate, appstreamcli validate"
desktop-file-validate "$u"/share/applications/*.desktop
appstreamcli validate --pedantic --no-net "$u"/share/metainfo/*.metainfo.xml
for id in io.github.tiraluz.tiraluz1 io.github.tiraluz.balunze; do
  grep -qx "Icon=$id" "$u/share/applications/$id.desktop"
  grep -q "<id>$id</id>" "$u/share/metainfo/$id.metainfo.xml"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$u/share/metainfo/$id.metainfo.xml"
  for lado in 16 32 48 64 128 256; do
    file "$u/share/icons/hicolor/${lado}x$lado/apps/$id.png" | grep -q "$lado x $lado"
  done
  test -s "$u/share/icons/hicolor/scalable/apps/$id.svg"
done
for lancador in tiraluz1 tiraluz-balunze tiraluz-instalador; do
  "$u/games/$lancador" --version | grep -q "^$lancador (Tiraluz) "
  test -s "$u/share/man/man6/$lancador.6.gz"
done

echo "== the installed programs under Xvfb and openbox"
casa=$(mktemp -d)
trap 'rm -rf "$raiz" "$casa"' EXIT
mkdir -p "$casa/config/Quorvane" "$casa/gravacoes" "$casa/saida" "$casa/dados"
mkdir -m 0700 "$casa/runtime"
# The three first-run answers, as the title program would have written them.
printf '[General]\nDiret%%F3rio=%s\nFormato%%20de%%20v%%EDdeo=0\nInverter%%20canais%%20de%%20%%E1udio=0\n' \
  "$casa/gravacoes" > "$casa/config/Quorvane/Tiraluz 1.conf"
cat > "$casa/roteiro.sh" <<'FIM'
set -eu
openbox & wm=$!
sleep 1
# The title from its launcher, on the disc that XDG_DATA_DIRS leads to: the room is reached
# and compared with the disc's backgrounds, a click on its edge changes the view.
TZ_DISCO_ROTEIRO="$RAIZ/usr/share/games/tiraluz" "$ROTEIRO" "$RAIZ/usr/games/tiraluz1" "$SAIDA" @
# Its window as the desktop sees it: class and icon; then the game the same way.
janela() { # TITLE PROGRAM: waits for the window, checks it, ends the program
  "$2" @ & p=$!
  for i in $(seq 100); do
    w=$(xdotool search --name "^$1\$" 2>/dev/null | head -1) && [ -n "$w" ] && break
    sleep 0.2
  done
  [ -n "${w:-}" ] || { echo "a janela \"$1\" não apareceu"; kill $p; return 1; }
  # Still there a few seconds on, under the window manager's activations.
  sleep 4
  grep -q '^State:[[:space:]]*[RSD]' "/proc/$p/status" || { echo "\"$1\" terminou"; return 1; }
  xprop -id "$w" WM_CLASS | tee -a "$SAIDA/janelas.txt"
  xprop -id "$w" _NET_WM_ICON | head -c 120 | tee -a "$SAIDA/janelas.txt"; echo
  import -window root "$SAIDA/$(basename "$2").png"
  kill $p; wait $p || true
}
janela "Tiraluz I" "$RAIZ/usr/games/tiraluz1"
janela "Balunzé, balunzé" "$RAIZ/usr/games/tiraluz-balunze"
kill $wm 2>/dev/null || true
FIM
env -u QT_QPA_PLATFORM -u XDG_DATA_DIRS HOME="$casa" XDG_CONFIG_HOME="$casa/config" \
  XDG_DATA_HOME="$casa/dados" XDG_RUNTIME_DIR="$casa/runtime" \
  XDG_DATA_DIRS="$u/share" SDL_AUDIODRIVER=dummy \
  RAIZ="$raiz" SAIDA="$casa/saida" ROTEIRO="$pasta/tests/title/shell/tz_roteiro_x" \
  xvfb-run -a -s "-screen 0 1280x960x24 -nolisten tcp" sh "$casa/roteiro.sh"
grep -q 'WM_CLASS(STRING) = "tiraluz1", "Tiraluz1"' "$casa/saida/janelas.txt"
grep -q 'WM_CLASS(STRING) = "tiraluz-balunze", "balunze"' "$casa/saida/janelas.txt"
[ "$(grep -c '_NET_WM_ICON(CARDINAL) = ' "$casa/saida/janelas.txt")" -eq 2 ]
# Nothing was written into the installed files.
[ -z "$(find "$raiz" -newer "$casa/roteiro.sh" -not -type d)" ]
if [ -n "${TZ_CAPTURAS:-}" ]; then mkdir -p "$TZ_CAPTURAS"; cp "$casa"/saida/* "$TZ_CAPTURAS"/; fi
echo "Pacotes verificados: $programas $dados"
