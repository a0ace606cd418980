#!/usr/bin/env bash
# From launching the program to its main menu shown, on an X server of its
# own: the median of 10 runs, each with a fresh home and no sound server.
# Usage: MideArranque.sh BUILD_DIR [RUNS]
set -euo pipefail
programa=$1/bin/borinda
vueltas=${2:-10}

# shellcheck source=../../scripts/pantalla-propia.sh
source "$(dirname "$0")/../../scripts/pantalla-propia.sh"
pantalla_propia 1024x768 || { echo "MideArranque: no arrancó Xvfb" >&2; exit 1; }

tiempos=()
for vuelta in $(seq "$vueltas"); do
    casa=$temporal/casa$vuelta
    mkdir -p "$casa/run"
    chmod 700 "$casa/run"
    inicio=$(date +%s%N)
    env -i PATH="$PATH" HOME="$casa" XDG_RUNTIME_DIR="$casa/run" \
        PULSE_SERVER=unix:/nonexistent DISPLAY=":$n" QT_QPA_PLATFORM=xcb \
        "$programa" >/dev/null 2>"$casa/errores.txt" &
    juego=$!
    until DISPLAY=":$n" xdotool search --onlyvisible --name '^Borinda\. Mus de parejas$' \
        >/dev/null 2>&1; do
        kill -0 "$juego" 2>/dev/null || { echo "MideArranque: el juego terminó en la vuelta $vuelta" >&2; cat "$casa/errores.txt" >&2; exit 1; }
        sleep 0.005
    done
    fin=$(date +%s%N)
    tiempos+=($(((fin - inicio) / 1000000)))
    kill "$juego" && wait "$juego" 2>/dev/null || true
    juego=""
done
ordenados=$(printf '%s\n' "${tiempos[@]}" | sort -n)
echo "vueltas (ms): ${tiempos[*]}"
echo "mediana: $(echo "$ordenados" | sed -n "$(((vueltas + 1) / 2))p") ms"
