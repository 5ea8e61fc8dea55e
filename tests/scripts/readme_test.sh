#!/bin/sh
# Runs the commands of one block of the README as they stand, from a folder of its own that
# sees the repository's files and the suite's build as `build`: a command the README names
# that fails on this machine fails here.
#
#   readme_test.sh README SECTION REPOSITORY BUILD [FROM TO]...
#
# BUILD "-": the commands run in the repository itself (they name no `build`).
# SECTION: the heading ("Tools") whose first block of commands is run, line by line (a line
# ending in a backslash goes on). FROM TO: text of the block changed before it runs (a shorter
# fuzzing time, another folder for a build). The demo disc's own build and its images' are left
# to the suite's fixtures, which run them (built again here, they would change under the tests
# that read them); a viewer, which stays until it is closed, passes when it still shows
# after three seconds.
set -eu
readme=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
secao=$2
raiz=$(cd "$3" && pwd)
build=$4
shift 4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
pasta=$raiz
if [ "$build" != "-" ]; then
  build=$(cd "$build" && pwd)
  pasta=$tmp/arvore
  mkdir "$pasta"
  for f in "$raiz"/* "$raiz"/.[!.]*; do
    [ -e "$f" ] || continue
    case "$(basename "$f")" in build*) continue ;; esac
    ln -s "$f" "$pasta/$(basename "$f")"
  done
  ln -s "$build" "$pasta/build"
fi
awk -v s="## $secao" '$0 == s { a = 1; next } a && /^```/ { if (b) exit; b = 1; next } a && b' \
  "$readme" > "$tmp/.bloco"
[ -s "$tmp/.bloco" ] || { echo "README: a seção \"$secao\" não tem comandos" >&2; exit 1; }
while [ $# -ge 2 ]; do
  # Each place the text is found, left to right; what it became is not looked at again.
  awk -v de="$1" -v para="$2" '{
      r = ""; while ((i = index($0, de)) > 0) { r = r substr($0, 1, i - 1) para; $0 = substr($0, i + length(de)) }
      print r $0 }' "$tmp/.bloco" > "$tmp/.bloco2" && mv "$tmp/.bloco2" "$tmp/.bloco"
  shift 2
done
cd "$pasta"
n=0
comando=""
while IFS= read -r linha || [ -n "$linha" ]; do
  # A comment after the command, or a line that is only a comment.
  linha=$(printf '%s\n' "$linha" | sed -e 's/^[[:space:]]*#.*$//' -e 's/[[:space:]][[:space:]]*#[^'"'"']*$//')
  case "$linha" in *\\) comando="$comando${linha%\\} "; continue ;; esac
  comando="$comando$linha"
  [ -n "$(printf '%s' "$comando" | tr -d '[:space:]')" ] || { comando=""; continue; }
  case "$comando" in
    "cmake --build build --target disco"* | "cmake --build build --target imagens"*) r=0 ;;
    build/tools/visualizador/*)
      set +e
      timeout 3 sh -c "$comando" < /dev/null > "$tmp/.saida" 2>&1
      r=$?
      set -e
      [ "$r" -eq 124 ] && r=0 ;;
    *)
      set +e
      sh -c "$comando" < /dev/null > "$tmp/.saida" 2>&1
      r=$?
      set -e ;;
  esac
  if [ "$r" -ne 0 ]; then
    echo "README, $secao: o comando falhou ($r): $comando" >&2
    cat "$tmp/.saida" >&2
    exit 1
  fi
  n=$((n + 1))
  comando=""
done < "$tmp/.bloco"
echo "README, $secao: $n comandos"
