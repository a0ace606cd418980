// The option routines as the options screen, the main menu and the table show
// them, through recording views.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "VistasGrabadas.h"
#include "players/Personajes.h"
#include "presentation/NombresImagenes.h"
#include "shell/CajaNombre.h"
#include "shell/DescripcionEscenario.h"
#include "shell/MenuPrincipal.h"
#include "shell/OpcionJugador.h"
#include "shell/PantallaOpciones.h"
#include "shell/RutinasOpciones.h"
#include "storage/AjustesMaestro.h"
#include "storage/FicheroAnsi.h"
#include "storage/FicheroOpciones.h"

namespace {

// Each click of a quick icon moves its option one step and the icon shows
// the new value at once.
TEST(RutinasOpciones, CiclosDeLosIconosRapidos)
{
    // Each row sets its own starting value, clicks once per expected tip and ends with the history
    // line of the last value. The duration goes 0, 1, 3 and back to 0; the level goes 0 to 3 and
    // back to 0, showing one star more than its number.
    const struct {
        int icono;
        std::function<void(OpcionesPartida&)> antes;
        std::vector<std::string> consejos;
        std::string ultimaLinea;
    } casos[] = {
        {0,
         [](OpcionesPartida& o) { o.PiedrasPorJuego = 30; },
         {" 40 piedras por juego ", " 30 piedras por juego ", " 40 piedras por juego "},
         "--- Evento ---  Piedras por juego = 40"},
        {1,
         [](OpcionesPartida& o) { o.VacasPorPartida = 0; },
         {" La partida dura 1 Vaca", " La partida dura 3 Vacas", " La partida dura 1 Juego",
          " La partida dura 1 Vaca"},
         "--- Evento ---  Vacas por partida = 1"},
        {1,  // a 2 from the file goes on as three cows
         [](OpcionesPartida& o) { o.VacasPorPartida = 2; },
         {" La partida dura 1 Juego"},
         "--- Evento ---  Vacas por partida = 0"},
        {3,
         [](OpcionesPartida& o) { o.NivelJuego = 3; },
         {"* Tu nivel de juego es Novato ", "** Tu nivel de juego es Principiante ",
          "*** Tu nivel de juego es Avanzado ", "**** Tu nivel de juego es Profesional "},
         "--- Evento ---  Nivel de juego = 3"},
        {6,
         [](OpcionesPartida& o) { o.LenguajeTaberna = true; },
         {" Lenguaje para niños ", " Lenguaje de Taberna "},
         "--- Evento ---  Lenguaje taberna = Verdadero"},
    };
    for (const auto& c : casos) {
        // A fresh program for each row, so that neither the icons nor the history carry over from
        // the row before.
        ProgramaDePrueba p;
        c.antes(p.juego.opciones);
        for (std::size_t i = 0; i < c.consejos.size(); ++i) {
            ClicIconoRapido(p.juego, c.icono);
            EXPECT_EQ(p.menu.iconos[c.icono].consejo, c.consejos[i]) << c.icono << " clic " << i;
        }
        // The history holds the raw value, not the text of the icon: a duration of one game is
        // written as 0, and a flag as Verdadero or Falso.
        EXPECT_EQ(p.historial.back(), c.ultimaLinea);
        EXPECT_TRUE(p.opciones.opciones.empty()) << "the options screen is not shown from the menu";
    }
}

TEST(RutinasOpciones, DosVacasLeidasDelFicheroNoCambianElRotuloDeLaPantalla)
{
    ProgramaDePrueba p;
    p.juego.opciones.VacasPorPartida = 1;
    // Puts a known label on the options screen first, so that the later call with 2 has something
    // to leave untouched.
    OpcionVacasPorPartida(p.juego, MostrarEnOpciones);
    p.juego.opciones.VacasPorPartida = 2;
    OpcionVacasPorPartida(p.juego, MostrarEnOpciones);
    OpcionVacasPorPartida(p.juego, MostrarEnMenu);
    EXPECT_EQ(p.opciones.opciones[OpcionPantalla::Duracion].texto, " La partida dura 1 Vaca");
    // The menu icon, unlike the screen's label, treats the 2 as three cows in both image and tip.
    // Showing does not correct the option, and the history still says 2.
    EXPECT_EQ(p.menu.iconos[1],
              (Mostrado{"", ImagenOpcionDuracion(3), " La partida dura 3 Vacas"}));
    EXPECT_EQ(p.historial.back(), "--- Evento ---  Vacas por partida = 2");
}

// Seat 1 goes from the last of its group back to the first, and the scene
// from the last back to the first; both screens show the new character.
TEST(RutinasOpciones, ElJugadorDelAsientoUnoVuelveAlPrimeroConLaEscena)
{
    ProgramaDePrueba p;
    // Seat 1 draws from 1, 4, 7 and 10, in steps of three, so 10 is its last. Scenes run from 0 to
    // 22, so one click wraps both at once.
    p.juego.opciones.JugadorGlobalQueJuega = {0, 10, 2, 3};
    p.juego.opciones.LugarDeLaPartida = 22;
    p.juego.opciones.NombreJugador = "Ana María";
    ClicJugadorOpciones(p.juego, 1);
    EXPECT_EQ(p.juego.opciones.JugadorGlobalQueJuega[1], 1);
    EXPECT_EQ(p.juego.opciones.LugarDeLaPartida, 0);
    const Jugador& j = p.opciones.jugadores[1];
    EXPECT_EQ(j.nombre, "Aitor Tazo");
    EXPECT_EQ(j.consejo, "Aitor Tazo. Click para cambiar");
    EXPECT_EQ(j.imagen, ImagenRetrato(1));
    EXPECT_EQ(j.experiencia, 84);
    EXPECT_EQ(p.opciones.escenario.texto, DescripcionEscenario(0, ""));
    // The click came from the options screen, yet the menu's portrait, difficulty and name must
    // follow it too.
    EXPECT_EQ(p.menu.retratos[1].consejo, "Aitor Tazo. Click para cambiar");
    EXPECT_EQ(p.menu.dificultad, DificultadPartida(p.juego));
    // The label under the portrait takes the name up to its first blank, so "Ana María" becomes
    // "Ana".
    EXPECT_EQ(p.menu.nombreJugador, "Ana");
    EXPECT_EQ(p.historial.back(), "--- Evento ---  Lugar de la partida = 0");
}

TEST(RutinasOpciones, CuatroClicsEnElCompaneroLoDevuelvenConLaEscenaCuatroMasAlla)
{
    ProgramaDePrueba p;
    // The partner starts in the middle of its group, 2, 5, 8 and 11, so the four clicks cross the
    // wrap from 11 to 2 before coming back to 5.
    p.juego.opciones.JugadorGlobalQueJuega = {0, 1, 5, 3};
    p.juego.opciones.LugarDeLaPartida = 20;
    std::vector<int> vistos;
    for (int i = 0; i < 4; ++i) {
        ClicRetratoMenu(p.juego, 2);
        vistos.push_back(p.juego.opciones.JugadorGlobalQueJuega[2]);
    }
    EXPECT_EQ(vistos, (std::vector<int>{8, 11, 2, 5}));
    // Each click also moves the scene by one: from 20 to 21, 22, 0 and 1.
    EXPECT_EQ(p.juego.opciones.LugarDeLaPartida, 1);
    EXPECT_EQ(p.menu.retratos[2].consejo, "Hector Tícolis. Click para cambiar");
    // A click on the menu refreshes the menu alone and sends no characters to the options screen.
    EXPECT_TRUE(p.opciones.jugadores.empty());
}

// A character out of its seat's group lands in another seat: the history says
// so and the routine goes on.
TEST(RutinasOpciones, UnPersonajeFueraDeSuAsientoDejaSuLineaDeError)
{
    ProgramaDePrueba p;
    // Character 4 belongs to seat 1's group. Three more gives 7, which is still in that group, so
    // the step cannot bring seat 2 back to a character of its own.
    p.juego.opciones.JugadorGlobalQueJuega = {0, 1, 4, 3};
    OpcionJugador(p.juego, 2, CambiarEnMenu);
    EXPECT_NE(std::find(p.historial.begin(), p.historial.end(),
                        "*** ERROR CRITICO ***  AsignaPropiedadesJugadores() ha fallado con jug:2"),
              p.historial.end());
    // The error is noted but not corrected: the option keeps the 7 it advanced to.
    EXPECT_EQ(p.juego.opciones.JugadorGlobalQueJuega[2], 7);
}

TEST(RutinasOpciones, ElNivelDeTresACeroBajaLaDificultadYLosContrarios)
{
    ProgramaDePrueba p;
    p.juego.opciones.NivelJuego = 3;
    p.juego.opciones.JugadorGlobalQueJuega = {0, 1, 2, 3};
    // Opening the screen fills in the figures that the next lines take as their starting point.
    AbrePantallaOpciones(p.juego);
    // These are copies on purpose, because the click overwrites the view's values with the new
    // ones.
    const int antes = p.opciones.dificultad;
    const int contrarioAntes = p.opciones.jugadores[1].experiencia;
    const int companeroAntes = p.opciones.jugadores[2].experiencia;
    ClicOpcion(p.juego, OpcionPantalla::Nivel);
    EXPECT_EQ(p.juego.opciones.NivelJuego, 0);
    EXPECT_EQ(p.opciones.opciones[OpcionPantalla::Nivel].texto, "* Tu nivel de juego es Novato ");
    // Dropping the level from 3 to 0 does not weaken everybody: the rival loses experience while
    // the partner gains it, and the difficulty of the match as a whole goes down.
    EXPECT_LT(p.opciones.dificultad, antes);
    EXPECT_LT(p.opciones.jugadores[1].experiencia, contrarioAntes);
    EXPECT_GT(p.opciones.jugadores[2].experiencia, companeroAntes);
    // The sound comes last, once the new values have been shown.
    EXPECT_EQ(p.plataforma.Traza().LlamadasMesa().back(), "Efecto 10");
}

// On a screen the voices start and stop the introduction music; on the table
// they are the table's speaker and leave the music alone.
TEST(RutinasOpciones, LasVocesMandanEnLaMusicaDeEntradaFueraDeLaMesa)
{
    // The Cambiar modes flip the value and the Mostrar modes leave it. Off the table, the
    // resulting value decides: on plays the music once, off stops it once. MostrarEnMenu with the
    // voices already on therefore still starts it.
    const struct {
        ModoOpcion modo;
        bool antes;
        bool despues;
        int toca;
        int para;
    } casos[] = {
        {CambiarEnOpciones, true, false, 0, 1}, {CambiarEnOpciones, false, true, 1, 0},
        {MostrarEnMenu, true, true, 1, 0},      {CambiarEnMenu, true, false, 0, 1},
        {CambiarEnMesa, true, false, 0, 0},     {MostrarEnMesa, false, false, 0, 0},
    };
    for (const auto& c : casos) {
        ProgramaDePrueba p;
        p.juego.opciones.VocesActivadas = c.antes;
        OpcionVocesActivadas(p.juego, c.modo);
        EXPECT_EQ(p.juego.opciones.VocesActivadas, c.despues) << c.modo;
        EXPECT_EQ(p.tocaIntro, c.toca) << c.modo;
        EXPECT_EQ(p.paraIntro, c.para) << c.modo;
        // The line in the history is written in all these modes, on the table as well.
        EXPECT_EQ(p.historial.back(),
                  std::string("--- Evento ---  Sonido = ") + (c.despues ? "Verdadero" : "Falso"));
    }
}

TEST(RutinasOpciones, LosCuatroReyesAvisanSoloAlCambiarEnLaPantalla)
{
    ProgramaDePrueba p;
    ClicOpcion(p.juego, OpcionPantalla::Reyes);
    ClicOpcion(p.juego, OpcionPantalla::Reyes);
    // The third change has no notice, because it is made in the menu's mode. The option goes on,
    // off and on again, so two notices are expected and the final value is true.
    OpcionReyesPitos4(p.juego, CambiarEnMenu);
    const auto& avisos = p.plataforma.Cajas().Avisos();
    // Stops the test before the two notices are read by index.
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0].texto,
              "Aviso:  Partida de 4 Reyes y 4 Pitos . Ha elegido jugar con 4 reyes y 4 pitos, es "
              "decir el 3 NO es un Rey y el 2 NO es un pito");
    EXPECT_EQ(avisos[1].texto, " Partida de 8 Reyes y 8 Pitos normal");
    EXPECT_TRUE(p.juego.opciones.ReyesPitos4);
    EXPECT_EQ(p.historial.back(), "--- Evento ---  Reyes-pitos = Verdadero");
}

