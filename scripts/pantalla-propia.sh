# Sourced by the scripts that need an X display of their own: starts Xvfb at
# WIDTHxHEIGHT on a free display number of 140..199 taken at random, and
# leaves the number in $n and Xvfb's pid in $xvfb (empty when none started).
# It never resets: a client that connects as the last one leaves still gets in.
# Sourcing it also gives a scratch folder in $temporal and, at exit, stops the
# program whose pid is in $juego and Xvfb, and removes the folder.
temporal=$(mktemp -d)
xvfb=""
juego=""
termina_pantalla() {
    [ -n "$juego" ] && kill "$juego" 2>/dev/null && wait "$juego" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
    rm -rf "$temporal"
}
trap termina_pantalla EXIT

pantalla_propia() {
    local tamano=$1
    xvfb=""
    for _ in $(seq 20); do
        n=$((140 + RANDOM % 60))
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${tamano}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
        xvfb=$!
        for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
        [ -e "/tmp/.X11-unix/X$n" ] && return 0
        kill "$xvfb" 2>/dev/null || true
        xvfb=""
    done
    return 1
}
