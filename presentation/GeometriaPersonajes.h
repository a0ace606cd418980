// Where the characters, their face parts, their cards and the furniture sit on
// the scene. Shared by the picture generator (which draws to these places) and
// the game (which composes the scene and lays the table window out from them).
// Everything is in twips of the design: the composition canvas is 9612 x 5844
// and shares its origin and scale with the table window, so a face place is
// both a canvas place and a table-window place.
#pragma once

#include <array>
#include <cstdint>

#include "presentation/Rectangulo.h"

inline constexpr int kAnchoLienzo = 9612;
inline constexpr int kAltoLienzo = 5844;
// Pictures of the scene are drawn at one pixel per 5 twips: the size the table
// window has on a 1920 x 1080 screen.
inline constexpr int kTwipsPorPixelEscena = 5;
// Pixels of the composed scene (rounded) and of a layer or furniture picture
// (enough to cover its place). Places start on whole pixels, so a picture lies
// on the scene without resampling.
inline constexpr int PixelesEscena(int twips)
{
    return (twips + kTwipsPorPixelEscena / 2) / kTwipsPorPixelEscena;
}
inline constexpr int PixelesPieza(int twips)
{
    return (twips + kTwipsPorPixelEscena - 1) / kTwipsPorPixelEscena;
}

// Card images of seats 1..3 (backs) and of seat 0 (face up).
inline constexpr int kAnchoReverso = 360;
inline constexpr int kAltoReverso = 588;
inline constexpr int kAnchoCarta = 1001;
inline constexpr int kAltoCarta = 1452;

struct Punto {
    int x = 0;
    int y = 0;
    bool operator==(const Punto&) const = default;
};

// The four body layers of a character.
enum CapaPersonaje : int { CapaCima = 0, CapaCabezaTronco = 1, CapaBrazos = 2, CapaCuerpo = 3 };
inline constexpr int kNumeroCapas = 4;

// Face parts in the table window's order. Left and right are as seen on the
// screen.
enum ParteCara : int {
    ParteBoca = 0,
    ParteOjoIzquierdo = 1,
    ParteOjoDerecho = 2,
    ParteCejaIzquierda = 3,
    ParteCejaDerecha = 4,
};
inline constexpr int kNumeroPartesCara = 5;

struct GeometriaPersonaje {
    int asiento = 0;  // 1 right, 2 opposite, 3 left
    std::array<Rectangulo, kNumeroCapas> capas;
    std::array<Rectangulo, kNumeroPartesCara> cara;
    Rectangulo cabeza;        // the box of the head's oval, ears and hair left out
    Punto marcaCarta;         // left and top of the third card (slot 2)
    std::uint32_t colorPiel;  // 0xRRGGBB, for checks on the composed scene
    int mira;                 // where the face turns: -1 left, 0 front, +1 right
};

// The geometry of character 1..12; an empty record (seat 0) otherwise.
GeometriaPersonaje GeometriaDePersonaje(int personaje);

// Furniture pieces: the seat pieces of seats 3, 2 and 1 and the table top.
enum PiezaMueble : int { MuebleIzquierda = 0, MuebleCentro = 1, MuebleDerecha = 2, MuebleMesa = 3 };
inline constexpr int kNumeroPiezasMueble = 4;
inline constexpr int kEstilosMuebles = 3;
Rectangulo RectanguloMueble(int pieza);

// The table top's outline: a trapezoid with these corners, clockwise from the
// far left. Card places must fall inside it.
std::array<Punto, 4> ContornoMesa();
bool DentroDeMesa(Punto p);

// Card images of the table window before any character moved them: left and
// top of seat 0..3, slot 0..3.
Punto PosicionCartaDiseno(int asiento, int hueco);
// After the character took its seat: the seat's four images moved together so
// that slot 2 lands on the character's card marker.
Punto PosicionCartaColocada(int personaje, int hueco);

// One entry of the composition's layer order.
struct CapaEscena {
    enum Tipo { Personaje, Mueble, Fondo } tipo;
    int asiento;  // Personaje: seat 1..3
    int pieza;    // Personaje: CapaPersonaje; Mueble: PiezaMueble
};
// Front to back: an entry covers the ones after it.
extern const std::array<CapaEscena, 17> kOrdenCapas;
