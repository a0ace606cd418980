// The 40-card Spanish deck: card numbers and what they are worth, the hands on
// the table with their display states, the deck and the hand's discard pile.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Juego;

// 0..39: rank index = number mod 10 (0 As .. 9 Rey), suit = number div 10.
using Carta = std::int16_t;

inline constexpr Carta kHuecoVacio = 100;  // a hand slot waiting for a card
inline constexpr Carta kCartaFinal = 40;   // the extra last entry of a fresh deck, never dealt
inline constexpr int kNumeroCartas = 40;

// Display state of a hand slot.
enum EstadoCartaMesa : std::int16_t {
    kCartaOculta = 0,
    kCartaBocaArriba = 1,
    kCartaMarcada = 3,
    kCartaBocaAbajo = 4,
    kCartaPorRepartir = 100,
};

struct MesaCartas {
    // [seat 0..4][slot 0..4]; the game uses seats 0..3 and slots 0..3.
    std::array<std::array<Carta, 5>, 5> CartasJugador;
    std::array<std::array<std::int16_t, 5>, 5> EstadoCarta{};
    std::array<Carta, 81> CartasBaraja{};
    std::int16_t SiguienteCarta = 0;
    std::int16_t CartasDisponibles = 0;  // dealable: indices 0..CartasDisponibles-1
    std::array<Carta, 81> Descartes{};
    std::int16_t NumDescartes = 0;

    MesaCartas()
    {
        for (auto& fila : CartasJugador)
            fila.fill(kHuecoVacio);
    }
};

// Effective rank 0..9: under 8 kings (ReyesPitos4 false) a Tres is a king and
// a Dos an ace. Inline: the deal's sort and the valuation call it constantly.
inline int RangoCarta(bool reyesPitos4, Carta carta)
{
    const int indice = carta % 10;
    if (!reyesPitos4) {
        if (indice == 2) return 9;
        if (indice == 1) return 0;
    }
    return indice;
}
int RangoCarta(const Juego& juego, Carta carta);
// Points for juego and punto: figures 10, the rest effective rank + 1.
inline int PuntosCarta(bool reyesPitos4, Carta carta)
{
    const int rango = RangoCarta(reyesPitos4, carta);
    return rango >= 7 ? 10 : rango + 1;
}
int PuntosCarta(const Juego& juego, Carta carta);
// One character for the history: a Dos is always "1" and a Tres always "R".
std::string LetraCarta(Juego& juego, Carta carta);

// A fresh deck when SiguienteCarta is 0, else the deck rebuilt from the pile;
// then 1001 exchanges, with the shuffle's caption, sounds, speech and line.
void BarajaCartas(Juego& juego);
// The next card; the deck is rebuilt from the pile the moment it runs out.
Carta TomaCarta(Juego& juego);
// Moves the card of a slot to the pile and empties the slot.
void Descarta(Juego& juego, int jugador, int hueco);
