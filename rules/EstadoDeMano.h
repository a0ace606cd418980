// One hand of Mus as a plain value: whatever the hand needs to go on is here,
// so a copy is a hand that can be played on without touching the original.
// AccionesLegales says who may say what; Aplica gives the next value.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "base/MotorMT64.h"
#include "rules/Accion.h"
#include "rules/Cartas.h"
#include "rules/Lances.h"
#include "rules/Tanteo.h"
#include "rules/TiposSena.h"
#include "rules/ValoresMano.h"

// The options of the match a hand reads.
struct ReglasMano {
    bool reyesPitos4 = false;
    bool treintaYUnaReal = true;
    int piedrasPorJuego = 30;
    // The seat whose own word settles its pair's answer and who may be left
    // the mus by its partner (the person at the table); -1: nobody.
    int persona = 0;
};

enum class FaseMano {
    Mus,        // the words of the mus stage
    Descarte,   // everybody said mus: each seat throws in turn
    Apertura,   // a lance's openers speak in turn
    Respuesta,  // a pair answers the bet on the table
    Terminada,  // counted, or a game won on the way
};

// What a seat said, in the order it was said.
struct Palabra {
    int jugador;
    Accion accion;
};

struct EstadoDeMano {
    ReglasMano reglas;
    // The shuffles of the reshuffled pile draw from here: a copy of the hand
    // draws the same cards as the original.
    MotorMT64 motor;

    // Each seat's four cards, sorted low to high; kHuecoVacio while thrown.
    std::array<std::array<Carta, 4>, kNumeroAsientos> manos{};
    std::vector<Carta> mazo;  // cards mazo[siguiente..] are still to deal
    std::size_t siguiente = 0;
    std::vector<Carta> pila;  // thrown in this hand and not yet reshuffled

    int mano = 1;
    bool musCorrido = false;
    int cortaMus = -1;  // who said "No hay mus"
    int muses = 0;      // completed exchanges
    FaseMano fase = FaseMano::Mus;
    int turno = 0;  // the seat whose word is awaited
    int vez = 0;    // its place in the current round of words

    int lance = kGrande;
    ValoresMano valores;
    EstadoApuestas apuestas;
    int apostador = -1;  // who made the bet on the table
    int parejaResponde = -1;
    int primeraRespuesta = -1;  // the word of the answering pair's first seat; -1 none yet

    // Signals and declarations of the current mus stage.
    std::array<TipoSena, kNumeroAsientos> senaPasada{};  // for the partner's eyes
    std::array<TipoSena, kNumeroAsientos> declaracion{};  // said aloud: the rivals know it
    // What each seat declared before the Pares [0] and the Juego [1].
    std::array<std::array<bool, kNumeroAsientos>, 2> declaraTiene{};
    std::vector<Palabra> dichos;

    Tanteo tanteo;
    // Stones each pair scored in this hand, per lance.
    std::array<std::array<int, 2>, 4> piedrasDeLance{};
    bool juegoTerminado = false;
};

// The seat k places after the mano.
inline int EnTurno(const EstadoDeMano& e, int k)
{
    return MasAsientos(e.mano, k);
}
