#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then the
# whole program again under the sanitizers, with five minutes of random input.
set -euo pipefail
cd "$(dirname "$0")"
scripts/instala-dependencias
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
# Most of the time the tests wait on a real clock, an X server or a sound
# server: twice as many at once as there are cores keeps the cores busy.
ctest --test-dir build -j "$((2 * $(nproc)))" --output-on-failure --timeout 900
scripts/pruebas-sanitizadas
