#!/usr/bin/env python3
"""El torneo de borinda-sim: juega la rejilla de celdas (cada una un proceso,
varias a la vez) y escribe sus tablas en Markdown. La misma semilla base da
las mismas tablas; solo cambia la línea del tiempo."""

import argparse
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

RASGOS = ["astucia", "senas", "farol", "mus"]


def Rejilla(partidasNivel, partidasPersonaje, partidasAzar, partidasMaestro):
    """(sección, nombre de la celda, opciones, partidas) en orden fijo; las
    celdas del Maestro van al final, para que las demás no cambien de semilla."""
    celdas = []
    for nivel in range(4):
        celdas.append(("niveles", f"nivel {nivel}", ["--humano", "jugador", "--nivel", str(nivel)],
                       partidasNivel))
    for rival, opciones in (("azar", ["--humano", "legal", "--companero", "legal"]),
                            ("sensato", ["--humano", "jugador", "--companero", "jugador"])):
        for k in range(1, 13):
            celdas.append((f"personajes {rival}", f"personaje {k}",
                           opciones + ["--pareja-rival", str(k), "--nivel", "2"], partidasPersonaje))
    azar = ["--humano", "legal", "--asientos", "azar"]
    celdas.append(("azar", "reglas del juego", azar, partidasAzar))
    for igualar in ("respuestas", "mus", "todo"):
        celdas.append(("azar", f"--igualar {igualar}", azar + ["--igualar", igualar], partidasAzar))
    uno = [("ninguno",)] + [(r,) for r in RASGOS]
    sinMus = [("astucia,senas,farol",)]
    for nivel, variantes in ((0, uno + [("mus", "rivales"), ("mus", "companero")] + sinMus),
                             (3, uno + sinMus)):
        for v in variantes:
            opciones = ["--humano", "jugador", "--nivel", str(nivel), "--rasgos-nivel", v[0]]
            nombre = f"nivel {nivel}, rasgos {v[0]}"
            if len(v) > 1:
                opciones += ["--lado-nivel", v[1]]
                nombre += f", solo {v[1]}"
            celdas.append(("rasgos", nombre, opciones, partidasNivel))
    if partidasMaestro > 0:
        for nombre, opciones in (
                ("rivales maestros, nivel 2",
                 ["--humano", "jugador", "--rivales", "maestros", "--nivel", "2"]),
                ("pareja maestra (0 y 2) contra los personajes, nivel 3",
                 ["--humano", "maestro", "--companero", "maestro", "--nivel", "3"]),
                ("los cuatro maestros, nivel 2",
                 ["--humano", "maestro", "--companero", "maestro", "--rivales", "maestros",
                  "--nivel", "2"])):
            celdas.append(("maestro", nombre, opciones, partidasMaestro))
    return celdas


def Lee(texto):
    valores = {}
    for linea in texto.splitlines():
        clave, _, valor = linea.partition(": ")
        valores[clave] = valor
    return valores


def Intervalo(valor, cual):
    """El par (valor, margen) número cual de una línea "a ± b c ± d"."""
    pares = re.findall(r"([-+0-9.]+) ± ([0-9.]+)", valor)
    return pares[cual]


def Juega(sim, celda, semilla):
    seccion, nombre, opciones, partidas = celda
    orden = [sim, "--partidas", str(partidas), "--semilla", str(semilla), "--razones", "0"] + opciones
    entorno = dict(os.environ)
    if os.path.isdir("/dev/shm"):
        entorno["TMPDIR"] = "/dev/shm"
    hecho = subprocess.run(orden, capture_output=True, text=True, env=entorno)
    if hecho.returncode != 0:
        sys.exit(f"torneo: {' '.join(orden)} ha fallado:\n{hecho.stderr}")
    return Lee(hecho.stdout)


def Fila(nombre, semilla, v):
    p0, p1 = (float(x) for x in re.findall(r"([0-9.]+) ±", v["piedras por mano"]))
    d, dm = Intervalo(v["diferencia por mano"], 0)
    j, jm = Intervalo(v["juegos ganados %"], 1)
    va, vm = Intervalo(v["vacas ganadas %"], 1)
    m, _ = Intervalo(v["mano %"], 1)
    o0, o1 = v["ordagos ganados"].split()
    return (f"| {nombre} | {semilla} | {v['partidas terminadas']} | {v['manos']} | "
            f"{p0:.2f} / {p1:.2f} | {float(d):+.2f} ± {float(dm):.2f} | {float(j):.1f} ± {float(jm):.1f} | "
            f"{float(va):.1f} ± {float(vm):.1f} | {o0} / {o1} | {float(m):.1f} |")


