// The files as the game uses them: records scored from the match, saved
// matches read back into it and continued, startup and exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ComunPruebas.h"
#include "headless/AsientosDeCodigo.h"
#include "rules/Mus.h"
#include "rules/Partida.h"
#include "rules/Tanteo.h"
#include "shell/Arranque.h"
#include "shell/Salida.h"
#include "shell/VentanaCarga.h"
#include "storage/FicheroOpciones.h"
#include "storage/FicherosDelJugador.h"
#include "storage/PartidaSalvada.h"
#include "storage/Records.h"
#include "storage/SalvarYCargar.h"
#include "storage/TablaRecords.h"

namespace fs = std::filesystem;

namespace {

// Looks for the text inside each line, so a caller can leave out parts that vary, such as a time.
// An empty list gives false.
bool Contiene(const std::vector<std::string>& lineas, const std::string& texto)
{
    for (const auto& l : lineas)
        if (l.find(texto) != std::string::npos) return true;
    return false;
}

void Escribe(const std::string& ruta, const std::string& texto)
{
    std::ofstream(ruta, std::ios::binary) << texto;
}

}  // namespace

// The person at seat 1 scores what pair 1 made, and "Nosotros" is that pair.
TEST(RecordsEnElJuego, LosPuntosSonLosDeLaParejaDeLaPersona)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    // Seat 1 plays for pair 1, so index 1 of each score array is "Nosotros". This is the next
    // test's score with the pairs swapped, which is why both expect 41162 points.
    j.asientos.AsientoHumano = 1;
    j.tanteo.Vacas = {0, 1};
    j.tanteo.Juegos = {1, 1};
    j.tanteo.Piedras = {25, 12};
    j.opciones.NivelJuego = 3;
    EXPECT_EQ(CalculaPuntos(j), 41162);
    // With no file on disk this starts from the default table and enters the current result, which
    // lands in row 0.
    LeeRecords(j);
    EXPECT_EQ(j.records.TablaRecords[0].tanteoNosotros, "P=12  J=1  V=1");
    EXPECT_EQ(j.records.TablaRecords[0].tanteoEllos, "P=25  J=1  V=0");
}

TEST(RecordsEnElJuego, PuntosDelTanteoYResultadoQueEntraEnLaTabla)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    j.tanteo.Vacas = {1, 0};
    j.tanteo.Juegos = {1, 1};
    j.tanteo.Piedras = {12, 25};
    j.opciones.NombreJugador = "Iñaki";
    j.opciones.NivelJuego = 3;
    EXPECT_EQ(CalculaPuntos(j), 41162);
    // CalculaPuntos does more than return the number: it also writes it as the newest line of the
    // match history.
    EXPECT_EQ(mesa.Lineas(kFicheroHistorial).back(), "Puntuación del jugador humano = 41162");

    LeeRecords(j);  // no file: the default table, saved at once
    // One heading line and 15 rows of 8 lines, 121 in all. It is an assertion because the rest
    // makes no sense without the table.
    ASSERT_EQ(mesa.Lineas(kFicheroRecords).size(), 1 + 15 * 8u);
    EXPECT_EQ(j.records.FilaActual, 0);  // 41162 beats the whole default table
    EXPECT_EQ(j.records.TablaRecords[0].nombre, "Iñaki");
    EXPECT_EQ(j.records.TablaRecords[0].tanteoNosotros, "P=12  J=1  V=1");
    EXPECT_EQ(j.records.TablaRecords[0].tanteoEllos, "P=25  J=1  V=0");
    EXPECT_EQ(j.records.TablaRecords[0].nivel, "Profesional");
    EXPECT_EQ(j.records.TablaRecords[0].fecha, "5-Ene-2025");
    // The new result pushes each default row down by one place, so "Jugador 13" moves from row 13
    // to row 14 and the last one falls off.
    EXPECT_EQ(j.records.TablaRecords[14].nombre, "Jugador 13");  // "Jugador 14" dropped

    // Read back at the next match start, with the current result in row 14.
    j.records = Records{};
    j.tanteo = Tanteo{};
    LeeRecords(j);
    // Puts the match in progress in row 14 whatever its points, here 0, and points FilaActual at
    // it.
    PonFilaActual(j);
    EXPECT_EQ(j.records.TablaRecords[0].puntos, 41162);
    EXPECT_EQ(j.records.TablaRecords[14].puntos, 0);
    EXPECT_EQ(j.records.FilaActual, 14);
    // Against Maestro rivals the level carries the mark, and it fits the file's 16 characters.
    j.maestro.RivalesMaestros = true;
    for (const int nivel : {0, 1, 2, 3}) {
        j.opciones.NivelJuego = static_cast<std::int16_t>(nivel);
        PonFilaActual(j);
        EXPECT_TRUE(j.records.TablaRecords[14].nivel.ends_with(" (M)"));
        // The mark takes 4 characters, which leaves 12 for the level. "Principiante" has exactly
        // 12 and so fills all 16; a longer level name would no longer fit.
        EXPECT_LE(j.records.TablaRecords[14].nivel.size(), kTopeValorRecords);
    }
}

