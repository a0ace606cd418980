// Whole hands with scripted seats, compared line by line with the history
// they must write. The hands come from the seeded shuffle; each transcript
// was checked card by card against the rules before it was pinned here.
#include <gtest/gtest.h>

#include <optional>

#include "ComunReglas.h"
#include "rules/Partida.h"

namespace {

// A table at the start of a game with the given seed; the mus corrido is on
// unless the hand is a later one, whose mano is then seat 0.
struct MesaDeMano : MesaGuionada {
    MesaDeMano(std::array<std::deque<std::string>, 4> guion, std::uint64_t semilla, bool musCorrido)
        : MesaGuionada(std::move(guion), semilla)
    {
        ReiniciaPartida(juego);
        juego.mus.MusCorrido = musCorrido;
        juego.orden.Mano = 3;
        NuevoJuego(juego);
        Resiembra();
        Nuevas();
    }
};

void CompruebaTranscripcion(const std::vector<std::string>& real, std::string_view esperado)
{
    const auto lineas = Lineas(esperado);
    std::string todo;
    for (const auto& l : real)
        todo += l + "\n";
    ASSERT_EQ(real.size(), lineas.size()) << todo;
    for (std::size_t i = 0; i < lineas.size(); ++i)
        ASSERT_EQ(real[i], lineas[i]) << "línea " << i + 1 << "\n" << todo;
}

void SinGuionPendiente(const MesaGuionada& mesa)
{
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(mesa.asientos.Pendientes(s).empty()) << "Jug" << s << " no ha elegido todo";
}

// New match: seats 1 and 2 want mus, seat 3 cuts and is the mano; every lance
// is passed and the count scores it all.
TEST(ManoCompleta, MusCorridoCortadoPorElJug3)
{
    MesaDeMano mesa({{{"paso", "paso", "paso"},
                      {"mus", "paso", "paso"},
                      {"mus", "paso", "paso", "paso"},
                      {"no mus", "paso", "paso", "paso"}}},
                    5, true);
    JuegaMano(mesa.juego);
    CompruebaTranscripcion(mesa.Nuevas(), R"(-----------------------------------⏎
((  Nueva baza  ))
Anota piedras Pareja0: + 0
Tanteo:  Piedras= 0 0
Anota piedras Pareja1: + 0
Tanteo:  Piedras= 0 0
Baraja las cartas el Jug0
Reparte Cartas el Jug0
Jug0 tiene estas cartas:   7 C R R
Jug1 tiene estas cartas:   1 4 7 C
Jug2 tiene estas cartas:   6 7 R R
Jug3 tiene estas cartas:   1 1 4 S
 
--- Proceso de muses ---
Jug1 = Mus
Jug2 = Mus
Jug3 = No mus
 
<<< Grande >>>
Jug3: Paso
Jug0: Paso
Jug1: Paso
Jug2: Paso
 
<<< Chica >>>
Jug3: Paso
Jug0: Paso
Jug1: Paso
Jug2: Paso
 
<<< Pares >>>
   ->Jug3: si
   ->Jug0: si
   ->Jug1: no
   ->Jug2: si
Se disputan los pares
Jug3: Paso
Jug0: Paso
Jug2: Paso
 
<<< Juego >>>
   ->Jug3: no
   ->Jug0: si
   ->Jug1: no
   ->Jug2: si
No se diputa ni juego ni punto
 
---Recuento ---"
Jug0: 1 de grande en paso
Anota piedras Pareja0: + 1
Tanteo:  Piedras= 1 0
Jug3: 1 de chica en paso
Anota piedras Pareja1: + 1
Tanteo:  Piedras= 1 1
Jug0: 1 de par
Anota piedras Pareja0: + 1
Tanteo:  Piedras= 2 1
Jug2: 1 de par
Anota piedras Pareja0: + 1
Tanteo:  Piedras= 3 1
Jug0: 2 de juego
Anota piedras Pareja0: + 2
Tanteo:  Piedras= 5 1
Jug2: 2 de juego
Anota piedras Pareja0: + 2
Tanteo:  Piedras= 7 1)");
    EXPECT_EQ(mesa.juego.orden.Mano, 3);
    EXPECT_EQ(mesa.juego.orden.Tercero, 1);
    EXPECT_FALSE(mesa.juego.mus.MusCorrido);
    EXPECT_EQ(mesa.Llamadas("Habla 3 32"), std::vector<std::string>{"Habla 3 32 0"});
    SinGuionPendiente(mesa);
}

// What a player sees of that hand: his own four cards face up and the others'
// backs through the lances, every card face up for the count, and the score
// board with the count's stones.
TEST(ManoCompleta, LaMesaMuestraLoQueVeElJugador)
{
    MesaDeMano mesa({{{"paso", "paso", "paso"},
                      {"mus", "paso", "paso"},
                      {"mus", "paso", "paso", "paso"},
                      {"no mus", "paso", "paso", "paso"}}},
                    5, true);
    std::optional<MesaDibujada> enLaGrande;
    MesaCartas cartas;
    mesa.juego.registro.espiaHistorial = [&](std::string_view l) {
        if (l != "<<< Grande >>>") return;
        enLaGrande = mesa.plataforma.Mesa().Dibujo();
        cartas = mesa.juego.cartas;
    };
    JuegaMano(mesa.juego);
    ASSERT_TRUE(enLaGrande);
    const MesaDibujada& fin = mesa.plataforma.Mesa().Dibujo();
    for (int j = 0; j < 4; ++j) {
        for (int h = 0; h < 4; ++h) {
            const CartaEnMesa& durante = enLaGrande->cartas[j][h];
            EXPECT_TRUE(durante.Visible()) << j << " " << h;
            EXPECT_EQ(durante.BocaArriba(), j == 0) << j << " " << h;
            // Backs are not redrawn when a hand is sorted: only seat 0's faces show.
            if (j == 0) EXPECT_EQ(durante.carta, cartas.CartasJugador[0][h]) << h;
            EXPECT_TRUE(fin.cartas[j][h].BocaArriba()) << j << " " << h;
            EXPECT_EQ(fin.cartas[j][h].carta, mesa.juego.cartas.CartasJugador[j][h]) << j << h;
        }
    }
    EXPECT_EQ(fin.marcador.pareja[0].numero, 7);
    EXPECT_EQ(fin.marcador.pareja[1].numero, 1);
    EXPECT_FALSE(fin.panel.visible);
}

// The same hand for a beginner: every step is explained, in this order.
TEST(ManoCompleta, ExplicacionesDelNivelNovato)
{
    MesaDeMano mesa({{{"paso", "paso", "paso"},
                      {"mus", "paso", "paso"},
                      {"mus", "paso", "paso", "paso"},
                      {"no mus", "paso", "paso", "paso"}}},
                    5, true);
    mesa.juego.opciones.NivelJuego = 0;
    JuegaMano(mesa.juego);
    const std::vector<std::string> esperadas = {
        "Informacion Al comenzar una partida se dice que es MUS CORRIDO. \r\nSerá mano quien "
        "diga NO HAY MUS. El mano irá rotando en sentido contrario a las agujas del reloj en lo "
        "sucesivo.",
        "Informacion Durante el MUS CORRIDO, no se pueden pasar señas.",
        "Informacion Se van a repartir las cartas al comienzo de cada baza, el jugador postre "
        "reparte una a una las cartas a cada jugador, comenzando por el jugador mano.",
        "Informacion El jugador que ha dicho NO HAY MUS es el mano y se comienzan a disputar las "
        "bazas de Grande, Chica, Pares y Juego",
        "Informacion Ahora se van a identificar los jugadores...",
        "Informacion Se juega la GRANDE, quién tiene más reyes.",
        "Informacion Se juega la CHICA, quién tiene más pitos",
        "Informacion Se juegan los PARES. \r\nPrimero hay que decir si se tienen pares o no.",
        "Informacion Se pueden disputar los PARES... porque tienen pares equipos distintos",
        "Informacion Primero hay que decir si se tiene JUEGO, es decir 31 o más.",
        "Informacion No se puede disputar el JUEGO\r\nsólo tiene JUEGO un equipo.",
        "Informacion Ahora se hace el recuento de las cartas. \r\nSe sigue el mismo orden, "
        "GRANDE, CHICA, PARES y JUEGO.",
        "Informacion La GRANDE quedó en paso \r\ny se anota una piedra Tu nombre",
        "Informacion La CHICA quedó en paso \r\ny se anota una piedra Jugador 3",
        "Informacion Los PARES quedaron en paso. \r\nSe anota los pares la pareja que gane.",
        "Informacion Por tener PARES (una pareja), te anotas 1 piedra.",
        "Informacion El JUEGO ha quedado en paso. \r\nSe anota el JUEGO la pareja que gane.",
        "Informacion Por tener JUEGO (suma de los valores de las cartas mayor o igual que 32), "
        "\r\nte anotas 2 piedras.",
    };
    EXPECT_EQ(mesa.Llamadas("Informacion"), esperadas);
    // The mano and the postre introduce themselves.
    auto presentaciones = mesa.Llamadas("Burbuja");
    std::erase_if(presentaciones,
                  [](const std::string& b) { return b.find("Yo soy el") == std::string::npos; });
    EXPECT_EQ(presentaciones,
              (std::vector<std::string>{"Burbuja 3 Yo soy el MANO", "Burbuja 2 Yo soy el POSTRE"}));
}

// Everybody wants mus twice and throws all four cards: the second refill runs
// out of deck and goes on from the reshuffled discards.
TEST(ManoCompleta, DosMusesYReposicionDesdeLosDescartes)
{
    const std::deque<std::string> musDosVeces = {"mus", "tira 0 1 2 3", "mus", "tira 0 1 2 3"};
    auto guion =
        std::array<std::deque<std::string>, 4>{musDosVeces, musDosVeces, musDosVeces, musDosVeces};
    for (const char* e : {"no mus", "paso", "paso", "paso"})
        guion[0].push_back(e);
    for (int s = 1; s < 4; ++s)
        guion[s].insert(guion[s].end(), {"paso", "paso"});
    guion[3].push_back("paso");  // the pares, against seat 0
    MesaDeMano mesa(guion, 9, false);
    JuegaMano(mesa.juego);
    CompruebaTranscripcion(mesa.Nuevas(), R"(-----------------------------------⏎
((  Nueva baza  ))
Anota piedras Pareja0: + 0
Tanteo:  Piedras= 0 0
Anota piedras Pareja1: + 0
Tanteo:  Piedras= 0 0
Baraja las cartas el Jug3
Reparte Cartas el Jug3
Jug0 tiene estas cartas:   4 6 C R
Jug1 tiene estas cartas:   1 5 7 S
Jug2 tiene estas cartas:   1 1 1 4
Jug3 tiene estas cartas:   7 C R R
 
--- Proceso de muses ---
Jug0 = Mus
Jug2 = Mus
Jug1 = Mus
Jug3 = Mus
Jug0: Descarta 4 cartas
Jug1: Se descarta 4 cartas
Jug2: Se descarta 4 cartas
Jug3: Se descarta 4 cartas
Reparte Cartas el Jug3
Jug0 tiene estas cartas:   4 5 5 R
Jug1 tiene estas cartas:   1 6 7 C
Jug2 tiene estas cartas:   S S S R
Jug3 tiene estas cartas:   1 4 6 6
 
--- Proceso de muses ---
Jug0 = Mus
Jug2 = Mus
Jug1 = Mus
Jug3 = Mus
Jug0: Descarta 4 cartas
Jug1: Se descarta 4 cartas
Jug2: Se descarta 4 cartas
Jug3: Se descarta 4 cartas
Reparte Cartas el Jug3
Baraja las cartas el Jug3
Jug0 tiene estas cartas:   1 5 R R
Jug1 tiene estas cartas:   1 7 C R
Jug2 tiene estas cartas:   1 4 7 C
Jug3 tiene estas cartas:   6 S C C
 
--- Proceso de muses ---
Jug0 = No mus
 
<<< Grande >>>
Jug0: Paso
Jug1: Paso
Jug2: Paso
Jug3: Paso
 
<<< Chica >>>
Jug0: Paso
Jug1: Paso
Jug2: Paso
Jug3: Paso
 
<<< Pares >>>
   ->Jug0: si
   ->Jug1: no
   ->Jug2: no
   ->Jug3: si
Se disputan los pares
Jug0: Paso
Jug3: Paso
 
<<< Juego >>>
   ->Jug0: no
   ->Jug1: no
   ->Jug2: no
   ->Jug3: si
No se diputa ni juego ni punto
 
---Recuento ---"
Jug0: 1 de grande en paso
Anota piedras Pareja0: + 1
Tanteo:  Piedras= 1 0
Jug2: 1 de chica en paso
Anota piedras Pareja0: + 1
Tanteo:  Piedras= 2 0
Jug0: 1 de par
Anota piedras Pareja0: + 1
Tanteo:  Piedras= 3 0
Anota piedras Pareja0: + 0
Tanteo:  Piedras= 3 0
Jug3: 2 de juego
Anota piedras Pareja1: + 2
Tanteo:  Piedras= 3 2)");
    EXPECT_EQ(mesa.juego.mus.MusesEnMano, 2);
    EXPECT_EQ(mesa.juego.cartas.NumDescartes, 0);  // emptied by the rebuild
    SinGuionPendiente(mesa);
}

// The mano bets, the other pair raises 2 and the mano's pair refuses: the
// raisers take the 2 stones at once and the Grande is not counted again.
TEST(ManoCompleta, EnviteSubidoYNoQuerido)
{
    MesaDeMano mesa({{{"no mus", "envido", "no quiero", "paso"},
                      {"no quiero", "paso"},
                      {"no quiero", "paso", "paso"},
                      {"2 mas", "paso", "paso"}}},
                    9, false);
    JuegaMano(mesa.juego);
    CompruebaTranscripcion(mesa.Nuevas(), R"(-----------------------------------⏎
((  Nueva baza  ))
Anota piedras Pareja0: + 0
Tanteo:  Piedras= 0 0
Anota piedras Pareja1: + 0
Tanteo:  Piedras= 0 0
Baraja las cartas el Jug3
Reparte Cartas el Jug3
Jug0 tiene estas cartas:   4 6 C R
Jug1 tiene estas cartas:   1 5 7 S
Jug2 tiene estas cartas:   1 1 1 4
Jug3 tiene estas cartas:   7 C R R
 
--- Proceso de muses ---
Jug0 = No mus
 
<<< Grande >>>
Jug0: Envido
Jug1: No quiero
Jug3: 2 más
Jug0: No quiero
Jug2: No quiero
Anota piedras Pareja1: + 2
Tanteo:  Piedras= 0 2
 
<<< Chica >>>
Jug0: Paso
Jug1: Paso
Jug2: Paso
Jug3: Paso
 
<<< Pares >>>
   ->Jug0: no
   ->Jug1: no
   ->Jug2: si
   ->Jug3: si
Se disputan los pares
Jug2: Paso
Jug3: Paso
 
<<< Juego >>>
   ->Jug0: no
   ->Jug1: no
   ->Jug2: no
   ->Jug3: si
No se diputa ni juego ni punto
 
---Recuento ---"
Jug2: 1 de chica en paso
Anota piedras Pareja0: + 1
Tanteo:  Piedras= 1 2
Jug2: 2 de medias
Anota piedras Pareja0: + 2
Tanteo:  Piedras= 3 2
Anota piedras Pareja0: + 0
Tanteo:  Piedras= 3 2
Jug3: 2 de juego
Anota piedras Pareja1: + 2
Tanteo:  Piedras= 3 4)");
    EXPECT_EQ(mesa.juego.apuestas.EstadoLance[kGrande], 1);
    EXPECT_EQ(mesa.Llamadas("Habla 2 28"), std::vector<std::string>{"Habla 2 28 2"});
    SinGuionPendiente(mesa);
}

// A match of one game: seat 2 goes órdago in the Chica and seat 3 accepts;
// the cards are shown, seat 0's ace and five win, seat 1 reproaches his
// partner, the game and the match end, Pares, Juego and the count are not
// played.
TEST(ManoCompleta, OrdagoQueridoEnLaChicaTerminaLaPartida)
{
    MesaGuionada mesa({{{"paso"},
                        {"no mus", "paso", "paso", "no quiero"},
                        {"paso", "ordago"},
                        {"paso", "quiero"}}},
                      5);
    Juego& j = mesa.juego;
    j.opciones.VacasPorPartida = 0;
    j.partida.PartidaEnMarcha = false;
    ReiniciaPartida(j);
    BucleDePartida(j);
    CompruebaTranscripcion(mesa.Nuevas(), R"(Sonido=Verdadero
Musica=Verdadero
Nivel de juego=2
Piedras por juego=30
-----------------------------------⏎
(((( Nuevo Juego ))))
-----------------------------------⏎
((  Nueva baza  ))
Anota piedras Pareja0: + 0
Tanteo:  Piedras= 0 0
Anota piedras Pareja1: + 0
Tanteo:  Piedras= 0 0
Baraja las cartas el Jug0
Reparte Cartas el Jug0
Jug0 tiene estas cartas:   1 5 6 C
Jug1 tiene estas cartas:   1 6 S C
Jug2 tiene estas cartas:   4 5 C R
Jug3 tiene estas cartas:   4 5 6 7
 
--- Proceso de muses ---
Jug1 = No mus
 
<<< Grande >>>
Jug1: Paso
Jug2: Paso
Jug3: Paso
Jug0: Paso
 
<<< Chica >>>
Jug1: Paso
Jug2: Ordago
Jug1: No quiero
Jug3: Quiero
Se juega un órdago.
Jug0: Gana órdago
Jug1 echa la bronca a J3
Anota piedras Pareja0: + 1000
Tanteo:  Piedras= 1000 0
Pareja0: se anota 1 JUEGO
-----------------------------------⏎
(((( Nuevo Juego ))))
*** 1 Juego terminado ***)");
    EXPECT_FALSE(j.partida.PartidaEnMarcha);
    EXPECT_TRUE(j.partida.PartidaTerminada);
    EXPECT_EQ(j.tanteo.Juegos[0], 1);
    EXPECT_EQ(j.opciones.VecesJugadoAlMus, 1);
    EXPECT_EQ(j.apuestas.EstadoLance[kChica], kLanceOrdago);
    for (int s = 0; s < 4; ++s)
        for (int h = 0; h < 4; ++h)
            EXPECT_EQ(j.cartas.EstadoCarta[s][h], kCartaBocaArriba);
    // The last hand of a game is tallied twice: no grande or chica strong
    // enough to count, and nobody has juego.
    const EstadisticasPartida& e = j.estadisticas;
    EXPECT_EQ(e.NumeroGrande, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(e.NumeroChica, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(e.NumeroJuego, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(e.Numero31, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(j.graficas.PunteroGraficaPiedras, 3);
    EXPECT_EQ(mesa.Llamadas("Estado  P A R E S").size(), 0u);
    SinGuionPendiente(mesa);
}

}  // namespace
