// Hand-strength estimates of a computer seat. They read the true hands of
// all four seats but use only what the seat may know (its own hand, or its
// partner's when a passed signal covers the lance), blended with the
// character's cunning: Astucia moves the estimate towards the truth.
#pragma once

#include <array>
#include <cstdint>

struct Juego;

struct EstimacionesJugadores {
    std::array<std::array<std::int32_t, 4>, 4> EstimacionLance{};  // [seat][lance]
    int LanceEstimado = 0;
    std::array<std::int16_t, 2> PiedrasPrevistas{};  // per pair
};

// Whether the seat's pair holds the best hand of the lance, as far as the
// seat is entitled to know.
bool PuedeGanar(Juego& juego, int jugador, int lance);
// The Calculo, -1 (nothing) .. 10 (certain), of one lance for the seat; sets
// LanceEstimado and refreshes PiedrasPrevistas.
int CalculaEnvite(Juego& juego, int jugador, int lance);
// The bluff pressure 1..10: the score and the character's liking for bluffs.
int CalculaFarol(Juego& juego, int jugador);
// The stones each pair can expect to add in this hand.
void CalculaPiedrasPrevistas(Juego& juego, int jugador);

// Nearest whole number, a half going to the even one.
double RedondeaPar(double valor);