TEST(RecordsEnElJuego, UnFicheroDanadoDaUnaTablaNuevaConAviso)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    // A table that stops inside its first row, with a score far beyond what an integer holds.
    Escribe(j.carpetas.datos + kFicheroRecords, "[RECORDS]\r\nPosicion= 0 \r\nPuntos= 9e99 \r\n");
    LeeRecords(j);
    // The box is looked for after this call, which shows what the reading had to recover; startup,
    // which would otherwise take care of it, is not run here.
    MuestraRecuperaciones(j);
    ASSERT_FALSE(mesa.plataforma.Cajas().Avisos().empty());
    EXPECT_TRUE(mesa.plataforma.Cajas().Avisos().back().texto.starts_with(
        "Se ha creado una nueva tabla de récords"));
    EXPECT_TRUE(Contiene(mesa.Lineas(kFicheroEventos),
                         "*** ERROR ***  Se ha creado una nueva tabla de récords"));
    EXPECT_EQ(j.records.TablaRecords[0].nombre, "Jugador 0");
    TablaDeRecords guardada;
    // Read again from disk, not from memory, to show that the replacement table was saved whole
    // and with its default best score of 4500.
    EXPECT_TRUE(
        LeeRecordsDeBytes(*LeeBytes(j.carpetas.datos + kFicheroRecords), guardada).Entera());
    EXPECT_EQ(guardada[0].puntos, 4500);
}

TEST(OpcionesEnElJuego, LaValidacionTraeLaManoYElTanteoArrastradoAlRango)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    struct Caso {
        std::int16_t mano, vacas, juegos, piedras, piedrasPorJuego;
        std::int16_t manoEsperada, vacasEsperadas, juegosEsperados, piedrasEsperadas;
    };
    // The dealer is held to 0..3, cows to 3 and games to 2. Stones above a full game drop to one
    // less than it: 45 of 40 becomes 39 and 35 of 30 becomes 29, while 40 of 40 stays.
    const Caso casos[] = {
        {7, 5, 4, 45, 40, 3, 3, 2, 39},
        {-2, 3, 2, 40, 40, 0, 3, 2, 40},  // a full game is "not above"
        {2, 1, 1, 35, 30, 2, 1, 1, 29},
    };
    for (const auto& c : casos) {
        j.orden.Mano = c.mano;
        // Cows are set for one pair and games for the other, so between them the checks reach both
        // indexes. Stones are set for both pairs.
        j.tanteo.Vacas = {c.vacas, 0};
        j.tanteo.Juegos = {0, c.juegos};
        j.tanteo.Piedras = {c.piedras, c.piedras};
        j.opciones.PiedrasPorJuego = c.piedrasPorJuego;
        ValidaOpciones(j);
        EXPECT_EQ(j.orden.Mano, c.manoEsperada);
        EXPECT_EQ(j.tanteo.Vacas[0], c.vacasEsperadas);
        EXPECT_EQ(j.tanteo.Juegos[1], c.juegosEsperados);
        EXPECT_EQ(j.tanteo.Piedras,
                  (std::array<std::int16_t, 2>{c.piedrasEsperadas, c.piedrasEsperadas}));
    }
}

