#!/usr/bin/env bash
# The program's resident memory in a match, on an X server of its own with a
# fresh home and no sound server: Enter on the menu starts a match, the space
# bar answers the panel every two seconds, and the peak (VmHWM) after SECONDS
# of play is reported.
# Usage: MideMemoria.sh BUILD_DIR [SECONDS]
set -euo pipefail
programa=$1/bin/borinda
segundos=${2:-90}

# shellcheck source=../../scripts/pantalla-propia.sh
source "$(dirname "$0")/../../scripts/pantalla-propia.sh"
pantalla_propia 1024x768 || { echo "MideMemoria: no arrancó Xvfb" >&2; exit 1; }

casa=$temporal/casa
mkdir -p "$casa/run"
chmod 700 "$casa/run"
env -i PATH="$PATH" HOME="$casa" XDG_RUNTIME_DIR="$casa/run" \
    PULSE_SERVER=unix:/nonexistent DISPLAY=":$n" QT_QPA_PLATFORM=xcb \
    "$programa" >/dev/null 2>"$casa/errores.txt" &
juego=$!
vivo() { kill -0 "$juego" 2>/dev/null || { echo "MideMemoria: el juego terminó" >&2; cat "$casa/errores.txt" >&2; exit 1; }; }
until menu=$(DISPLAY=":$n" xdotool search --onlyvisible --name '^Borinda\. Mus de parejas$' 2>/dev/null); do
    vivo
    sleep 0.1
done
echo "en el menú: $(awk '/VmRSS/ {print $2, $3}' "/proc/$juego/status")"
DISPLAY=":$n" xdotool windowfocus --sync "$menu" key Return
for _ in $(seq $((segundos / 2))); do
    sleep 2
    vivo
    DISPLAY=":$n" xdotool key space
done
grep -q "Nueva baza" "$casa"/.local/share/Borinda_v2025/Datos/*Historial.txt ||
    { echo "MideMemoria: no empezó ninguna mano" >&2; exit 1; }
echo "manos: $(grep -c "Nueva baza" "$casa"/.local/share/Borinda_v2025/Datos/*Historial.txt)"
echo "en la partida: $(awk '/VmRSS/ {print $2, $3}' "/proc/$juego/status")"
echo "pico: $(awk '/VmHWM/ {print $2, $3}' "/proc/$juego/status")"
