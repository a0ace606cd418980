// The cast of twelve computer characters: who they are, where they can sit,
// their base traits and the face picture sets their seat uses. Pure data; the
// level adjustment and the loading into a seat live with the players' logic.
#pragma once

#include <array>

inline constexpr int kNumeroPersonajes = 12;

struct MiembroReparto {
    int indice;               // 1..12
    const char* nombre;       // shown on the table
    const char* descripcion;  // shown with the name in the player information
    int Astucia;
    int HabilidadSenas;
    int TendenciaFarol;
    int GanasDeMus;
};

// Index 1..12 at position index - 1. The texts are kept exactly as the game
// shows them, missing full stops included.
extern const std::array<MiembroReparto, kNumeroPersonajes> kReparto;

// The only seat a character can sit in: 1 right, 2 opposite, 3 left; 0 for an
// index outside 1..12.
constexpr int AsientoDePersonaje(int personaje)
{
    if (personaje < 1 || personaje > kNumeroPersonajes) return 0;
    return (personaje - 1) % 3 + 1;
}

// Which picture set of each face part a character's pictures are drawn for.
struct JuegosCara {
    int JuegoBocas;  // 0..4
    int JuegoOjos;   // 0..4
    int JuegoCejas;  // 0..2
    bool operator==(const JuegosCara&) const = default;
};
// By seat, except character 12, who keeps the partner's mouths at seat 3;
// {0, 0, 0} for an index outside 1..12.
// Inline: every expression of a face asks for it.
constexpr JuegosCara JuegosCaraDePersonaje(int personaje)
{
    switch (AsientoDePersonaje(personaje)) {
        case 1:
            return {4, 4, 2};
        case 2:
            return {2, 4, 2};
        case 3:
            return personaje == 12 ? JuegosCara{2, 4, 2} : JuegosCara{3, 4, 2};
        default:
            return {0, 0, 0};
    }
}