TEST(PartidaEnElJuego, SeSalvaYSeLeeConSuTanteoManoEstadisticasYGraficas)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    j.tanteo.Vacas = {0, 1};
    j.tanteo.Juegos = {2, 0};
    j.tanteo.Piedras = {14, 3};
    j.orden.Mano = 2;
    j.estadisticas.Numero31 = {4, 5};
    // The pointer and the values at point 9 go together, so the reading has to restore both the
    // position and what is stored there.
    j.graficas.PunteroGraficaPuntos = 9;
    j.graficas.GraficaPuntos[9] = 1234;
    j.graficas.GraficaPiedras[9] = {14, 3, 0};
    j.opciones.NombreJugador = "Jugadora de Getxo 20";
    GuardaPartida(j);
    const std::string nombre = "Mus-2025-01-05_0.sav";
    ASSERT_TRUE(fs::exists(j.carpetas.partidas + nombre));
    EXPECT_TRUE(Contiene(mesa.plataforma.Traza().LlamadasMesa(),
                         "Se ha salvado la partida como " + j.carpetas.partidas + nombre));

    // The score, the graphs and the options are wiped after saving, so each value checked below
    // has to come from the file and not from what was left in memory.
    ReiniciaPartida(j);
    j.graficas = GraficasPartida{};
    j.opciones = OpcionesPartida{};
    j.opciones.NombreJugador = "Ane";
    j.partidasSalvadas.PartidaCargada = nombre;
    // A good read returns true and leaves mus corrido off; the missing file further down turns it
    // on, and a new match starts instead.
    EXPECT_TRUE(LeePartida(j));
    EXPECT_FALSE(j.mus.MusCorrido);
    EXPECT_EQ(j.tanteo.Vacas, (std::array<std::int16_t, 2>{0, 1}));
    EXPECT_EQ(j.tanteo.Juegos, (std::array<std::int16_t, 2>{2, 0}));
    EXPECT_EQ(j.tanteo.Piedras, (std::array<std::int16_t, 2>{14, 3}));
    EXPECT_EQ(j.orden.Mano, 2);
    EXPECT_EQ(j.estadisticas.Numero31, (std::array<std::int16_t, 2>{4, 5}));
    EXPECT_EQ(j.graficas.PunteroGraficaPuntos, 9);
    EXPECT_EQ(j.graficas.GraficaPuntos[9], 1234);
    EXPECT_EQ(j.graficas.GraficaPiedras[9][0], 14);
    EXPECT_EQ(j.opciones.NombreJugador, "Ane");  // the player's, not the saved match's

    // A missing file: a notice, mus corrido on, nothing loaded.
    j.partidasSalvadas.PartidaCargada = "Mus-2025-01-04_0.sav";
    LeePartida(j);
    EXPECT_TRUE(j.mus.MusCorrido);
    EXPECT_TRUE(j.partidasSalvadas.PartidaCargada.empty());
    // The player gets a short text, while the history keeps the full path that could not be
    // opened.
    EXPECT_EQ(mesa.plataforma.Cajas().Avisos().back().texto,
              "No se ha podido cargar la partida, se inicia una nueva");
    EXPECT_EQ(mesa.Lineas(kFicheroHistorial).back(),
              "*** ERROR ***   No pudo abrir el fichero = " + j.carpetas.partidas +
                  "Mus-2025-01-04_0.sav");
}