TEST(RutinasOpciones, AplicaOpcionesMuestraSieteOpcionesEnElMenuEnSuOrden)
{
    ProgramaDePrueba p;
    AplicaOpciones(p.juego);
    // The exact list also shows that applying the options writes nothing about the Maestro
    // settings.
    EXPECT_EQ(p.historial, (std::vector<std::string>{
                               "--- Evento ---  Piedras por juego = 30",
                               "--- Evento ---  Vacas por partida = 1",
                               "--- Evento ---  Reyes-pitos = Falso",
                               "--- Evento ---  Nivel de juego = 2",
                               "--- Evento ---  Lenguaje taberna = Verdadero",
                               "--- Evento ---  31 Real = Verdadero",
                               "--- Evento ---  Sonido = Verdadero",
                           }));
    // Five of the seven options have their icon checked here; the kings and the 31 are followed
    // through the history alone.
    for (int icono : {0, 1, 3, 4, 6})
        EXPECT_FALSE(p.menu.iconos[icono].imagen.empty()) << icono;
    EXPECT_EQ(p.menu.iconos[4].consejo, "Estado de los sonidos del Borinda");
    // Showing the voices in the menu's mode starts the music when they are on, so applying the
    // options is also what makes it sound.
    EXPECT_EQ(p.tocaIntro, 1);
}

