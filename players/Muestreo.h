// What a seat knows of the cards it cannot see, and deals of those cards that
// agree with it: the search's samples of the hidden hands.
#pragma once

#include <array>
#include <cstdint>

#include "base/MotorMT64.h"
#include "rules/Cartas.h"

struct Juego;
struct TramoMano;
class BitacoraMano;

struct Conocimiento {
    int jugador = 0;
    std::array<bool, kNumeroCartas> sabida{};  // its own hand, and its throws still in the pile
    // Declared per seat: 1 yes, 0 no, -1 not yet.
    std::array<std::int8_t, 4> pares{-1, -1, -1, -1};
    std::array<std::int8_t, 4> juego{-1, -1, -1, -1};
    // The signal kind the seat's hand is known to merit, or the declaration
    // it spoke: its partner's passed signal, what an opponent was caught at
    // or said (kSinSena: nothing known).
    std::array<std::int16_t, 4> sena{};
};

// What the seat knows at the start of the stretch: the declarations already
// made, the signals of this exchange it was passed or caught.
Conocimiento QueSabe(const TramoMano& tramo, const BitacoraMano& bitacora, int jugador);

// How much a deal must agree with: everything, all but the signals (a false
// signal may be impossible to meet), or only the cards.
enum class Restricciones { Todas, SinSenas, SoloCartas };

// On `mesa`, laid out as the table stood at an earlier word said with the
// same hands, puts the other seats' hands of `reparto` in, with the values
// and signals they give.
void PonManosDelReparto(Juego& mesa, const MesaCartas& reparto, int jugador);

// On `mesa`, laid out as the stretch began, deals the cards the seat cannot
// see into the other hands, the pile and the deck, from `motor`, each deal
// that agrees with what it knows alike; then the merited signals and the
// values follow the dealt hands. It tries `intentos` whole deals at random
// first, then draws among the hands that agree, seat by seat. False only
// when no deal agrees, or when the places to fill do not match the hidden
// cards.
bool RepartoOculto(Juego& mesa, const Conocimiento& conocimiento, Restricciones restricciones,
                   MotorMT64& motor, int intentos);
