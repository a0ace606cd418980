#!/usr/bin/env bash
# The Maestro's benchmarks of two commits side by side: each commit is
# checked out in a temporary worktree and its borinda-bench built, both with
# this commit's bench/MaestroBench.cpp, so that both search the same fixed
# questions; then the two run alternately (A B B A ...) on one core, and each
# figure is printed with its minimum, median and maximum and the ratio of the
# medians. Usage: ComparaMaestro.sh [BASE [NUEVO [VUELTAS [CORE]]]]
# (9a1a69a, HEAD, 5, 0).
set -euo pipefail
raiz=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
base=$(git -C "$raiz" rev-parse --short "${1:-9a1a69a}")
nuevo=$(git -C "$raiz" rev-parse --short "${2:-HEAD}")
vueltas=${3:-5}
nucleo=${4:-0}
filtro='BM_JugadaSilenciosa|BM_JugadasPorSegundo|BM_DecisionFija'

temporal=$(mktemp -d)
limpia() {
    for c in base nuevo; do
        [ -d "$temporal/$c" ] && git -C "$raiz" worktree remove --force "$temporal/$c" || true
    done
    rm -rf "$temporal"
}
trap limpia EXIT

construye() {
    local nombre=$1 commit=$2
    git -C "$raiz" worktree add --detach --quiet "$temporal/$nombre" "$commit"
    git -C "$raiz" show "$nuevo:bench/MaestroBench.cpp" >"$temporal/$nombre/bench/MaestroBench.cpp"
    cmake -S "$temporal/$nombre" -B "$temporal/$nombre/build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$temporal/$nombre/build" -j 6 --target borinda-bench >/dev/null
}
echo "construyendo $base y $nuevo en $temporal" >&2
construye base "$base"
construye nuevo "$nuevo"

corre() {
    local nombre=$1 vuelta=$2
    (cd "$temporal" && TMPDIR=$temporal taskset -c "$nucleo" \
        "$temporal/$nombre/build/bin/borinda-bench" --benchmark_filter="$filtro" \
        --benchmark_format=json >"$temporal/$nombre-$vuelta.json" 2>/dev/null)
}
for vuelta in $(seq "$vueltas"); do
    if ((vuelta % 2)); then orden="base nuevo"; else orden="nuevo base"; fi
    for nombre in $orden; do
        echo "vuelta $vuelta: $nombre" >&2
        corre "$nombre" "$vuelta"
    done
done

python3 - "$temporal" "$vueltas" "$base" "$nuevo" <<'EOF'
import json, statistics, sys
temporal, vueltas, base, nuevo = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
cifras = {}
for lado in ("base", "nuevo"):
    for v in range(1, vueltas + 1):
        with open(f"{temporal}/{lado}-{v}.json") as f:
            for b in json.load(f)["benchmarks"]:
                nombre = b["name"].split("/")[0]
                for clave in ("cpu_time", "items_per_second", "mediana_ms", "p99_ms",
                              "busquedas_con_eleccion", "validas"):
                    if clave in b:
                        cifras.setdefault((nombre, clave), {}).setdefault(lado, []).append(b[clave])
# Both sides search the same questions with the same draws (the same
# busquedas_con_eleccion says so), so the playouts are the same and the
# ratio of playouts per CPU second is the inverse ratio of CPU times; an
# older side may not count its playouts itself.
print(f"{'cifra':52} {'lado':6} {'mínimo':>12} {'mediana':>12} {'máximo':>12}")
for (nombre, clave), lados in sorted(cifras.items()):
    for lado, valores in lados.items():
        print(f"{nombre + ' ' + clave:52} {lado:6} {min(valores):12.4g} "
              f"{statistics.median(valores):12.4g} {max(valores):12.4g}")
    if len(lados) == 2:
        razon = statistics.median(lados["nuevo"]) / statistics.median(lados["base"])
        print(f"{nombre + ' ' + clave:52} nuevo/base: {razon:.3f}")
for nombre in ("BM_JugadaSilenciosa", "BM_JugadasPorSegundo"):
    tiempo = cifras.get((nombre, "cpu_time"))
    if tiempo and len(tiempo) == 2:
        razon = statistics.median(tiempo["base"]) / statistics.median(tiempo["nuevo"])
        print(f"{nombre}: jugadas por segundo de CPU, nuevo/base (mismas preguntas): {razon:.3f}")
print(f"base {base}, nuevo {nuevo}, {vueltas} vueltas alternadas")
EOF