TEST(PantallaOpciones, AbreEnSuOrdenYQuitaElArranque)
{
    ProgramaDePrueba p;
    // Set by hand so that the test can see the opening itself clear it.
    p.juego.programa.arrancando = true;
    AbrePantallaOpciones(p.juego);
    // The order is the screen's own and differs from the one AplicaOpciones follows on the menu,
    // which begins with the stones.
    EXPECT_EQ(p.opciones.orden,
              (std::vector<OpcionPantalla>{
                  OpcionPantalla::Duracion, OpcionPantalla::Taberna, OpcionPantalla::Nivel,
                  OpcionPantalla::Piedras, OpcionPantalla::Reyes, OpcionPantalla::Voces,
                  OpcionPantalla::TreintaYUna, OpcionPantalla::CompaneroMaestro,
                  OpcionPantalla::RivalesMaestros, OpcionPantalla::ConsejoMaestro}));
    // The level shows the characters once, then the screen shows them again.
    EXPECT_EQ(p.opciones.llamadas,
              (std::vector<std::string>{"Jugador1", "Jugador2", "Jugador3", "Jugador1", "Jugador2",
                                        "Jugador3", "Muestra", "Escenario"}));
    EXPECT_EQ(p.opciones.version, "Versión 2025-01. Enero 2025");
    EXPECT_EQ(p.opciones.cajaNombre, "Tu nombre");
    EXPECT_FALSE(p.juego.programa.arrancando);
    // Opening shows the kings option without changing it, so its notice must not appear.
    EXPECT_TRUE(p.plataforma.Cajas().Avisos().empty());
}