TEST(PartidaEnElJuego, UnaPartidaCargadaSigueConSuTanteoYSuFicheroSeBorraAlAcabar)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    ConectaFicheros(j);
    AsientosAlAzar asientos(11);
    // The game keeps a pointer to this local object, so it must live until the match is over.
    j.decisiones = &asientos;
    fs::create_directories(j.carpetas.partidas);
    DatosPartida d;
    d.vacas = {0, 0};
    // Two games each and 20 stones against 21 leave the match one game from its end, so it
    // finishes quickly and with a known number of cows whichever pair wins.
    d.juegos = {2, 2};
    d.piedras = {20, 21};
    d.mano = 1;
    d.opciones.VecesJugadoAlMus = 41;
    d.opciones.JugadorGlobalQueJuega = {0, 1, 2, 3};
    // Builds the file from the program's own lines, in Windows-1252 and with "\r\n" endings, so
    // the loader meets what a real save would hold. Only the date and time are made up.
    Escribe(j.carpetas.partidas + "Mus-2025-01-01_0.sav", [&] {
        std::string b;
        for (const auto& l : LineasPartida(d, "1-Ene-2025", "10:00:00"))
            b += Utf8ACp1252(l) + "\r\n";
        return b;
    }());
    Tanteo alEmpezar;
    // CargaPartidaSeleccionada returns when the match has been played out, and by then the loaded
    // score is gone. This hook copies it while the table window is being prepared, before play
    // changes it.
    j.servicios.PreparaVentanaMesa = [&](Juego& juego) { alEmpezar = juego.tanteo; };
    CargaPartidaSeleccionada(j, "Mus-2025-01-01_0.sav");

    EXPECT_EQ(alEmpezar.Piedras, (std::array<std::int16_t, 2>{20, 21}));
    EXPECT_EQ(alEmpezar.Juegos, (std::array<std::int16_t, 2>{2, 2}));
    EXPECT_FALSE(j.partida.PartidaEnMarcha);
    // Two games each: the next game won gives a cow and ends this one-cow match.
    EXPECT_EQ(j.tanteo.Vacas[0] + j.tanteo.Vacas[1], 1);
    // The saved match was used up: once it has been played to its end, its file must not be
    // offered again.
    EXPECT_FALSE(fs::exists(j.carpetas.partidas + "Mus-2025-01-01_0.sav"));
    const auto historial = mesa.Lineas(kFicheroHistorial);
    EXPECT_TRUE(Contiene(historial, "--- Evento ---  Cargada partida = Mus-2025-01-01_0.sav"));
    // A continued match must not go through mus corrido, which belongs to a new start.
    EXPECT_FALSE(Contiene(mesa.plataforma.Traza().LlamadasMesa(), "Estado Mus corrido"));
    // The match start wrote the options with one more match played.
    OpcionesPartida escritas;
    // Read into a fresh structure, so the count comes from disk: 41 in the saved match, plus the
    // one just played.
    LeeOpciones(*LeeBytes(j.carpetas.datos + kFicheroOpciones), escritas);
    EXPECT_EQ(escritas.VecesJugadoAlMus, 42);
}

TEST(PartidaEnElJuego, BorrarTodasPideConfirmacion)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    fs::create_directories(j.carpetas.partidas);
    Escribe(j.carpetas.partidas + "Mus-2025-01-01_0.sav", "x");
    Escribe(j.carpetas.partidas + "MUS-2025-01-02_0.SAV", "x");  // copied from another system
    Escribe(j.carpetas.partidas + "notas.txt", "x");

    // Queues a single "no". The second call finds no answer waiting and goes ahead, so the test
    // platform's own answer is yes.
    mesa.plataforma.Cajas().RespondePreguntas({false});
    BorraTodasLasPartidas(j);
    // Two, so the refusal kept both files and the upper-case extension counts as a saved match as
    // well. The text file is not listed, and it outlives the deletion below.
    EXPECT_EQ(ListaPartidas(j).size(), 2u);
    EXPECT_TRUE(Contiene(mesa.plataforma.Traza().LlamadasMesa(),
                         "Operación cancelada, se conservan las partidas salvadas."));

    BorraTodasLasPartidas(j);
    EXPECT_TRUE(ListaPartidas(j).empty());
    EXPECT_TRUE(fs::exists(j.carpetas.partidas + "notas.txt"));
    EXPECT_TRUE(j.partidasSalvadas.CierraVentanaCarga);
    EXPECT_TRUE(Contiene(
        mesa.Lineas(kFicheroEventos),
        "--- Evento ---  Borrados todos los ficheros de " + j.carpetas.partidas + "*.sav"));
    // With nothing left to delete, the player gets an information notice in place of the result of
    // a deletion.
    BorraTodasLasPartidas(j);
    EXPECT_TRUE(Contiene(mesa.plataforma.Traza().LlamadasMesa(),
                         "Informacion No hay partidas que eliminar."));
}

