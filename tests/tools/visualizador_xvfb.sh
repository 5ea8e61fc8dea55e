#!/bin/sh
# The viewer in a real X server: full screen on a 640 x 480 display (the stage at 1:1) and on
# a 1280 x 960 one (enlarged twice), a movie of ours must show one of its two frames exactly,
# pixel for pixel.
# Usage: visualizador_xvfb.sh VIEWER FIXTURE_WRITER
set -eu
visualizador=$1
fixture=$2
for programa in xvfb-run xwd; do
    command -v "$programa" >/dev/null 2>&1 || { echo "sem $programa: verificação pulada"; exit 77; }
done
[ -x /usr/bin/convert ] && [ -x /usr/bin/compare ] || { echo "sem imagemagick: verificação pulada"; exit 77; }
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
for tela in 640x480 1280x960; do
    "$fixture" "$pasta" "${tela%x*}" "${tela#*x}"
    echo "tela $tela"

    export VISUALIZADOR="$visualizador" PASTA="$pasta"
    xvfb-run -a -s "-screen 0 ${tela}x24 -nolisten tcp" sh -c '
        QT_QPA_PLATFORM=xcb "$VISUALIZADOR" --tela-cheia "$PASTA/filme.zmv" &
        pid=$!
        resultado=1
        for tentativa in 1 2 3 4 5 6 7 8 9 10; do
            sleep 0.5
            xwd -root -silent > "$PASTA/tela.xwd" || continue
            /usr/bin/convert "$PASTA/tela.xwd" "$PASTA/tela.png" || continue
            for esperado in esperado0 esperado1; do
                n=$(/usr/bin/compare -metric AE "$PASTA/tela.png" "$PASTA/$esperado.ppm" null: 2>&1 || true)
                if [ "$n" = 0 ]; then
                    echo "a tela mostra $esperado"
                    resultado=0
                    break 2
                fi
            done
            echo "tentativa $tentativa: $n pixels diferentes"
        done
        kill $pid 2>/dev/null || true
        wait $pid 2>/dev/null || true
        exit $resultado'
done
