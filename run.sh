#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds everything, assembles the demo disc and starts
# the title program from it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/instala-dependencias.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel "$(nproc)"
if cmake --build build --target help | grep -q '^disco:'; then
  cmake --build build --target disco
fi
# The program runs from the disc folder, beside its data, as it did from the disc.
disco=build/disco
if [ -x "$disco/Tiraluz1" ]; then
  cd "$disco"
  exec ./Tiraluz1 "$@"
fi
echo "O programa do título não foi encontrado em $disco/Tiraluz1: veja as mensagens da compilação acima." >&2
exit 1