// " Guardar y cerrar" ends a box that is still waiting, shows the options on
// the menu, writes the file and closes the screen.
TEST(PantallaOpciones, GuardarYCerrarTerminaLasEsperasYEscribeElFichero)
{
    ProgramaDePrueba p;
    AbrePantallaOpciones(p.juego);
    // Takes the stones from 30 to 40, the value that must later turn up both on the menu's icon
    // and in the file.
    ClicOpcion(p.juego, OpcionPantalla::Piedras);
    int id = 0;
    // The click arrives one second into the wait below, as the box lets timers run while it is up.
    // The timer stops itself first so that the order is given once.
    id = p.plataforma.sistema.CreaTemporizador(1000, [&] {
        p.plataforma.sistema.ParaTemporizador(id);
        OrdenDeOpciones(p.juego, OrdenOpciones::GuardarYCerrar);
    });
    const auto inicio = p.plataforma.Reloj().MilisegundosVirtuales();
    MuestraInformacion(p.juego, std::string(300, 'x'));
    // The save at 1000 ms has to end the wait, so the box must return before 2000.
    EXPECT_LT(p.plataforma.Reloj().MilisegundosVirtuales() - inicio, 2000);
    EXPECT_EQ(p.opciones.llamadas.back(), "Cierra");
    EXPECT_EQ(p.menu.iconos[0].consejo, " 40 piedras por juego ");
    const auto lineas = p.Lineas(kFicheroOpciones);
    // The blanks after the equals sign and at the end of the line belong to the file's format, and
    // the search wants the whole line.
    EXPECT_NE(std::find(lineas.begin(), lineas.end(), "PiedrasPorJuego= 40 "), lineas.end());
}

