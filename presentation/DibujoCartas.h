// How the cards and the deck look on the table. The core decides every
// picture, place and size, so a window only paints what it is handed. Places
// are in twips of the design; the window maps them as it maps the background.
#pragma once

#include <array>

#include "presentation/MesaDibujada.h"
#include "presentation/Rectangulo.h"

struct Juego;

// The card images as the table reads them when it is prepared, each with its
// base place and the size it is laid out at (the face-up size is the bottom
// place's first image's, the back size the right one's), and the screen factors the face-up
// offsets are multiplied by. Read from a rescaled window all of it grows by
// the same factors; in the design's twips, which the table record uses, the
// factors are 1.
struct GeometriaCartas {
    std::array<std::array<Rectangulo, 4>, 4> imagenes{};  // by place about the table and slot
    double factorX = 1;
    double factorY = 1;

    const Rectangulo& Imagen(int jugador, int hueco) const
    {
        return imagenes.at(static_cast<std::size_t>(jugador)).at(static_cast<std::size_t>(hueco));
    }
    const Rectangulo& Cara() const { return imagenes[0][0]; }
    const Rectangulo& Reverso() const { return imagenes[1][0]; }
};

// The design's geometry with the cards of seats 1..3 moved to the markers of
// the characters personajes[1..3] (entry 0 unused; 0 leaves a seat's cards
// where the design has them).
GeometriaCartas GeometriaCartasMesa(const std::array<int, 4>& personajes);

// The card images as the window is laid out before any card is drawn: hidden,
// at their base places and layout sizes.
std::array<std::array<CartaEnMesa, 4>, 4> AspectosDeDiseno(const GeometriaCartas& g);

// What the table's card drawing keeps for the whole run.
struct EstadoDibujoCartas {
    int DisenoReverso = 0;           // 0..5, drawn once at program start
    bool VerTodasLasCartas = false;  // face-down cards drawn face up, for testing
    GeometriaCartas geometria = GeometriaCartasMesa({});
    std::array<std::array<CartaEnMesa, 4>, 4> aspecto =  // the look last handed out
        AspectosDeDiseno(geometria);
};

// The look of slot `hueco` at place `lugar` for a card and a display state.
// `antes` is the slot as last drawn: a hidden card keeps its picture and
// place, a marked card at the bottom keeps its size, an unknown state keeps all.
// A card outside 0..39 shows picture 40.
CartaEnMesa AspectoCarta(const GeometriaCartas& g, const CartaEnMesa& antes, int lugar, int hueco,
                         int carta, int estado, int disenoReverso, bool verTodas);

// The deck at a seat's place 0..3 with the back design's picture, or hidden.
BarajaEnMesa AspectoBaraja(int lugar, int disenoReverso);

// Redraws one slot of a seat from CartasJugador and EstadoCarta, at the place
// that seat has about the table. Tag "PC".
void DibujaCarta(Juego& juego, int jugador, int hueco);
// The deck beside seat 0..3; 100 hides it; any other value blinks it at the
// place across ten times, 200 ms apart, ending hidden. Tag "PMAZ".
void MuestraBaraja(Juego& juego, int asiento);
