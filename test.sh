#!/usr/bin/env bash
# Installs what is missing (Debian 12), configures, builds and runs the whole test suite
# headless. Usage: ./test.sh [build folder] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/instala-dependencias.sh

pasta=${1:-build}
shift || true
cmake -S . -B "$pasta" -G Ninja "$@" >/dev/null
cmake --build "$pasta" --parallel "$(nproc)"

# Nothing of the user's is touched: settings, runtime files and sound go to a temporary place.
temporario=$(mktemp -d)
trap 'rm -rf "$temporario"' EXIT
mkdir -m 0700 "$temporario/runtime"
export XDG_RUNTIME_DIR="$temporario/runtime"
export XDG_CONFIG_HOME="$temporario/config"
export XDG_DATA_HOME="$temporario/data"
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
ctest --test-dir "$pasta" --output-on-failure --parallel "$(nproc)" --timeout 300
