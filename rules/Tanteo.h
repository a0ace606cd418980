// The score of the match: stones of the current game, games of the current
// cow, cows of the match, per pair. Every stone passes through AnotaPiedras,
// which notices a won game or cow.
#pragma once

#include <array>
#include <cstdint>

struct Juego;

// AlertaTanteo values: how near a pair was to the end of the game.
inline constexpr std::int16_t kAlertaCerca = -1;   // above PiedrasPorJuego - 6
inline constexpr std::int16_t kAlertaMedia = 402;  // above PiedrasPorJuego - 12
inline constexpr std::int16_t kAlertaLejos = 0;

struct Tanteo {
    // Index 0 Nosotros, 1 Ellos.
    std::array<std::int16_t, 2> Piedras{};
    std::array<std::int16_t, 2> Juegos{};
    std::array<std::int16_t, 2> Vacas{};
    std::array<std::int16_t, 2> AlertaTanteo{};
};

// The alert band of a pair holding piedras.
std::int16_t AlertaDePiedras(int piedras, int piedrasPorJuego);

// Adds stones to a seat's or pair's index 0..3 (2 reads as 0, 3 as 1).
void AnotaPiedras(Juego& juego, int indice, int piedras);
