#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ComunPruebas.h"
#include "shell/VentanaCarga.h"
#include "storage/PartidaSalvada.h"
#include "storage/SalvarYCargar.h"

namespace fs = std::filesystem;

namespace {

// The match the golden file holds.
DatosPartida PartidaDePrueba()
{
    DatosPartida d;
    d.vacas = {1, 0};
    d.juegos = {2, 1};
    d.piedras = {17, 23};
    d.mano = 3;
    // The counters run from 5 to 16 without repeating, so two fields swapped by the writer or the
    // reader would show up.
    d.NumeroGrande = {5, 6};
    d.NumeroChica = {7, 8};
    d.NumeroMedias = {9, 10};
    d.NumeroDuples = {11, 12};
    d.Numero31 = {13, 14};
    d.NumeroJuego = {15, 16};
    OpcionesPartida& o = d.opciones;
    o.LugarDeLaPartida = 22;
    o.JugadorGlobalQueJuega = {0, 10, 5, 3};
    o.PiedrasPorJuego = 40;
    o.VacasPorPartida = 3;
    o.ReyesPitos4 = true;
    o.TreintaYUnaReal = false;
    o.NivelJuego = 3;
    o.VocesActivadas = false;
    o.MusicaActivada = true;
    o.LenguajeTaberna = true;
    o.VecesJugadoAlMus = 76543;
    o.NombreJugador = "Begoña";
    d.PunteroGraficaPiedras = 12;
    d.PunteroGraficaJuegos = 13;
    d.PunteroGraficaVacas = 14;
    d.PunteroGraficaPuntos = 255;
    for (int i = 0; i < kPuntosGuardados; ++i) {
        // The points go from -5000 at i = 0, through 0 at i = 5, to 250000 at i = 255, which
        // covers negative numbers and numbers too big for 16 bits. The tests below recompute
        // single points from this formula.
        d.grafica[i] = {static_cast<std::int16_t>(i % 31), static_cast<std::int16_t>(i * 7 % 41),
                        i * 1000 - 5000};
    }
    return d;
}

void ExpectIguales(const DatosPartida& a, const DatosPartida& b)
{
    EXPECT_EQ(a.vacas, b.vacas);
    EXPECT_EQ(a.juegos, b.juegos);
    EXPECT_EQ(a.piedras, b.piedras);
    EXPECT_EQ(a.mano, b.mano);
    EXPECT_EQ(a.NumeroGrande, b.NumeroGrande);
    EXPECT_EQ(a.NumeroChica, b.NumeroChica);
    EXPECT_EQ(a.NumeroMedias, b.NumeroMedias);
    EXPECT_EQ(a.NumeroDuples, b.NumeroDuples);
    EXPECT_EQ(a.Numero31, b.Numero31);
    EXPECT_EQ(a.NumeroJuego, b.NumeroJuego);
    // The options, through their own file's lines, compare field by field.
    EXPECT_EQ(BytesAnsi(LineasPartida(a, "", "")), BytesAnsi(LineasPartida(b, "", "")));
}

}  // namespace

TEST(PartidaSalvada, SeEscribeByteAByteYSeLeeIgual)
{
    const DatosPartida d = PartidaDePrueba();
    const std::string bytes = BytesAnsi(LineasPartida(d, "5-Ene-2025", "12:00:00"));
    EXPECT_EQ(bytes,
              LeeBytes(std::string(BORINDA_DATOS_PRUEBA) + "/partida_esperada.sav").value_or(""));

    DatosPartida leida;
    EXPECT_TRUE(LeePartidaDeBytes(bytes, leida).Entera());
    ExpectIguales(leida, d);
    EXPECT_EQ(leida.grafica[255].puntos, 250000);
}

