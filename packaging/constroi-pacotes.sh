#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two Debian packages from this tree with Debian's hardening flags (dpkg-buildflags:
# fortify, stack protector, PIE, relro and bindnow), runs the whole test suite on that same
# build, and writes tiraluz_*.deb and tiraluz-data_*.deb into FOLDER/pacotes.
# Usage: packaging/constroi-pacotes.sh [FOLDER]   (build-pacote unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/instala-dependencias.sh
pasta=${1:-build-pacote}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# CMake reads no CPPFLAGS: the fortify definition goes with the compiler's flags.
./test.sh "$pasta" -DBENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_C_FLAGS=$CFLAGS $CPPFLAGS" "-DCMAKE_CXX_FLAGS=$CXXFLAGS $CPPFLAGS" \
  "-DCMAKE_EXE_LINKER_FLAGS=$LDFLAGS" "-DCMAKE_SHARED_LINKER_FLAGS=$LDFLAGS"
cmake --build "$pasta" --target pacotes
ls "$pasta"/pacotes/*.deb
