#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with, when any is missing.
set -euo pipefail
pacotes=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev fonts-dejavu-core
  fonts-liberation2 qt6-base-dev libavformat-dev libavcodec-dev libswscale-dev
  libswresample-dev libavutil-dev libsdl2-dev libfluidsynth-dev timgm6mb-soundfont
  xvfb xauth x11-apps imagemagick libxcb-xfixes0-dev libxcb-xtest0-dev poppler-utils
  desktop-file-utils)
pacotes+=(qt6-translations-l10n)  # Qt's own dialogs and menus in Portuguese
pacotes+=(openbox)  # the window manager the tests run the real programs under
pacotes+=(xdotool)  # the README's measures drive the real programs with it
pacotes+=(lintian appstream dpkg-dev fakeroot file openbox xdotool x11-utils)  # the Debian package and its checks
pacotes+=(qt6-svg-dev)  # the scalable icon the disc builder draws
pacotes+=(libcdio-dev libiso9660-dev libcdio-paranoia-dev genisoimage)  # disc images and CD drives; the tests' images
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
[ ${#faltam[@]} -eq 0 ] && exit 0
echo "Instalando: ${faltam[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${faltam[@]}"