TEST(ArranqueYSalida, LeeLosFicherosDelUsuarioYAlSalirGuardaLasOpciones)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    // Only the backup is written, so reading "Ane" proves the fallback. The level 1 given here is
    // the "Principiante" expected in the table.
    Escribe(j.carpetas.datos + kFicheroOpcionesCopia, "NombreJugador=Ane\r\nNivelJuego= 1 \r\n");
    IniciaEstado(j);
    CargaDatosDeArranque(j);
    EXPECT_EQ(j.opciones.NombreJugador, "Ane");  // from the backup: no main file
    // The row for the match in progress takes its name and level from the options, so startup has
    // to read these before it fills the table.
    EXPECT_EQ(j.records.TablaRecords[14].nombre, "Ane");
    EXPECT_EQ(j.records.TablaRecords[14].nivel, "Principiante");
    EXPECT_TRUE(fs::exists(j.carpetas.datos + kFicheroRecords));
    EXPECT_TRUE(Contiene(mesa.Lineas(kFicheroHistorial), "Datos del sistema:"));
    EXPECT_TRUE(Contiene(mesa.Lineas(kFicheroEventos), "Datos del sistema:"));

    // A leftover temporary picture, which the exit must delete along with saving the options.
    Escribe(j.carpetas.datos + "Escenario_temp.bmp", "BM");
    // In the tests, leaving the program is an exception, so the checks can go on after it.
    EXPECT_THROW(SalirPrograma(j), ProgramaTerminado);
    EXPECT_TRUE(fs::exists(j.carpetas.datos + kFicheroOpciones));
    EXPECT_FALSE(fs::exists(j.carpetas.datos + "Escenario_temp.bmp"));
    const auto historial = mesa.Lineas(kFicheroHistorial);
    EXPECT_EQ(historial.back(), std::string(55, '='));
    // The fixed text is 40 characters long; the time that follows it is cut off because it is not
    // compared.
    EXPECT_EQ(historial[historial.size() - 2].substr(0, 40),
              "--- Evento ---  Finaliza Programa a las ");
    EXPECT_NO_THROW(SalirPrograma(j));  // only the first call acts
}

TEST(PartidaEnElJuego, PedirDosVecesSalvarAlTerminarSoloPreguntaUnaVez)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    // One "no" is queued for the first question; the second gets the platform's own yes, which
    // sets both flags.
    mesa.plataforma.Cajas().RespondePreguntas({false});
    PideSalvarAlTerminar(j);
    EXPECT_FALSE(j.partida.SalvarAlTerminar);
    PideSalvarAlTerminar(j);
    EXPECT_TRUE(j.partida.SalvarAlTerminar);
    EXPECT_TRUE(j.partida.PartidaTerminada);
    // Already agreed, so this call must not ask. The count below stays at 2 for three calls.
    PideSalvarAlTerminar(j);
    int preguntas = 0;
    for (const auto& l : mesa.plataforma.Traza().LlamadasMesa())
        preguntas += l.starts_with("Pregunta ");
    EXPECT_EQ(preguntas, 2);
}
