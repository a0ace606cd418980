/*
 * Checks how the game's options are saved and read back: the exact bytes written, the backup copy,
 * and the reader's handling of odd, repeated or out-of-range values. A fixture fills a Juego with
 * fixed values; tests save them with GuardaOpciones or write a file by hand, change the options in
 * memory, load again and compare. LeeOpciones works on bytes already in memory, while
 * CargaOpciones finds the file itself, falls back to the copy and logs what is missing. Because
 * loading works over the options already present, what they hold beforehand is part of every
 * expectation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ComunPruebas.h"
#include "presentation/Pantalla.h"
#include "storage/FicheroOpciones.h"
#include "storage/InfoSistema.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const std::string& ruta)
{
    // A missing file becomes a marker text, so a comparison with real contents fails with a
    // readable message instead of dereferencing an empty optional.
    return LeeBytes(ruta).value_or("<no existe>");
}

// A game whose machine, folders and options are fixed, as the golden file expects.
struct Opciones : ::testing::Test {
    Opciones()
    {
        Juego& j = mesa.juego;
        CalculaPantalla(j);
        j.carpetas.aplicacion = "/home/ana/.local/share/Borinda_v2025/";
        j.carpetas.instalacion = "./";
        j.carpetas.trabajo = j.carpetas.aplicacion;
        InfoSistema& s = j.sistema;
        s.nombreSistema = "mesa-pruebas";
        s.tipoSistema = "Linux 6.1.0 x86_64";
        s.fabricantePC = "Fábrica Ñandú";
        s.modeloPC = "Modelo X";
        s.descripcionProcesador = "CPU de prueba @ 2.40GHz";
        s.fabricanteProcesador = "GenuineIntel";
        s.velocidadProcesadorMHz = 2400;
        s.tamanoDiscoMB = 500107;
        s.espacioLibreMB = 123456;
        OpcionesPartida& o = j.opciones;
        o.LugarDeLaPartida = 7;
        o.PiedrasPorJuego = 40;
        o.VacasPorPartida = 3;
        o.ReyesPitos4 = true;
        o.TreintaYUnaReal = false;
        o.NivelJuego = 1;
        o.VocesActivadas = false;
        o.MusicaActivada = true;
        o.LenguajeTaberna = false;
        o.VecesJugadoAlMus = 1234;
        o.NombreJugador = "Iñaki";
        // Seat k needs a value with the same remainder by 3 as k: 4 % 3 = 1, 8 % 3 = 2, 12 % 3 =
        // 0. Loading would otherwise replace it and the round trip would not compare equal.
        o.JugadorGlobalQueJuega = {0, 4, 8, 12};
    }
    // The name is appended directly, so carpetas.datos must end in a separator.
    std::string Ruta(const char* nombre) const { return mesa.juego.carpetas.datos + nombre; }
    void Escribe(const char* nombre, const std::string& texto) const
    {
        // Binary mode keeps the \r\n of the cases untouched, and the temporary stream closes at
        // the end of the statement, so the text is on file before a load opens it.
        std::ofstream(Ruta(nombre), std::ios::binary) << texto;
    }

    // Built anew for each TEST_F, so options changed by one test do not reach the next.
    MesaDePrueba mesa;
};

// Compares field by field; a field added to OpcionesPartida must be added here too, or the
// round-trip tests will not notice its loss.
bool operator==(const OpcionesPartida& a, const OpcionesPartida& b)
{
    return a.LugarDeLaPartida == b.LugarDeLaPartida && a.PiedrasPorJuego == b.PiedrasPorJuego &&
           a.VacasPorPartida == b.VacasPorPartida && a.ReyesPitos4 == b.ReyesPitos4 &&
           a.TreintaYUnaReal == b.TreintaYUnaReal && a.NivelJuego == b.NivelJuego &&
           a.VocesActivadas == b.VocesActivadas && a.MusicaActivada == b.MusicaActivada &&
           a.LenguajeTaberna == b.LenguajeTaberna && a.VecesJugadoAlMus == b.VecesJugadoAlMus &&
           a.NombreJugador == b.NombreJugador && a.JugadorGlobalQueJuega == b.JugadorGlobalQueJuega;
}

}  // namespace

TEST_F(Opciones, GuardaLasCuarentaYCuatroLineasByteAByteYLaCopia)
{
    GuardaOpciones(mesa.juego);
    const std::string esperado =
        Bytes(std::string(BORINDA_DATOS_PRUEBA) + "/opciones_esperado.ini");
    EXPECT_EQ(Bytes(Ruta(kFicheroOpciones)), esperado);
    EXPECT_EQ(Bytes(Ruta(kFicheroOpcionesCopia)), esperado);
    EXPECT_EQ(mesa.plataforma.Reloj().Puntero(), PunteroFlecha);
    // Nothing temporary is left beside them.
    for (const auto& e : fs::directory_iterator(mesa.juego.carpetas.datos))
        EXPECT_NE(e.path().extension(), ".tmp");
}

TEST_F(Opciones, LoQueSeGuardaSeLeeIgual)
{
    GuardaOpciones(mesa.juego);
    const OpcionesPartida guardadas = mesa.juego.opciones;
    // Reset first, so that values still in memory cannot pass for values read from the file.
    mesa.juego.opciones = OpcionesPartida{};
    EXPECT_TRUE(LeeOpciones(*LeeBytes(Ruta(kFicheroOpciones)), mesa.juego.opciones).Entera());
    EXPECT_TRUE(mesa.juego.opciones == guardadas);
}

TEST_F(Opciones, SinFicheroPrincipalSeLeeLaCopiaYSinNingunoQuedanLosValores)
{
    GuardaOpciones(mesa.juego);
    const OpcionesPartida guardadas = mesa.juego.opciones;
    // With only the copy left, equality below proves that the values came from it.
    fs::remove(Ruta(kFicheroOpciones));
    mesa.juego.opciones = OpcionesPartida{};
    CargaOpciones(mesa.juego);
    EXPECT_TRUE(mesa.juego.opciones == guardadas);

    fs::remove(Ruta(kFicheroOpcionesCopia));
    // The load above may have logged too; starting from an empty log makes the count of two below
    // belong to the next load alone.
    fs::remove(Ruta(kFicheroEventos));
    mesa.juego.opciones = OpcionesPartida{};
    // These seats already have the right remainders (10 % 3 = 1, 5 % 3 = 2, 3 % 3 = 0), so
    // validation leaves them and the options must come out unchanged.
    mesa.juego.opciones.JugadorGlobalQueJuega = {0, 10, 5, 3};
    const OpcionesPartida porDefecto = mesa.juego.opciones;
    CargaOpciones(mesa.juego);
    EXPECT_TRUE(mesa.juego.opciones == porDefecto);
    const auto eventos = mesa.Lineas(kFicheroEventos);
    ASSERT_EQ(eventos.size(), 2u);
    EXPECT_NE(
        eventos[0].find("!!! AVISO !!! " + Ruta(kFicheroOpciones) + " fichero NO encontrado."),
        std::string::npos);
    EXPECT_NE(eventos[1].find(Ruta(kFicheroOpcionesCopia) + " fichero NO encontrado."),
              std::string::npos);

    GuardaOpciones(mesa.juego);
    EXPECT_TRUE(fs::exists(Ruta(kFicheroOpciones)));
    EXPECT_TRUE(fs::exists(Ruta(kFicheroOpcionesCopia)));
}

// Each case: the lines after the header, and what the options must hold after
// reading them over the fixture's options and validating.
struct CasoLectura {
    const char* nombre;
    std::string contenido;
    std::function<void(const OpcionesPartida&)> comprueba;
};

TEST_F(Opciones, CasosDelLector)
{
    // The reader keeps 100 characters of a value: the case adds a "y" as the 101st and expects it
    // gone. The lambda captures this string by reference, so it must outlive the calls.
    const std::string cien(100, 'x');
    const std::vector<CasoLectura> casos = {
        {"nombre con coma", "NombreJugador=Juan, el de Bilbao\r\n",
         [](const OpcionesPartida& o) { EXPECT_EQ(o.NombreJugador, "Juan"); }},
        {"valor de 101 caracteres", "NombreJugador=" + cien + "y\r\n",
         [&](const OpcionesPartida& o) { EXPECT_EQ(o.NombreJugador, cien); }},
        {"nombre vacío", "NombreJugador=\r\n",
         [](const OpcionesPartida& o) { EXPECT_EQ(o.NombreJugador, "Jugador de mus"); }},
        {"nombre entre comillas tras la clave", "NombreJugador=\"Ana\"\r\n",
         [](const OpcionesPartida& o) { EXPECT_EQ(o.NombreJugador, "\"Ana\""); }},
        {"35 piedras", "PiedrasPorJuego= 35 \r\n",
         [](const OpcionesPartida& o) { EXPECT_EQ(o.PiedrasPorJuego, 30); }},
        {"50 piedras", "PiedrasPorJuego= 50 \r\n",
         [](const OpcionesPartida& o) { EXPECT_EQ(o.PiedrasPorJuego, 40); }},
        {"2 vacas se conservan", "VacasPorPartida=  2 \r\n",
         [](const OpcionesPartida& o) { EXPECT_EQ(o.VacasPorPartida, 2); }},
        {"booleano 5 y letras", "ReyesPitos4= 5 \r\nMusicaActivada=si\r\n",
         [](const OpcionesPartida& o) {
             // A nonzero number reads as true; letters read as false, replacing the fixture's
             // true.
             EXPECT_TRUE(o.ReyesPitos4);
             EXPECT_FALSE(o.MusicaActivada);
         }},
        {"asiento con resto equivocado", "JugadorGlobalQueJuega(2)= 4 \r\n",
         [](const OpcionesPartida& o) {
             const auto& j = o.JugadorGlobalQueJuega;
             EXPECT_EQ(j[0], 0);
             // Seat 2 was given 4, whose remainder is 1 instead of 2. The replacement is not
             // fixed, so only the remainders are checked.
             for (int k = 1; k <= 3; ++k)
                 EXPECT_EQ(j[k] % 3, k % 3) << k;
             EXPECT_NE(j, (std::array<std::int16_t, 4>{0, 4, 4, 12}));
         }},
        {"clave en minúsculas y Fecha", "piedrasporjuego= 30 \r\nFECHA= 30 \r\n",
         [](const OpcionesPartida& o) { EXPECT_EQ(o.PiedrasPorJuego, 40); }},
        {"clave repetida toma el último valor", "NivelJuego= 0 \r\nNivelJuego= 3 \r\n",
         [](const OpcionesPartida& o) { EXPECT_EQ(o.NivelJuego, 3); }},
        {"mitades al par", "LugarDeLaPartida= 2.5 \r\nNivelJuego=1.5\r\n",
         [](const OpcionesPartida& o) {
             // Halves round to the even neighbour: 2.5 gives 2 and 1.5 gives 2, where rounding
             // halves up would give 3 and 2.
             EXPECT_EQ(o.LugarDeLaPartida, 2);
             EXPECT_EQ(o.NivelJuego, 2);
         }},
        {"blancos dentro del número", "VecesJugadoAlMus= 1 2 3 \r\n",
         [](const OpcionesPartida& o) { EXPECT_EQ(o.VecesJugadoAlMus, 123); }},
        {"número demasiado grande detiene la lectura",
         "NivelJuego= 0 \r\nLugarDeLaPartida= 40000 \r\nNivelJuego= 3 \r\n",
         [](const OpcionesPartida& o) {
             // The 0 read before the oversized 40000 stays, the later 3 is never reached, and the
             // scene keeps the fixture's 7.
             EXPECT_EQ(o.NivelJuego, 0);
             EXPECT_EQ(o.LugarDeLaPartida, 7);
         }},
        {"rangos", "VacasPorPartida= 9 \r\nNivelJuego=-4\r\nVecesJugadoAlMus= 200000 \r\n",
         [](const OpcionesPartida& o) {
             EXPECT_EQ(o.VacasPorPartida, 3);
             EXPECT_EQ(o.NivelJuego, 0);
             EXPECT_EQ(o.VecesJugadoAlMus, 100000);
         }},
        {"escenario fuera de rango y asiento 0",
         "LugarDeLaPartida= 23 \r\nJugadorGlobalQueJuega(3)= 0 \r\n",
         [](const OpcionesPartida& o) {
             // A scene out of range falls back to 0, neither clamped to an upper limit nor left at
             // the fixture's 7.
             EXPECT_EQ(o.LugarDeLaPartida, 0);
             // The remainder of 0 suits seat 3, yet 0 is still refused there.
             EXPECT_GE(o.JugadorGlobalQueJuega[3], 3);
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Juego& j = mesa.juego;
        const OpcionesPartida antes = j.opciones;
        Escribe(kFicheroOpciones, "Fecha=5-Ene-2025\r\n" + caso.contenido);
        CargaOpciones(j);
        caso.comprueba(j.opciones);
        // Puts the fixture's options back, since each case names only some keys and expects the
        // others to start from the same values.
        j.opciones = antes;
    }
}
