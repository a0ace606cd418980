// What a card and the deck look like on the table: picture, place and size for
// every display state, on the design and on a rescaled window.
#include <gtest/gtest.h>

#include "MesaConClips.h"
#include "presentation/DibujoCartas.h"
#include "presentation/GeometriaPersonajes.h"
#include "presentation/NombresImagenes.h"
#include "presentation/Pantalla.h"
#include "presentation/ServiciosMesa.h"

namespace {

constexpr int kDiseno = 3;

CartaEnMesa Aspecto(const GeometriaCartas& g, int jugador, int hueco, int carta, int estado,
                    bool verTodas = false, CartaEnMesa antes = {})
{
    return AspectoCarta(g, antes, jugador, hueco, carta, estado, kDiseno, verTodas);
}

TEST(AspectoCarta, CadaEstadoEnElDiseno)
{
    const GeometriaCartas g = GeometriaCartasMesa({});
    struct Caso {
        int jugador, hueco, carta, estado;
        bool verTodas;
        std::string imagen;
        int dx, dy, ancho, alto;  // from the slot's base place
    };
    const std::vector<Caso> casos = {
        {0, 1, 12, kCartaBocaArriba, false, ImagenCarta(12), 0, 0, 1001, 1452},
        // Seats 1..3 at 0.8 of the face-up size, side by side 30 twips apart
        // about the middle of their backs (555 right of the first), the one
        // across raised above the others.
        {2, 0, 5, kCartaBocaArriba, false, ImagenCarta(5), 555 - 1647, -820, 801, 1162},
        {1, 1, 5, kCartaBocaArriba, false, ImagenCarta(5), 555 - 1647 + 581, -60, 801, 1162},
        {3, 3, 39, kCartaBocaArriba, false, ImagenCarta(39), 555 - 1647 + 3 * 581, -60, 801, 1162},
        {2, 2, 0, kCartaBocaArriba, false, ImagenCarta(0), 555 - 1647 + 2 * 581, -820, 801, 1162},
        // A number outside the deck shows picture 40.
        {0, 0, kHuecoVacio, kCartaBocaArriba, false, ImagenCarta(40), 0, 0, 1001, 1452},
        {1, 0, -1, kCartaBocaArriba, false, ImagenCarta(40), 555 - 1647, -60, 801, 1162},
        // Face down: the run's back at the base place; the switch shows the face.
        {1, 2, 7, kCartaBocaAbajo, false, ImagenReverso(kDiseno), 0, 0, 360, 588},
        {3, 1, 7, kCartaBocaAbajo, true, ImagenCarta(7), 555 - 1647 + 581, -60, 801, 1162},
        {0, 3, 7, kCartaBocaAbajo, true, ImagenCarta(7), 0, 0, 1001, 1452},
        // Marked: the marked picture; seats 1..3 at the back size.
        {2, 3, 7, kCartaMarcada, false, ImagenCartaMarcada(), 0, 0, 360, 588},
    };
    for (const Caso& c : casos) {
        const CartaEnMesa a = Aspecto(g, c.jugador, c.hueco, c.carta, c.estado, c.verTodas);
        const Rectangulo& b = g.Imagen(c.jugador, c.hueco);
        EXPECT_TRUE(a.visible) << c.jugador << " " << c.hueco;
        EXPECT_EQ(a.imagen, c.imagen) << c.jugador << " " << c.hueco;
        EXPECT_EQ(a.lugar, (Rectangulo{b.izquierda + c.dx, b.arriba + c.dy, c.ancho, c.alto}))
            << c.jugador << " " << c.hueco;
        EXPECT_EQ(a.carta, c.carta);
        EXPECT_EQ(a.estado, c.estado);
    }
}

// At the count every hand lies face up: with any three characters no card
// covers another, and all of them lie on the scene.
TEST(AspectoCarta, EnElRecuentoNingunaCartaTapaOtra)
{
    for (int a = 1; a <= 10; a += 3)
        for (int b = 2; b <= 11; b += 3)
            for (int c = 3; c <= 12; c += 3) {
                const GeometriaCartas g = GeometriaCartasMesa({0, a, b, c});
                std::vector<Rectangulo> cartas;
                for (int j = 0; j < 4; ++j)
                    for (int h = 0; h < 4; ++h)
                        cartas.push_back(Aspecto(g, j, h, 9, kCartaBocaArriba).lugar);
                for (std::size_t i = 0; i < cartas.size(); ++i) {
                    const Rectangulo& r = cartas[i];
                    EXPECT_TRUE((Rectangulo{0, 0, 9600, 5844}.Contiene(r))) << a << b << c << i;
                    // Seat 0's own hand is fanned, as it is all the match.
                    for (std::size_t k = std::max<std::size_t>(i + 1, 4); k < cartas.size(); ++k) {
                        const Rectangulo& o = cartas[k];
                        const bool aparte = r.Derecha() <= o.izquierda ||
                                            o.Derecha() <= r.izquierda || r.Abajo() <= o.arriba ||
                                            o.Abajo() <= r.arriba;
                        EXPECT_TRUE(aparte) << a << b << c << " cartas " << i << " y " << k;
                    }
                }
            }
}

// Hiding keeps the picture and the place; seat 0's marked card keeps the size
// it had, whatever that was; an unknown state changes nothing but the record.
TEST(AspectoCarta, LoQueSeConservaDelDibujoAnterior)
{
    const GeometriaCartas g = GeometriaCartasMesa({});
    const CartaEnMesa arriba = Aspecto(g, 2, 1, 9, kCartaBocaArriba);
    for (const int estado : {int{kCartaOculta}, int{kCartaPorRepartir}}) {
        const CartaEnMesa oculta = Aspecto(g, 2, 1, 9, estado, false, arriba);
        EXPECT_FALSE(oculta.visible);
        EXPECT_EQ(oculta.imagen, arriba.imagen);
        EXPECT_EQ(oculta.lugar, arriba.lugar);
    }
    CartaEnMesa antes = Aspecto(g, 0, 2, 9, kCartaBocaArriba);
    antes.lugar.ancho = 777;
    antes.lugar.alto = 555;
    const CartaEnMesa marcada = Aspecto(g, 0, 2, 9, kCartaMarcada, false, antes);
    EXPECT_EQ(marcada.imagen, ImagenCartaMarcada());
    EXPECT_EQ(marcada.lugar,
              (Rectangulo{g.Imagen(0, 2).izquierda, g.Imagen(0, 2).arriba, 777, 555}));
    const CartaEnMesa rara = Aspecto(g, 1, 1, 9, 2, false, arriba);
    EXPECT_EQ(rara.imagen, arriba.imagen);
    EXPECT_EQ(rara.lugar, arriba.lugar);
    EXPECT_EQ(rara.estado, 2);
}

// On a 1024 x 768 screen (X 1.6, Y 1.92) the window's card images are
// rescaled and the offsets multiplied by the factors: every card lands where
// the design's place scaled by the same factors lands, within the rounding.
TEST(AspectoCarta, AMil24PorSetecientos68EsElDisenoEscalado)
{
    MesaConClips mesa;  // the headless screen is 1024 x 768
    CalculaPantalla(mesa.juego);
    const double x = mesa.juego.sistema.escalaObjetosX;
    const double y = mesa.juego.sistema.escalaObjetosY;
    ASSERT_NEAR(x, 1.6, 1e-6);
    ASSERT_NEAR(y, 1.92, 1e-6);

    const GeometriaCartas diseno = GeometriaCartasMesa({0, 4, 2, 9});
    GeometriaCartas escalada = diseno;
    // Cards are neither small nor square: width and left by X, height and top by Y.
    for (auto& asiento : escalada.imagenes)
        for (Rectangulo& r : asiento)
            r = {static_cast<int>(r.izquierda * x), static_cast<int>(r.arriba * y),
                 static_cast<int>(r.ancho * x), static_cast<int>(r.alto * y)};
    escalada.factorX = x;
    escalada.factorY = y;

    for (int j = 0; j < 4; ++j) {
        for (int h = 0; h < 4; ++h) {
            for (const int estado : {int{kCartaBocaArriba}, int{kCartaBocaAbajo}}) {
                const Rectangulo d = Aspecto(diseno, j, h, 20, estado).lugar;
                const Rectangulo e = Aspecto(escalada, j, h, 20, estado).lugar;
                EXPECT_NEAR(e.izquierda, d.izquierda * x, 2) << j << h << estado;
                EXPECT_NEAR(e.arriba, d.arriba * y, 2) << j << h << estado;
                EXPECT_NEAR(e.ancho, d.ancho * x, 2) << j << h << estado;
                EXPECT_NEAR(e.alto, d.alto * y, 2) << j << h << estado;
            }
        }
    }
}

// The game hands the table the finished look, from its grids, the run's back
// and the show-all switch; a slot outside the table is an error under "PC".
TEST(DibujaCarta, LaMesaRecibeElAspectoTerminado)
{
    MesaConClips mesa;
    Juego& juego = mesa.juego;
    juego.dibujoCartas.DisenoReverso = 5;
    juego.cartas.CartasJugador[1][3] = 33;
    juego.cartas.EstadoCarta[1][3] = kCartaBocaAbajo;
    DibujaCarta(juego, 1, 3);
    const auto& carta = [&] { return mesa.plataforma.Mesa().Dibujo().cartas[1][3]; };
    EXPECT_EQ(carta().imagen, ImagenReverso(5));
    EXPECT_EQ(carta().carta, 33);
    juego.dibujoCartas.VerTodasLasCartas = true;
    DibujaCarta(juego, 1, 3);
    EXPECT_EQ(carta().imagen, ImagenCarta(33));
    EXPECT_EQ(carta(), juego.dibujoCartas.aspecto[1][3]);

    DibujaCarta(juego, 4, 0);
    const auto eventos = mesa.Eventos();
    ASSERT_FALSE(eventos.empty());
    EXPECT_NE(eventos.back().find("PC"), std::string::npos) << eventos.back();
}

// The table drawn from the person's side: each seat at its place about the
// person (the next seat in play order at the right, the partner across), its
// cards face up and full size only at the bottom, and the deck and the
// bubbles beside the seat they belong to.
TEST(DibujaCarta, DesdeElAsientoDeLaPersonaCadaAsientoEnSuLugar)
{
    for (int humano = 0; humano < 4; ++humano) {
        SCOPED_TRACE("persona en el asiento " + std::to_string(humano));
        MesaConClips mesa;
        Juego& juego = mesa.juego;
        juego.asientos.AsientoHumano = static_cast<std::int16_t>(humano);
        const MesaDibujada& dibujo = mesa.plataforma.Mesa().Dibujo();
        for (int asiento = 0; asiento < 4; ++asiento) {
            const int lugar = (asiento - humano + 4) % 4;
            EXPECT_EQ(AsientoDeLugar(juego, lugar), asiento);
            juego.cartas.CartasJugador[asiento][2] = static_cast<std::int16_t>(10 + asiento);
            juego.cartas.EstadoCarta[asiento][2] =
                asiento == humano ? kCartaBocaArriba : kCartaBocaAbajo;
            DibujaCarta(juego, asiento, 2);
            const CartaEnMesa& carta = dibujo.cartas[static_cast<std::size_t>(lugar)][2];
            EXPECT_EQ(carta.carta, 10 + asiento);
            EXPECT_EQ(carta.imagen, asiento == humano ? ImagenCarta(10 + asiento)
                                                      : ImagenReverso(juego.dibujoCartas.DisenoReverso));
            EXPECT_EQ(carta.lugar.ancho, lugar == 0 ? kAnchoCarta : kAnchoReverso);
            MuestraBaraja(juego, asiento);
            EXPECT_EQ(dibujo.baraja.lugar, lugar);
            MuestraBurbuja(juego, asiento, "Jug" + std::to_string(asiento));
            EXPECT_EQ(dibujo.burbuja[static_cast<std::size_t>(lugar)], "Jug" + std::to_string(asiento));
        }
    }
}

TEST(MuestraBaraja, UnLugarNingunoOParpadeo)
{
    MesaConClips mesa;
    Juego& juego = mesa.juego;
    juego.dibujoCartas.DisenoReverso = 4;
    const auto& baraja = [&] { return mesa.plataforma.Mesa().Dibujo().baraja; };
    MuestraBaraja(juego, 1);
    EXPECT_EQ(baraja(), (BarajaEnMesa{1, ImagenBaraja(4), {6804, 4932, 504, 324}}));
    MuestraBaraja(juego, kBarajaOculta);
    EXPECT_FALSE(baraja().Visible());
    EXPECT_EQ(mesa.Ms(), 0);

    // Any other value: place 2 switched ten times, 200 ms apart, ending hidden.
    mesa.plataforma.Traza().BorraLlamadasMesa();
    MuestraBaraja(juego, -1);
    std::vector<std::string> esperadas = {"Baraja 100"};
    for (int vez = 0; vez < 5; ++vez) {
        esperadas.push_back("Baraja 2");
        esperadas.push_back("Baraja 100");
    }
    EXPECT_EQ(mesa.Llamadas("Baraja"), esperadas);
    EXPECT_FALSE(baraja().Visible());
    EXPECT_GE(mesa.Ms(), 2000);
    EXPECT_LE(mesa.Ms(), 2500);
}

}  // namespace
