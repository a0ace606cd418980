/*
 * Checks how a character's traits follow the level of play and what is worked out from them: a
 * seat's experience and the difficulty of the game. The tests set options on a MesaJugadores, call
 * one function and read the result back from juego. Seats 1 and 3 hold the opponents and seat 2
 * the partner, so a low level weakens the first two and strengthens the third. Bad input still
 * gives a usable value, and its report is looked for by a short code in the event log or as a line
 * of the history.
 */
#include <gtest/gtest.h>

#include "MesaJugadores.h"
#include "players/Personajes.h"

TEST(AsignaPropiedadesJugadores, AjusteDeNivelAcotadoYEstable)
{
    struct Caso {
        int personaje, nivel;
        RasgosJugador rasgos;
    };
    const Caso casos[] = {
        {11, 0, {4, 4, 4, 4}},   // Alejandro Id, partner at Novato
        {11, 3, {0, 0, 0, 0}},   // ... and at Profesional, clamped
        {3, 3, {10, 4, 4, 6}},   // Johnny Melavo: 11 clamped to 10
        {10, 0, {0, 0, 0, 0}},   // Leandro Gado: -2 clamped to 0
        {1, 1, {6, 3, 1, 3}},    // Aitor Tazo at Principiante
        {5, 1, {10, 10, 4, 5}},  // Hector Tícolis as partner, +2
    };
    for (const Caso& c : casos) {
        MesaJugadores m;
        m.juego.opciones.NivelJuego = static_cast<std::int16_t>(c.nivel);
        // Characters go round seats 1, 2 and 3 in order: 11 gives 10 % 3 + 1 = 2, the partner, and
        // 10 gives 9 % 3 + 1 = 1, an opponent.
        const int asiento = (c.personaje - 1) % 3 + 1;
        for (int vez = 0; vez < 2; ++vez)  // loading again adjusts once
            EXPECT_EQ(AsignaPropiedadesJugadores(m.juego, c.personaje), asiento);
        const RasgosJugador& r = m.juego.jugadores.rasgos[asiento];
        EXPECT_EQ(r.Astucia, c.rasgos.Astucia) << c.personaje << " nivel " << c.nivel;
        EXPECT_EQ(r.HabilidadSenas, c.rasgos.HabilidadSenas) << c.personaje;
        EXPECT_EQ(r.TendenciaFarol, c.rasgos.TendenciaFarol) << c.personaje;
        EXPECT_EQ(r.GanasDeMus, c.rasgos.GanasDeMus) << c.personaje;
    }
    // Character 0 gives seat 0 with no report; 13, one past the last, gives 0 as well but leaves
    // an error in the event log.
    MesaJugadores m;
    EXPECT_EQ(AsignaPropiedadesJugadores(m.juego, 0), 0);
    EXPECT_TRUE(m.Eventos().empty());
    EXPECT_EQ(AsignaPropiedadesJugadores(m.juego, 13), 0);
    ASSERT_FALSE(m.Eventos().empty());
    EXPECT_NE(m.Eventos().back().find("APJ"), std::string::npos);
    EXPECT_EQ(AsignaPropiedadesJugadores(m.juego, 2), 2);
    EXPECT_EQ(m.juego.asientos.nombre[2], "Ricardo Borriquero");
    EXPECT_EQ(m.juego.asientos.descripcion[2], "El vaquero del pueblo.");
}

