// Signals and declarations: which hand merits which signal, a computer seat's
// turn of signals before its mus word, the human's signals from the mus
// prompt, and the human reporting a signal he saw. What each seat knows lives
// in two tables: SenaPasada (known to the partner) and SenaVista (known to
// the opponents); the mus and betting decisions read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/TiposSena.h"

struct Juego;

struct SenasJugadores {
    std::array<std::int16_t, 4> SenaMerecida{};  // the kind the seat's hand merits
    std::array<std::int16_t, 4> Declaracion{};   // a kDeclara* kind or kSinSena
    std::array<std::int16_t, 4> SenaPasada{};    // passed to the partner
    std::array<std::int16_t, 4> SenaVista{};     // known to the opponents
    std::array<bool, 4> SenaHecha{};
    // True while a computer seat's eyes are in a looking pose: the face routine
    // sets it, the human's signal reads it at the moment he signals.
    std::array<bool, 4> Mirando{};
    // The seen-signal panel's pending click, 0..7; -1 while none.
    int OpcionSenaVista = -1;
};

// The name of a signal kind as the texts use it ("2 reyes" ...; "" for none).
std::string NombreSena(int tipo);

// A new hand or game: every seat's four tables back to nothing.
void BorraSenasJugadores(Juego& juego);

// Clears the seat's tables and fills SenaMerecida and Declaracion; returns
// the merited kind's name. During the mus corrido it fills nothing.
std::string CalculaSena(Juego& juego, int jugador);

// A computer seat's turn before its mus word: it may declare or bluff "Voy
// ciego" (first of its pair only), pass its signal, and be caught. Seat 0
// takes it only when no person sits there to signal from the mus prompt.
void TurnoDeSenas(Juego& juego, int jugador);

// The human's options of the mus prompt.
enum class AccionSenaHumano { Pasar, Declarar, VoyCiego };
// Returns true when the option is used up (the signal passed or caught, or
// the declaration made); a pass nobody saw leaves it open.
bool SenaDelHumano(Juego& juego, AccionSenaHumano accion);

// The "He visto seña" button of seat 1 or 3: asks which signal, waits for a
// click on the seen-signal panel (OpSenaClick) and rules on it.
void SenaVistaPorHumano(Juego& juego, int jugador);
// A click on label 0..7 of the seen-signal panel.
void OpSenaClick(Juego& juego, int indice);
