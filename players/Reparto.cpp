/*
 * Defines the one fixed table of computer characters, whose row order decides how a character is
 * looked up and, through AsientoDePersonaje, which seat it can take.
 */
#include "players/Reparto.h"

// The four closing figures are Astucia, HabilidadSenas, TendenciaFarol and GanasDeMus; all are
// ints, so a swapped pair still compiles. Moving a row moves the character: number 5 must stay at
// position 4, and (5 - 1) % 3 + 1 = 2 puts it opposite the human.
const std::array<MiembroReparto, kNumeroPersonajes> kReparto = {{
    {1, "Aitor Tazo", "El Vasco. Sus primeras palabras fueron papá, mamá y órdago.", 8, 5, 3, 5},
    {2, "Ricardo Borriquero", "El vaquero del pueblo.", 3, 4, 2, 3},
    {3, "Johnny Melavo",
     "Americano que se cambia de calzoncillos 2 veces al año. Mus estilo póker.", 9, 2, 2, 4},
    {4, "Jesús Penso", "El Maestro. Bajo su aspecto de buenazo catea a diestro y siniestro.", 5, 4,
     5, 8},
    {5, "Hector Tícolis", "El médico. En vez de piedras de riñón quita amarracos de riñon.", 8, 9,
     2, 3},
    {6, "Filemón Aguillo", "El cura. Su último sermón en misa: jugador de chica, perdedor de mus.",
     2, 2, 2, 2},
    {7, "Néstor Nillador", "El mecánico de coches. Juega con tornillos en lugar de amarracos.", 4,
     1, 5, 7},
    {8, "Baldomero Ensalsa", "El cocinero. Su especialidad es el mus de chocolate.", 6, 4, 2, 4},
    {9, "Lucas Cote", "El currante. En la obra en lugar de piedras pone amarracos.", 6, 3, 3, 3},
    {10, "Leandro Gado",
     "El juerguista. Le robaron en una fiesta echándole una aspirina en el cubata", 1, 1, 1, 1},
    {11, "Alejandro Id",
     "El programador de aplicaciones para móviles. Programa en Java y Android juegos de parchis "
     "porque de mus no tiene ni idea.",
     0, 0, 0, 0},
    {12, "Francisco Rupto",
     "El concejal de chanchullos. Pionero en recalificar Fobos, el satélite de Marte, para "
     "construir chalets",
     9, 8, 8, 7},
}};
