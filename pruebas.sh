#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then the
# core's tests again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/instala-dependencias
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
ctest --test-dir build -j "$(nproc)" --output-on-failure --timeout 900
scripts/pruebas-sanitizadas
