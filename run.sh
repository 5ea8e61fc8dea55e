#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds the three programs, assembles the demo disc and
# starts the title program from it. The tests, tools and benchmarks are left to ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/instala-dependencias.sh
cmake -S . -B build -G Ninja >/dev/null
alvos=(Tiraluz1 instalador balunze)
if cmake --build build --target help | grep -q '^disco:'; then
  alvos+=(disco)
fi
cmake --build build --parallel "$(nproc)" --target "${alvos[@]}"
# The program runs from the disc folder, beside its data, as it did from the disc.
disco=build/disco
if [ -x "$disco/Tiraluz1" ]; then
  cd "$disco"
  exec ./Tiraluz1 "$@"
fi
echo "O programa do título não foi encontrado em $disco/Tiraluz1: veja as mensagens da compilação acima." >&2
exit 1