TEST(PartidaSalvada, CasosDelLector)
{
    const std::string base = BytesAnsi(LineasPartida(PartidaDePrueba(), "5-Ene-2025", "12:00:00"));
    auto Lee = [](const std::string& bytes, DatosPartida& d) {
        return LeePartidaDeBytes(bytes, d);
    };

    DatosPartida d = PartidaDePrueba();
    // A name of 20 characters comes back as 16; three cows come back as two.
    // Without its graph, the last thing written, it is no whole saved match.
    EXPECT_EQ(Lee("NombreJugador=ABCDEFGHIJKLMNOPQRST\r\nVacasHumano= 3 \r\n", d).dano,
              "se acaba antes de sus gráficas");
    EXPECT_EQ(d.opciones.NombreJugador, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(d.vacas[0], 2);

    // Stones above the game's stones become one short of a game; negatives, 0.
    d = PartidaDePrueba();
    EXPECT_EQ(Lee("PiedrasPorJuego= 30 \r\nPiedrasHumano= 31 \r\nPiedrasMaquina=-3\r\n"
                  "JuegosMaquina= 7 \r\nMano= 9 \r\nPunteroGraficaPuntos= 300 \r\n",
                  d)
                  .dano,
              "se acaba antes de sus gráficas");
    EXPECT_EQ(d.piedras[0], 29);
    EXPECT_EQ(d.piedras[1], 0);
    EXPECT_EQ(d.juegos[1], 2);
    EXPECT_EQ(d.mano, 3);
    EXPECT_EQ(d.PunteroGraficaPuntos, 1);
    // The options are taken as they are: the match start validates them.
    EXPECT_EQ(Lee("VacasPorPartida= 9 \r\n", d).dano, "se acaba antes de sus gráficas");
    EXPECT_EQ(d.opciones.VacasPorPartida, 9);

    // A file cut inside the graph stops with a failure and keeps what it read.
    d = DatosPartida{};
    const std::string cortado = base.substr(0, base.size() - 300);
    const std::string dano = Lee(cortado, d).dano;
    EXPECT_TRUE(dano.starts_with("sus gráficas se acaban en el punto ")) << dano;
    EXPECT_EQ(d.piedras[0], 17);
    EXPECT_EQ(d.grafica[200].puntos, 195000);

    // A value that does not convert stops the reading there.
    d = DatosPartida{};
    EXPECT_EQ(Lee("VacasHumano= 1 \r\nMano= 99999 \r\nVacasMaquina= 1 \r\n", d).dano,
              "se detuvo en «Mano= 99999 », un número que no cabe");
    EXPECT_EQ(d.vacas, (std::array<std::int16_t, 2>{1, 0}));

    // The whole file but for its last line end: its last number may be cut.
    d = DatosPartida{};
    EXPECT_EQ(Lee(base.substr(0, base.size() - 2), d).dano, "se acaba a mitad de su última línea");
}

TEST(PartidaSalvada, NombresDelDiaYListaEnOrdenDeNombre)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    fs::create_directories(j.carpetas.partidas);
    // Asking for a name does not reserve it. The file has to be created for the next call to move
    // on to the following number.
    auto Guarda = [&] {
        const std::string nombre = NombreNuevaPartida(j);
        std::ofstream(j.carpetas.partidas + nombre) << "x";
        return nombre;
    };
    EXPECT_EQ(Guarda(), "Mus-2025-01-05_0.sav");
    EXPECT_EQ(Guarda(), "Mus-2025-01-05_1.sav");
    EXPECT_EQ(Guarda(), "Mus-2025-01-05_2.sav");
    for (int i = 3; i <= 10; ++i)
        Guarda();
    fs::remove(j.carpetas.partidas + "Mus-2025-01-05_1.sav");
    EXPECT_EQ(NombreNuevaPartida(j), "Mus-2025-01-05_1.sav");  // the smallest free number
    // One day in milliseconds. With the new date the numbering starts again at 0.
    mesa.plataforma.sistema.Duerme(24 * 3600 * 1000);
    EXPECT_EQ(Guarda(), "Mus-2025-01-06_0.sav");

    std::ofstream(j.carpetas.partidas + "MUS-antigua.SAV") << "x";
    std::ofstream(j.carpetas.partidas + "otra.sav") << "x";
    const auto lista = ListaPartidas(j);
    // Numbers 0 to 10 without the deleted 1 make 10 files, plus the next day's and
    // "MUS-antigua.SAV". The prefix and extension match in either letter case, and "otra.sav" is
    // left out for lacking the prefix.
    ASSERT_EQ(lista.size(), 12u);
    // Capital "U" sorts before small "u" in byte order, so this name comes first even though a
    // digit would precede its "a" if case were ignored.
    EXPECT_EQ(lista[0], "MUS-antigua.SAV");
    EXPECT_EQ(lista[1], "Mus-2025-01-05_0.sav");
    EXPECT_EQ(lista[2], "Mus-2025-01-05_10.sav");  // "_10" before "_2"
    EXPECT_EQ(lista[3], "Mus-2025-01-05_2.sav");
    EXPECT_EQ(lista.back(), "Mus-2025-01-06_0.sav");
}

TEST(PartidaSalvada, BorraLaCargadaUnaSolaVez)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    fs::create_directories(j.carpetas.partidas);
    EXPECT_FALSE(BorraPartidaCargada(j));
    EXPECT_EQ(mesa.Lineas(kFicheroHistorial).back(),
              "!!! AVISO !!! No hay partida cargada que borrar");

    std::ofstream(j.carpetas.partidas + "Mus-2025-01-05_0.sav") << "x";
    j.partidasSalvadas.PartidaCargada = "Mus-2025-01-05_0.sav";
    EXPECT_TRUE(BorraPartidaCargada(j));
    EXPECT_FALSE(fs::exists(j.carpetas.partidas + "Mus-2025-01-05_0.sav"));
    // A new save that reuses the name is not the loaded match's file.
    std::ofstream(j.carpetas.partidas + "Mus-2025-01-05_0.sav") << "x";
    // The first deletion also forgets which match was loaded. Otherwise this call would delete a
    // different match saved later under the same name.
    EXPECT_FALSE(BorraPartidaCargada(j));
    EXPECT_TRUE(fs::exists(j.carpetas.partidas + "Mus-2025-01-05_0.sav"));
}
