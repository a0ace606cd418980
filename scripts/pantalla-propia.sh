# Sourced by the scripts that need an X display of their own: starts Xvfb at
# WIDTHxHEIGHT on a display number Xvfb itself chose free (-displayfd), and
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
    local tamano=$1 numero=$temporal/pantalla
    xvfb=""
    n=""
    Xvfb -displayfd 3 -screen 0 "${tamano}x24" -nolisten tcp -noreset 3>"$numero" >/dev/null 2>&1 &
    xvfb=$!
    # It writes the number, and a newline, once it accepts clients.
    for _ in $(seq 200); do
        [ "$(wc -l <"$numero")" -ge 1 ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
    done
    n=$(head -n 1 "$numero")
    [ -n "$n" ] && return 0
    kill "$xvfb" 2>/dev/null || true
    xvfb=""
    return 1
}
