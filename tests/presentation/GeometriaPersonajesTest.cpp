/*
 * Checks the fixed drawing geometry of the characters and the scene by the relations that must
 * hold between rectangles, points and layers, with few literal coordinates. Characters are
 * numbered from 1, and each one's seat links its own geometry to the card positions designed for
 * that seat. The layer order is read from front to back, so a lower index covers a higher one. The
 * table outline is probed with points on and just beyond its edges.
 */
#include <gtest/gtest.h>

#include <map>

#include "players/Reparto.h"
#include "presentation/GeometriaPersonajes.h"

// Containment is checked in two steps, face parts inside the head and the head inside its layer,
// so the face also lies within that layer and the canvas. The y axis grows downwards: "above"
// means a smaller value.
TEST(GeometriaPersonajes, CapasYCaraDentroDelLienzoYLaCaraDentroDeLaCabeza)
{
    const Rectangulo lienzo{0, 0, kAnchoLienzo, kAltoLienzo};
    for (int n = 1; n <= kNumeroPersonajes; ++n) {
        const GeometriaPersonaje g = GeometriaDePersonaje(n);
        EXPECT_EQ(g.asiento, AsientoDePersonaje(n));
        for (const Rectangulo& capa : g.capas) {
            EXPECT_TRUE(lienzo.Contiene(capa)) << n;
            // Being inside the canvas does not show that a layer has any area, so width and height
            // are checked apart.
            EXPECT_GT(capa.ancho, 0) << n;
            EXPECT_GT(capa.alto, 0) << n;
        }
        for (const Rectangulo& parte : g.cara)
            EXPECT_TRUE(g.cabeza.Contiene(parte)) << n;
        // the head is drawn in the head-and-trunk layer, the eyes above the mouth
        EXPECT_TRUE(g.capas[CapaCabezaTronco].Contiene(g.cabeza)) << n;
        EXPECT_LT(g.cara[ParteOjoIzquierdo].Abajo(), g.cara[ParteBoca].arriba) << n;
        // Only the top edges are compared, so a brow may overlap the eye below it.
        EXPECT_LT(g.cara[ParteCejaIzquierda].arriba, g.cara[ParteOjoIzquierdo].arriba) << n;
        EXPECT_LT(g.cara[ParteOjoIzquierdo].Derecha(), g.cara[ParteOjoDerecho].izquierda) << n;
    }
    // Numbers outside the cast yield seat 0 instead of failing.
    EXPECT_EQ(GeometriaDePersonaje(0).asiento, 0);
    EXPECT_EQ(GeometriaDePersonaje(13).asiento, 0);
}

// Slot 2 is the anchor: its placed position is the character's mark. The shift from its design
// position applies unchanged to all four slots, so if slot 2 moves by (30, -10), slot 0 does too
// and the fan keeps its shape.
TEST(GeometriaPersonajes, LasCartasSeMuevenJuntasHastaLaMarcaDelPersonaje)
{
    for (int n = 1; n <= kNumeroPersonajes; ++n) {
        const int asiento = AsientoDePersonaje(n);
        const Punto marca = GeometriaDePersonaje(n).marcaCarta;
        EXPECT_EQ(PosicionCartaColocada(n, 2), marca) << n;
        // Holds the shift on both axes, despite its name.
        const Punto dx{marca.x - PosicionCartaDiseno(asiento, 2).x,
                       marca.y - PosicionCartaDiseno(asiento, 2).y};
        for (int hueco = 0; hueco < 4; ++hueco) {
            const Punto antes = PosicionCartaDiseno(asiento, hueco);
            const Punto despues = PosicionCartaColocada(n, hueco);
            EXPECT_EQ(despues.x - antes.x, dx.x) << n << " " << hueco;
            EXPECT_EQ(despues.y - antes.y, dx.y) << n << " " << hueco;
        }
    }
}

TEST(GeometriaPersonajes, ElOrdenDeCapasTieneCadaPiezaUnaVez)
{
    // Repeated triples share one key, so the map is as large as the list only when no piece
    // appears twice.
    std::map<std::tuple<int, int, int>, int> vistas;
    for (const CapaEscena& c : kOrdenCapas)
        ++vistas[{c.tipo, c.asiento, c.pieza}];
    EXPECT_EQ(vistas.size(), kOrdenCapas.size());
    EXPECT_EQ(kOrdenCapas.back().tipo, CapaEscena::Fondo);
    // the opposite seat's head is behind the table top, its arms in front of all
    EXPECT_EQ(kOrdenCapas.front().asiento, 2);
    EXPECT_EQ(kOrdenCapas.front().pieza, CapaBrazos);
    auto posicion = [](CapaEscena::Tipo tipo, int asiento, int pieza) {
        for (std::size_t i = 0; i < kOrdenCapas.size(); ++i)
            if (kOrdenCapas[i].tipo == tipo && kOrdenCapas[i].asiento == asiento &&
                kOrdenCapas[i].pieza == pieza)
                return i;
        // A piece that is not in the list gets an index past the last layer.
        return kOrdenCapas.size();
    };
    // A greater index means farther back: seat 2's head is hidden by the table top, while seat 1's
    // head covers it.
    EXPECT_GT(posicion(CapaEscena::Personaje, 2, CapaCabezaTronco),
              posicion(CapaEscena::Mueble, 0, MuebleMesa));
    EXPECT_LT(posicion(CapaEscena::Personaje, 1, CapaCabezaTronco),
              posicion(CapaEscena::Mueble, 0, MuebleMesa));
}

// The top edge belongs to the table: y 2450 is inside and 2449 is not. The bottom row of the
// canvas counts too, where x 9062 is inside and 9100 outside.
TEST(GeometriaPersonajes, LaMesaSeReconocePorSuContorno)
{
    struct Caso {
        Punto p;
        bool dentro;
    };
    const Caso casos[] = {{{4806, 2450}, true},         {{4806, 2449}, false},
                          {{2299, 2450}, false},        {{9062, kAltoLienzo}, true},
                          {{9100, kAltoLienzo}, false}, {{4806, 4000}, true},
                          {{300, 4000}, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(DentroDeMesa(c.p), c.dentro) << c.p.x << "," << c.p.y;
}