// The Maestro settings go to their own file: the options file keeps its exact
// bytes, and both come back at the next start.
TEST(PantallaOpciones, LosMaestrosSeGuardanAparteDelFicheroDeOpciones)
{
    ProgramaDePrueba p;
    AbrePantallaOpciones(p.juego);
    EXPECT_EQ(p.opciones.opciones[OpcionPantalla::RivalesMaestros].texto, " Rivales maestros NO ");
    // The first save, with the Maestro settings still off, provides the bytes to compare with.
    OrdenDeOpciones(p.juego, OrdenOpciones::GuardarYCerrar);
    // Reads the file again at each call, so the comparison is with what is on disk at that moment.
    const auto bytes = [&] { return LeeBytes(p.juego.carpetas.datos + kFicheroOpciones); };
    const auto antes = bytes();
    // Without this a missing file could give two equal empty results, and the later comparison
    // would prove nothing.
    ASSERT_TRUE(antes);

    AbrePantallaOpciones(p.juego);
    ClicOpcion(p.juego, OpcionPantalla::RivalesMaestros);
    ClicOpcion(p.juego, OpcionPantalla::CompaneroMaestro);
    // The second click turns the partner's setting off again, so the file must hold one setting on
    // and one off.
    ClicOpcion(p.juego, OpcionPantalla::CompaneroMaestro);
    EXPECT_EQ(p.opciones.opciones[OpcionPantalla::RivalesMaestros].texto, " Rivales maestros SI ");
    EXPECT_EQ(p.opciones.opciones[OpcionPantalla::RivalesMaestros].imagen,
              ImagenOpcionMaestro(true));
    EXPECT_NE(std::find(p.historial.begin(), p.historial.end(),
                        std::string(kEvento) + "Rivales maestros = Verdadero"),
              p.historial.end());
    OrdenDeOpciones(p.juego, OrdenOpciones::GuardarYCerrar);
    EXPECT_EQ(bytes(), antes);
    EXPECT_EQ(p.Lineas(kFicheroMaestro),
              LineasAjustesMaestro({.RivalesMaestros = true, .CompaneroMaestro = false}));

    // Clears the settings in memory, so the true read afterwards can come from nowhere but the
    // file.
    p.juego.maestro = {};
    CargaOpciones(p.juego);
    EXPECT_TRUE(p.juego.maestro.RivalesMaestros);
    EXPECT_FALSE(p.juego.maestro.CompaneroMaestro);
}

TEST(AjustesMaestro, UnFicheroRaroOFaltanteSeLeeApagado)
{
    // Keys and values must match exactly. Neither "1" nor "si" counts as Verdadero, and a key in
    // lower case or with a blank before the equals sign is not recognised.
    for (const std::vector<std::string>& lineas : std::vector<std::vector<std::string>>{
             {},
             {"RivalesMaestros=1", "CompaneroMaestro=si"},
             {"rivalesmaestros=Verdadero", "CompaneroMaestro =Verdadero"},
         }) {
        const AjustesMaestro a = LeeAjustesMaestro(lineas);
        EXPECT_FALSE(a.Alguno()) << ::testing::PrintToString(lineas);
    }
    // One line is missing: the setting that is present is still used and the absent one reads as
    // off.
    const AjustesMaestro a = LeeAjustesMaestro({"CompaneroMaestro=Verdadero"});
    EXPECT_TRUE(a.CompaneroMaestro);
    EXPECT_FALSE(a.RivalesMaestros);
    // Read as far as it goes, but not whole: the player hears of it.
    EXPECT_EQ(LecturaAjustesMaestro({"CompaneroMaestro=Verdadero"}).dano,
              "no dice si los rivales son maestros");
}

