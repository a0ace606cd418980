/*
 * Turns a character number into places in the scene: its seat gives a base head, the character's
 * own row shifts and scales it, and face parts and layers are mostly fractions of the result.
 * Furniture and table outline are fixed, whoever sits there. Cards start from a fixed row per seat
 * and follow half the head's shift, which GeometriaDePersonaje leaves in marcaCarta and
 * PosicionCartaColocada reads back.
 */
#include "presentation/GeometriaPersonajes.h"

#include <algorithm>
#include <cmath>

#include "players/Reparto.h"

namespace {

// Each seat has a head place; each character moves and scales it a little, so
// that the twelve do not sit like clones. The face parts follow the head.
struct CabezaDeAsiento {
    int cx, cy, ancho, alto;
};
// Indexed by seat; row 0 is a filler, since GeometriaDePersonaje returns before reading it.
constexpr std::array<CabezaDeAsiento, 4> kCabezaAsiento = {{
    {0, 0, 0, 0},
    {8000, 1560, 840, 1020},
    {4806, 1150, 720, 880},
    {1612, 1560, 840, 1020},
}};

struct Variacion {
    int dx, dy;
    double escala;
    std::uint32_t piel;
};
// Indexed by character number minus one, so the order of the rows matters.
constexpr std::array<Variacion, kNumeroPersonajes> kVariacion = {{
    {0, 0, 1.00, 0xE8B896},
    {0, 0, 1.00, 0xD9A07A},
    {0, 0, 1.00, 0xF2C8A8},
    {-40, 30, 0.98, 0xEBC2A0},
    {20, -20, 0.98, 0xE6B994},
    {40, 40, 1.00, 0xF0CDB0},
    {30, -20, 1.02, 0xD8A582},
    {-20, 20, 1.02, 0xE9B28C},
    {-30, -20, 1.04, 0xC98E64},
    {-20, 10, 1.00, 0xE2AE88},
    {10, 30, 0.96, 0xF1D0B4},
    {20, 10, 1.00, 0xE3B08E},
}};

int Redondea(double v)
{
    return static_cast<int>(std::lround(v));
}

Rectangulo Centrado(double cx, double cy, double ancho, double alto)
{
    return {Redondea(cx - ancho / 2), Redondea(cy - alto / 2), Redondea(ancho), Redondea(alto)};
}

Rectangulo Recorta(Rectangulo r)
{
    // The far edges are read first, because they depend on the corner moved below.
    const int derecha = std::min(r.Derecha(), kAnchoLienzo);
    const int abajo = std::min(r.Abajo(), kAltoLienzo);
    r.izquierda = std::max(r.izquierda, 0);
    r.arriba = std::max(r.arriba, 0);
    r.ancho = derecha - r.izquierda;
    r.alto = abajo - r.arriba;
    return r;
}

// A layer's place, its corner on a whole pixel of the scene.
Rectangulo Desde(double izquierda, double arriba, double derecha, double abajo)
{
    const int k = kTwipsPorPixelEscena;
    // floor moves the corner up and left even when negative; the far edge stays, so the layer
    // grows rather than loses a strip.
    const int x = static_cast<int>(std::floor(izquierda / k)) * k;
    const int y = static_cast<int>(std::floor(arriba / k)) * k;
    return Recorta({x, y, Redondea(derecha) - x, Redondea(abajo) - y});
}

}  // namespace

GeometriaPersonaje GeometriaDePersonaje(int personaje)
{
    GeometriaPersonaje g{};
    const int asiento = AsientoDePersonaje(personaje);
    // Leaves before the tables are indexed; the result stays zeroed, with asiento 0.
    if (asiento == 0) return g;
    const CabezaDeAsiento& base = kCabezaAsiento[asiento];
    const Variacion& v = kVariacion[personaje - 1];
    const double cx = base.cx + v.dx;
    const double cy = base.cy + v.dy;
    const double W = base.ancho * v.escala;
    const double H = base.alto * v.escala;

    g.asiento = asiento;
    g.colorPiel = v.piel;
    g.mira = asiento == 1 ? -1 : asiento == 3 ? 1 : 0;
    g.cabeza = Centrado(cx, cy, W, H);

    const double fx = cx + g.mira * 0.07 * W;  // the features turn with the face
    // For seat 1 with an unvaried head, fx is 8000 - 0.07 × 840 = 7941.2, so the mouth starts at x
    // 7773 and is 336 wide.
    g.cara[ParteBoca] = Centrado(fx, cy + 0.29 * H, 0.40 * W, 0.16 * H);
    g.cara[ParteOjoIzquierdo] = Centrado(fx - 0.19 * W, cy - 0.02 * H, 0.24 * W, 0.15 * H);
    g.cara[ParteOjoDerecho] = Centrado(fx + 0.19 * W, cy - 0.02 * H, 0.24 * W, 0.15 * H);
    g.cara[ParteCejaIzquierda] = Centrado(fx - 0.19 * W, cy - 0.17 * H, 0.28 * W, 0.10 * H);
    g.cara[ParteCejaDerecha] = Centrado(fx + 0.19 * W, cy - 0.17 * H, 0.28 * W, 0.10 * H);

    g.capas[CapaCima] = Desde(cx - W, cy - 1.1 * H, cx + W, cy - 0.1 * H);
    // Seat 2's layers end at fixed heights, so a shifted or scaled head does not move their lower
    // edges on the table.
    if (asiento == 2) {
        g.capas[CapaCabezaTronco] = Desde(cx - 1.5 * W, cy - 0.75 * H, cx + 1.5 * W, 2750);
        g.capas[CapaBrazos] = Desde(cx - 1.9 * W, cy + 0.75 * H, cx + 1.9 * W, 3350);
        g.capas[CapaCuerpo] = Desde(cx - 1.2 * W, cy + 1.2 * H, cx + 1.2 * W, 3500);
    } else {
        // Side seats: the arms reach towards the middle of the table.
        const double hacia = g.mira;  // the side seats face the table
        // Unvaried, seat 1 reaches from 9008 to 5732 and seat 3 from 604 to 3880; min and max
        // below put the left edge first.
        const double lejos = cx + hacia * 2.7 * W;
        const double cerca = cx - hacia * 1.2 * W;
        g.capas[CapaCabezaTronco] = Desde(cx - 1.3 * W, cy - 0.75 * H, cx + 1.3 * W, cy + 2.6 * H);
        g.capas[CapaBrazos] =
            Desde(std::min(lejos, cerca), cy + 0.65 * H, std::max(lejos, cerca), cy + 2.4 * H);
        g.capas[CapaCuerpo] = Desde(cx - 2.1 * W, cy + 1.8 * H, cx + 2.1 * W, kAltoLienzo);
    }

    // Slot 2 is the reference for the whole hand; PosicionCartaColocada must subtract the same
    // slot.
    const Punto diseno = PosicionCartaDiseno(asiento, 2);
    g.marcaCarta = {diseno.x + v.dx / 2, diseno.y + v.dy / 2};
    return g;
}

