#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/instala-dependencias
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "jugar.sh: el Borinda necesita un escritorio gráfico (no hay DISPLAY ni WAYLAND_DISPLAY)." >&2
    exit 1
fi
exec build/bin/borinda "$@"