TEST(ExperienciaYDificultad, EjemplosDeLosNiveles)
{
    MesaJugadores m;
    auto& o = m.juego.opciones;
    o.NivelJuego = 2;
    // Indexed by seat: the human at 0 has no character, so his experience is 0.
    o.JugadorGlobalQueJuega = {0, 10, 2, 12};
    EXPECT_EQ(ExperienciaJugador(m.juego, 3), 100);  // Francisco Rupto: 128
    // Experience is four times the sum of the traits, at most 100: this character has four traits
    // of 1, so 4 x 4 = 16.
    EXPECT_EQ(ExperienciaJugador(m.juego, 1), 16);   // Leandro Gado
    EXPECT_EQ(ExperienciaJugador(m.juego, 0), 0);
    o.VecesJugadoAlMus = 25;
    EXPECT_EQ(ExperienciaJugador(m.juego, 1), 20);  // 2 x floor(8 + 2.5)
    o.VecesJugadoAlMus = 0;

    o.JugadorGlobalQueJuega = {0, 1, 2, 3};
    EXPECT_EQ(ExperienciaJugador(m.juego, 1), 84);
    EXPECT_EQ(ExperienciaJugador(m.juego, 3), 68);
    EXPECT_EQ(ExperienciaJugador(m.juego, 2), 48);
    // Half of each opponent's experience is added and half of the partner's taken away: 42 + 34 -
    // 24 = 52, on top of 80 for level 2.
    EXPECT_EQ(DificultadPartida(m.juego), 132);
    CargaPersonajes(m.juego);
    EXPECT_EQ(m.juego.records.Dificultad, 132);  // the weight of the human's score
    o.NivelJuego = 0;
    const int novato = DificultadPartida(m.juego);
    EXPECT_LT(novato, 132);
    // The 14 shows the clamp at work: seat 3's traits 9, 2, 2, 4 less 3 become 6, 0, 0, 1, which
    // is 7 x 4 / 2 = 14. The partner's 12 + 16 = 28 gives 112, cut to 100 before halving.
    EXPECT_EQ(novato, 30 + 18 + 14 - 50);  // opponents -3 each trait, partner +4
    EXPECT_LT(ExperienciaJugador(m.juego, 1), 84);
    o.NivelJuego = 3;
    o.JugadorGlobalQueJuega = {0, 1, 11, 12};
    EXPECT_EQ(DificultadPartida(m.juego), 200);  // 110 + 50 + 50 - 0, at most 200
    // A seat that does not exist counts as 0 and is reported under CEJ.
    EXPECT_EQ(ExperienciaJugador(m.juego, 5), 0);
    EXPECT_NE(m.Eventos().back().find("CEJ"), std::string::npos);
}

TEST(AsignaNombreNivel, TextosDelNivel)
{
    MesaJugadores m;
    // One asterisk more than the level number; the space at the end is part of the text.
    const char* const lineas[] = {
        "* Tu nivel de juego es Novato ", "** Tu nivel de juego es Principiante ",
        "*** Tu nivel de juego es Avanzado ", "**** Tu nivel de juego es Profesional "};
    const char* const nombres[] = {"Novato", "Principiante", "Avanzado", "Profesional"};
    for (int nivel = 0; nivel < 4; ++nivel) {
        m.juego.opciones.NivelJuego = static_cast<std::int16_t>(nivel);
        AsignaNombreNivel(m.juego);
        EXPECT_EQ(m.juego.jugadores.NombreNivel, nombres[nivel]);
        EXPECT_EQ(m.juego.jugadores.LineaNivel, lineas[nivel]);
    }
    // Above the last level the name stays at the highest one and an error is logged.
    m.juego.opciones.NivelJuego = 4;
    AsignaNombreNivel(m.juego);
    EXPECT_EQ(m.juego.jugadores.NombreNivel, "Profesional");
    ASSERT_FALSE(m.Eventos().empty());
    EXPECT_NE(m.Eventos().back().find("ANNJ"), std::string::npos);
}

TEST(CargaPersonajes, UnPersonajeFueraDeSuAsientoHaceSortearLosTres)
{
    MesaJugadores m;
    // Character 2 belongs to seat 2, so it does not fit seat 1.
    m.juego.opciones.JugadorGlobalQueJuega = {0, 2, 2, 3};
    // The character drawn is the seat plus three times the draw: 1 + 9 = 10, 2 + 0 = 2, 3 + 3 = 6,
    // so a draw can't put anyone in the wrong seat.
    m.Sorteos({3, 0, 1});  // seats 1, 2, 3 get 10, 2 and 6
    CargaPersonajes(m.juego);
    EXPECT_EQ(m.historial, std::vector<std::string>{"*** ERROR CRITICO ***   "
                                                    "AsignaPropiedadesJugadores() ha fallado con "
                                                    "jug 1"});
    EXPECT_EQ(m.juego.opciones.JugadorGlobalQueJuega, (std::array<std::int16_t, 4>{0, 10, 2, 6}));
    EXPECT_EQ(m.juego.asientos.nombre[1], "Leandro Gado");
    EXPECT_EQ(m.juego.asientos.nombre[3], "Filemón Aguillo");
    // All three draws are used, although seats 2 and 3 held characters that fitted.
    EXPECT_EQ(m.SorteosPendientes(), 0u);
}