Rectangulo RectanguloMueble(int pieza)
{
    switch (pieza) {
        case MuebleIzquierda:
            return {0, 1900, 2300, 3944};
        case MuebleCentro:
            return {3605, 1500, 2400, 1300};
        case MuebleDerecha:
            return {7310, 1900, 2300, 3944};
        case MuebleMesa:
            return {400, 2300, 8812, 3544};
        default:
            return {};
    }
}

std::array<Punto, 4> ContornoMesa()
{
    // Top left, top right, bottom right, bottom left: DentroDeMesa relies on this order.
    return {{{2300, 2450}, {7312, 2450}, {9062, kAltoLienzo}, {550, kAltoLienzo}}};
}

bool DentroDeMesa(Punto p)
{
    const auto c = ContornoMesa();
    if (p.y < c[0].y || p.y > c[3].y) return false;
    // The check above keeps t within 0..1. Halfway down, the edges lie at x 1425 and 8187, and
    // points on them count as inside.
    const double t = static_cast<double>(p.y - c[0].y) / (c[3].y - c[0].y);
    const double izquierda = c[0].x + t * (c[3].x - c[0].x);
    const double derecha = c[1].x + t * (c[2].x - c[1].x);
    return p.x >= izquierda && p.x <= derecha;
}

Punto PosicionCartaDiseno(int asiento, int hueco)
{
    switch (asiento) {
        case 0:
            return {3333 + 660 * hueco, 4224};
        case 1:
            return {6250 + 250 * hueco, 3050};
        case 2:
            return {4251 + 250 * hueco, 2600};
        case 3:
            return {2252 + 250 * hueco, 3050};
        default:
            return {};
    }
}

Punto PosicionCartaColocada(int personaje, int hueco)
{
    const int asiento = AsientoDePersonaje(personaje);
    const Punto marca = GeometriaDePersonaje(personaje).marcaCarta;
    const Punto base = PosicionCartaDiseno(asiento, 2);
    const Punto propia = PosicionCartaDiseno(asiento, hueco);
    // A head moved by (-40, 30) shifts its cards by (-20, 15): seat 1's slot 0 goes from (6250,
    // 3050) to (6230, 3065).
    return {propia.x + marca.x - base.x, propia.y + marca.y - base.y};
}

// Runs from front to back, the background last. All arms come before the table and all CapaCuerpo
// layers after it, so moving an entry changes what covers what.
const std::array<CapaEscena, 17> kOrdenCapas = {{
    {CapaEscena::Personaje, 2, CapaBrazos},
    {CapaEscena::Personaje, 2, CapaCima},
    {CapaEscena::Personaje, 1, CapaCima},
    {CapaEscena::Personaje, 1, CapaCabezaTronco},
    {CapaEscena::Personaje, 1, CapaBrazos},
    {CapaEscena::Personaje, 3, CapaCima},
    {CapaEscena::Personaje, 3, CapaCabezaTronco},
    {CapaEscena::Personaje, 3, CapaBrazos},
    {CapaEscena::Mueble, 0, MuebleMesa},
    {CapaEscena::Personaje, 3, CapaCuerpo},
    {CapaEscena::Personaje, 2, CapaCabezaTronco},
    {CapaEscena::Personaje, 2, CapaCuerpo},
    {CapaEscena::Mueble, 0, MuebleIzquierda},
    {CapaEscena::Mueble, 0, MuebleCentro},
    {CapaEscena::Personaje, 1, CapaCuerpo},
    {CapaEscena::Mueble, 0, MuebleDerecha},
    {CapaEscena::Fondo, 0, 0},
}};