TEST(PantallaOpciones, LaAyudaVaPorSuGancho)
{
    ProgramaDePrueba p;
    int ayudas = 0;
    // The options screen asks for help through the same service as the main menu, so replacing it
    // here is enough to count the request.
    p.juego.programa.servicios.AbreAyuda = [&](Juego&) { ++ayudas; };
    OrdenDeOpciones(p.juego, OrdenOpciones::Ayuda);
    EXPECT_EQ(ayudas, 1);
}

TEST(CajaNombre, AdmiteVeinteCaracteresQueElFicheroPuedaGuardar)
{
    // The limit counts characters, not bytes, so twenty ñ fit although each takes two bytes in
    // UTF-8. Tabs and line breaks vanish without leaving a blank. The euro sign and ë stay, while
    // Ω and the playing card are dropped because the file's ANSI encoding has no place for them.
    const struct {
        const char* escrito;
        const char* admitido;
    } casos[] = {
        {"Ana", "Ana"},
        {"Juan Ignacio de la Fuente", "Juan Ignacio de la F"},
        {"ñññññññññññññññññññññññññ", "ññññññññññññññññññññ"},
        {"Ana\tMaría\r\nLópez", "AnaMaríaLópez"},
        {"Zoë €uro Ωmega 🂡", "Zoë €uro mega "},
        {"Juan, el de Bilbao", "Juan, el de Bilbao"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NombreAdmitido(c.escrito), c.admitido) << c.escrito;
}

// A pasted line break would write a key of its own into the options file.
TEST(CajaNombre, UnSaltoDeLineaNoEscribeClavesEnElFichero)
{
    ProgramaDePrueba p;
    // The level to be preserved: had the break been kept, loading the file would have found
    // NivelJuego=0 on a line of its own.
    p.juego.opciones.NivelJuego = 2;
    // The accepted name is returned and also written back to both name boxes, so the player sees
    // what was really kept.
    EXPECT_EQ(CambiaNombreJugador(p.juego, "Eva\r\nNivelJuego=0"), "EvaNivelJuego=0");
    EXPECT_EQ(p.menu.cajaNombre, "EvaNivelJuego=0");
    EXPECT_EQ(p.opciones.cajaNombre, "EvaNivelJuego=0");
    GuardaOpciones(p.juego);
    CargaOpciones(p.juego);
    // An equals sign inside the name is harmless to the round trip: the whole text comes back as
    // the value of its key.
    EXPECT_EQ(p.juego.opciones.NombreJugador, "EvaNivelJuego=0");
    EXPECT_EQ(p.juego.opciones.NivelJuego, 2);
}

TEST(CajaNombre, UnNombreSinBlancosEsSuPropioNombrePila)
{
    ProgramaDePrueba p;
    CambiaNombreJugador(p.juego, "Maitane");
    // Changing the name is not what is checked here; the click on a portrait refreshes the label
    // that shows the first name.
    ClicRetratoMenu(p.juego, 3);
    EXPECT_EQ(p.menu.nombreJugador, "Maitane");
}

}  // namespace

TEST(AjustesMaestro, ElConsejoQueElFicheroNoNombraQuedaEncendido)
{
    // A file written before the advice had its line is still whole.
    const std::vector<std::string> antiguas = {"RivalesMaestros=Falso",
                                               "CompaneroMaestro=Verdadero"};
    EXPECT_TRUE(LeeAjustesMaestro(antiguas).Consejo);
    // A missing advice line does not make the reading incomplete, whereas a missing line for the
    // rivals is reported as damage.
    EXPECT_TRUE(LecturaAjustesMaestro(antiguas).Entera());
    AjustesMaestro apagado;
    apagado.Consejo = false;
    // Once written, an advice that is off must come back off, so the default applies just when the
    // line is absent.
    EXPECT_FALSE(LeeAjustesMaestro(LineasAjustesMaestro(apagado)).Consejo);
    // The advice line goes last, after those of the rivals and the partner.
    EXPECT_EQ(LineasAjustesMaestro(apagado).back(), "ConsejoMaestro=Falso");
}
