#!/usr/bin/env bash
# The program's resident memory from match to match: borinda-mide-memoria
# plays MATCHES matches in one process, on virtual time, on an X server of
# its own of SIZE with a fresh home, and reports the peak in each match and
# the memory back at the menu after it. With BORINDA_ESCALA=2 the windows
# are drawn at that scale (QT_SCALE_FACTOR); with BORINDA_SONIDO=1 a
# PulseAudio of its own with a null sink plays the sounds, so that what the
# players keep counts too. Ends with whether the menu's memory after the
# last match is within 10 % of after the first. A run that takes 15 minutes
# has hung and fails.
# Usage: MideMemoria.sh BUILD_DIR [SIZE=1920x1080] [MATCHES=3]
set -euo pipefail
programa=$1/bin/borinda-mide-memoria
tamano=${2:-1920x1080}
partidas=${3:-3}

# shellcheck source=../../scripts/pantalla-propia.sh
source "$(dirname "$0")/../../scripts/pantalla-propia.sh"
pantalla_propia "$tamano" || { echo "MideMemoria: no arrancó Xvfb" >&2; exit 1; }

casa=$temporal/casa
mkdir -p "$casa/run"
chmod 700 "$casa/run"
sonido=unix:/nonexistent
pulso=""
if [ "${BORINDA_SONIDO:-0}" = 1 ]; then
    mkdir -p "$temporal/pulso"
    chmod 700 "$temporal/pulso"
    XDG_RUNTIME_DIR="$temporal/pulso" HOME="$temporal/pulso" pulseaudio -D -n \
        --exit-idle-time=-1 "--load=module-native-protocol-unix auth-anonymous=1" \
        "--load=module-null-sink sink_name=borinda_nulo"
    for _ in $(seq 100); do [ -s "$temporal/pulso/pulse/pid" ] && break; sleep 0.05; done
    pulso=$(cat "$temporal/pulso/pulse/pid")
    sonido=unix:$temporal/pulso/pulse/native
    trap '[ -n "$pulso" ] && kill "$pulso" 2>/dev/null; termina_pantalla' EXIT
fi
env -i PATH="$PATH" HOME="$casa" XDG_RUNTIME_DIR="$casa/run" PULSE_SERVER="$sonido" \
    DISPLAY=":$n" QT_QPA_PLATFORM=xcb ${BORINDA_ESCALA:+QT_SCALE_FACTOR=$BORINDA_ESCALA} \
    timeout 900 "$programa" "$partidas" 2>"$casa/errores.txt" | tee "$casa/salida.txt" ||
    { echo "MideMemoria: el programa falló" >&2; cat "$casa/errores.txt" >&2; exit 1; }
awk '/de vuelta en el menú/ { sub(/.*de vuelta en el menú /, ""); m[++k] = $1 }
     END { if (k < 2) exit 1
           r = 100 * m[k] / m[1]
           printf "tras la última partida el menú está al %.0f %% de tras la primera: %s\n", r,
                  r <= 110 ? "plana" : "crece" }' \
    "$casa/salida.txt"