TITULOS = {
    "niveles": "Cada nivel contra el asiento 0 sensato (personajes 1, 2 y 3; el compañero es el personaje 2)",
    "personajes azar": "Cada personaje como pareja rival (asientos 1 y 3) contra dos asientos al azar, nivel Avanzado",
    "personajes sensato": "Cada personaje como pareja rival contra dos jugadores sensatos, nivel Avanzado",
    "azar": "Los cuatro asientos al azar",
    "rasgos": "El nivel moviendo solo algunos rasgos, contra el asiento 0 sensato (personajes 1, 2 y 3)",
    "maestro": "El Maestro (personajes 1, 2 y 3 donde no decide el Maestro; el asiento 0 sensato donde no es maestro)",
}

CABECERA = ("| celda | semilla | partidas | manos | piedras/mano 0 / 1 | diferencia 1−0 | "
            "juegos pareja 1 % | vacas pareja 1 % | órdagos ganados 0 / 1 | mano pareja 1 % |\n"
            "|---|---|---|---|---|---|---|---|---|---|")


def main():
    lector = argparse.ArgumentParser(description=__doc__)
    lector.add_argument("--sim", default="build/bin/borinda-sim")
    lector.add_argument("--semilla", type=int, default=1, help="la celda i juega con semilla + i")
    lector.add_argument("--trabajos", type=int, default=2, help="celdas a la vez")
    lector.add_argument("--partidas-nivel", type=int, default=8000)
    lector.add_argument("--partidas-personaje", type=int, default=2000)
    lector.add_argument("--partidas-azar", type=int, default=20000)
    lector.add_argument("--partidas-maestro", type=int, default=0,
                        help="partidas de cada celda del Maestro (0: sin ellas)")
    lector.add_argument("--solo-maestro", action="store_true",
                        help="solo las celdas del Maestro, con las semillas de la rejilla entera")
    lector.add_argument("--salida", help="el fichero Markdown (si no, la salida estándar)")
    a = lector.parse_args()

    celdas = Rejilla(a.partidas_nivel, a.partidas_personaje, a.partidas_azar, a.partidas_maestro)
    indices = [i for i, c in enumerate(celdas) if not a.solo_maestro or c[0] == "maestro"]
    inicio = time.monotonic()
    with ThreadPoolExecutor(max_workers=a.trabajos) as grupo:
        resultados = list(grupo.map(lambda i: Juega(a.sim, celdas[i], a.semilla + i), indices))
    segundos = time.monotonic() - inicio

    manos = sum(int(v["manos"]) for v in resultados)
    orden = (f"tools/sim/torneo.py --semilla {a.semilla} --trabajos {a.trabajos} "
             f"--partidas-nivel {a.partidas_nivel} --partidas-personaje {a.partidas_personaje} "
             f"--partidas-azar {a.partidas_azar}")
    if a.partidas_maestro > 0:
        orden += f" --partidas-maestro {a.partidas_maestro}"
    if a.solo_maestro:
        orden += " --solo-maestro"
    lineas = [
        f"Orden: `{orden}`",
        "",
        f"{len(indices)} celdas, {manos} manos; la celda i juega con la semilla {a.semilla} + i. "
        "Pareja 0: asientos 0 y 2; pareja 1: asientos 1 y 3. Los márgenes son el intervalo del 95 %.",
    ]
    seccion = None
    for i, v in zip(indices, resultados):
        celda = celdas[i]
        if celda[0] != seccion:
            seccion = celda[0]
            lineas += ["", f"### {TITULOS[seccion]}", "", CABECERA]
        lineas.append(Fila(celda[1], a.semilla + i, v))
    lineas += ["", f"Tiempo: {segundos:.0f} s con {a.trabajos} procesos a la vez.", ""]
    texto = "\n".join(lineas)
    if a.salida:
        with open(a.salida, "w", encoding="utf-8") as f:
            f.write(texto)
    else:
        sys.stdout.write(texto)


if __name__ == "__main__":
    main()
