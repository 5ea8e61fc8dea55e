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
programa=build/disco/Tiraluz1
if [ -x "$programa" ]; then
  exec "$programa" "$@"
fi
echo "Tudo foi compilado. O programa do título ainda não existe nesta versão:"
echo "quando existir, este comando vai executar $programa a partir do disco de demonstração."
