#!/bin/sh
# ./run.sh in a copy of its own with cmake and the package installer stubbed: it must build
# the three programs and the demo disc only (the tests, tools and benchmarks are ./test.sh's),
# then start the title program from the disc folder with the arguments it was given.
# Usage: run_test.sh RUN_SH
set -eu
run=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/arvore/scripts" "$tmp/bin" "$tmp/arvore/build/disco"
cp "$run" "$tmp/arvore/run.sh"
printf '#!/bin/sh\nexit 0\n' > "$tmp/arvore/scripts/instala-dependencias.sh"
# cmake: records each call; the target list has the disc's target in it.
cat > "$tmp/bin/cmake" <<'FIM'
#!/bin/sh
echo "$*" >> "$TZ_REGISTRO"
case "$*" in *"--target help"*) echo "disco: phony"; echo "tz_jogo_test: phony";; esac
exit 0
FIM
printf '#!/bin/sh\necho "$PWD $*" >> "$TZ_REGISTRO"\n' > "$tmp/arvore/build/disco/Tiraluz1"
chmod +x "$tmp/bin/cmake" "$tmp/arvore/scripts/instala-dependencias.sh" \
  "$tmp/arvore/build/disco/Tiraluz1" "$tmp/arvore/run.sh"
export TZ_REGISTRO="$tmp/registro"
PATH="$tmp/bin:$PATH" "$tmp/arvore/run.sh" @ > /dev/null
construcoes=$(grep -e '--build build' "$TZ_REGISTRO" | grep -v -e '--target help' || true)
falha() { echo "run.sh: $1" >&2; cat "$TZ_REGISTRO" >&2; exit 1; }
[ "$(echo "$construcoes" | wc -l)" -eq 1 ] || falha "não construiu uma vez só"
alvos=$(echo "$construcoes" | sed -n 's/.*--target //p' | tr ' ' '\n' | sort | tr '\n' ' ')
[ "$alvos" = "Tiraluz1 balunze disco instalador " ] || falha "construiu outros alvos: $alvos"
grep -qx "$tmp/arvore/build/disco @" "$TZ_REGISTRO" || falha "não abriu o programa na pasta do disco"
