// The four seats and two pairs: pair 0 ("Nosotros") is seats 0 and 2, pair 1
// ("Ellos") seats 1 and 3. All seat arithmetic is mod 4. The person sits at
// seat 0 unless the match seats it elsewhere; the table is drawn from its side.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Juego;

inline constexpr int kNumeroAsientos = 4;

struct OrdenJugadores {
    std::int16_t Mano = 0;  // speaks first in every stage of the hand
    std::int16_t Segundo = 1;
    std::int16_t Tercero = 2;
    std::int16_t Postre = 3;  // speaks last; shuffles and deals
    std::int16_t ParejaMano = 0;
    std::int16_t ParejaSegundo = 1;
};

// Seats seen from one reference seat.
struct RelativosJugador {
    std::int16_t ParejaPropia = 0;
    std::int16_t ParejaContraria = 1;
    std::int16_t Companero = 2;
    std::int16_t Siguiente = 1;
    std::int16_t Anterior = 3;
};

// Who sits where, as the texts name them. The person's seat carries its name;
// the characters' names and descriptions are filled when they are seated.
struct NombresAsientos {
    std::int16_t AsientoHumano = 0;
    std::array<std::string, kNumeroAsientos> nombre = {"Tu nombre", "Jugador 1", "Jugador 2",
                                                       "Jugador 3"};
    std::array<std::string, kNumeroAsientos> descripcion;
};

inline int MasAsientos(int jugador, int pasos)
{
    return (jugador + pasos) % kNumeroAsientos;
}
inline int ParejaDe(int jugador)
{
    return jugador % 2;
}

// The places about the table as the person sees it: 0 at the bottom (the
// person), 1 at its right (the next seat in play order), 2 across (the
// partner), 3 at its left. The characters chosen for places 1..3 sit there.
inline constexpr int kLugarHumano = 0;
inline constexpr int kLugarEnfrente = 2;
int AsientoHumano(const Juego& juego);
// Seat to place and back; a value outside 0..3 is returned unchanged.
int LugarDeAsiento(const Juego& juego, int jugador);
int AsientoDeLugar(const Juego& juego, int lugar);

// Recomputes the order from the current Mano, and the relatives of referencia.
void AsignaOrden(Juego& juego, int referencia);
// The mano moves one seat up.
void RotaMano(Juego& juego);
// The seats in turn from the mano.
std::array<int, kNumeroAsientos> TurnoDesdeMano(const Juego& juego);

// The human's name up to its first blank.
std::string PrimerNombre(const std::string& nombre);
// A seat's name for the texts of the game.
const std::string& NombreAsiento(const Juego& juego, int jugador);
