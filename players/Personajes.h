// The computer characters in their seats: the traits of each seat after the
// level adjustment, the level's texts, and the two figures the screens show,
// a character's experience and the match difficulty. The cast itself is
// players/Reparto.h.
#pragma once

#include <array>
#include <string>

struct Juego;

// 0..10 each; reals, so the halvings of the estimates keep their fractions.
struct RasgosJugador {
    double Astucia = 0;
    double HabilidadSenas = 0;
    double TendenciaFarol = 0;
    double GanasDeMus = 0;
};

struct JugadoresMaquina {
    std::array<RasgosJugador, 4> rasgos{};  // by seat; the person's stays at 0
    std::string NombreNivel = "Avanzado";
    std::string LineaNivel = "*** Tu nivel de juego es Avanzado ";
    // The trick console's reasoning display on the table.
    bool MostrarInfoJugador = false;
};

// What the level adds to an opponent's (places 1, 3) or the partner's traits.
int AjusteNivel(int nivel, int lugar);

// Seats character 1..12 at its own place about the person (the seat of that
// place) with the level adjustment; returns the place, or 0 when nothing was
// loaded (0, or out of range: reported).
int AsignaPropiedadesJugadores(Juego& juego, int personaje);
// Loads the characters of JugadorGlobalQueJuega into places 1, 2, 3; a
// character out of its place is logged, and the three are drawn again. Sets
// the match difficulty the records weigh the human's score by.
void CargaPersonajes(Juego& juego);
// The experience bar 0..100 of the character at a place 1..3.
int ExperienciaJugador(Juego& juego, int asiento);
// The match difficulty 0..200 for the level and the three characters.
int DificultadPartida(Juego& juego);
// The level's name and short line from NivelJuego.
void AsignaNombreNivel(Juego& juego);
