// The main menu's commands, guards, timer and close box, through recording
// views, with matches played on the headless table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "VistasGrabadas.h"
#include "headless/PoliticasHumano.h"
#include "presentation/NombresImagenes.h"
#include "rules/Partida.h"
#include "shell/CajaNombre.h"
#include "shell/MenuPrincipal.h"

namespace {

// The menu with every window it opens but does not own counted by name.
struct MenuDePrueba : ProgramaDePrueba {
    // Replaces each listed service with one that notes its name in abiertas. The lambdas hold
    // this, so the object must stay where it was built.
    MenuDePrueba()
    {
        ServiciosVentanas& s = juego.programa.servicios;
        // The pairs carry the addresses of the service members, which lets one loop assign them
        // all. Each lambda takes its own copy of the name pointer, because the loop's binding is
        // gone by the time the service runs.
        for (const auto& [servicio, nombre] : {std::pair{&s.AbreVentanaCarga, "carga"},
                                               {&s.AbreAyuda, "ayuda"},
                                               {&s.MuestraAcercaDe, "acerca"},
                                               {&s.MuestraMejores, "mejores"},
                                               {&s.MuestraInfoSistema, "sistema"},
                                               {&s.AbreMezclador, "mezclador"},
                                               {&s.OcultaYPara, "ocultar"},
                                               {&s.AbreWeb, "web"}})
            *servicio = [this, n = nombre](Juego&) { abiertas.push_back(n); };
    }

    // Compares whole trace lines, so the text asked for must be complete, arguments included.
    bool Hizo(const std::string& llamada) const
    {
        const auto& l = plataforma.Traza().LlamadasMesa();
        return std::find(l.begin(), l.end(), llamada) != l.end();
    }
    // Matches by prefix because some history lines end in a variable part, such as the time after
    // "Finaliza Programa a las ".
    long Lineas(const std::string& inicio) const
    {
        return std::count_if(historial.begin(), historial.end(),
                             [&](const std::string& l) { return l.starts_with(inicio); });
    }
    // Anything the command did where anybody could see or hear it.
    std::size_t Rastro() const
    {
        // Zero means that none of these recorders noticed the command. The history is not part of
        // the sum, so a command that just wrote a line there would still count as doing nothing.
        return plataforma.Traza().LlamadasMesa().size() + abiertas.size() +
               opciones.llamadas.size() + menu.llamadas.size() + menu.iconos.size() +
               static_cast<std::size_t>(tocaIntro) + (salio ? 1 : 0);
    }
    // Leaving the program arrives as an exception. Turning it into the salio flag lets a test go
    // on and look at what the exit left behind.
    void Orden(OrdenMenu orden)
    {
        try {
            OrdenDelMenu(juego, orden);
        } catch (const ProgramaTerminado&) {
            salio = true;
        }
    }

    std::vector<std::string> abiertas;
    bool salio = false;
};

TEST(MenuPrincipal, MientrasArrancaSoloAtiendeLoQueNoEmpiezaNada)
{
    const struct {
        OrdenMenu orden;
        bool atiende;
    } casos[] = {
        {OrdenMenu::ComenzarPartida, false},
        {OrdenMenu::ComenzarPartidaIcono, false},
        {OrdenMenu::CargarPartida, false},
        {OrdenMenu::Ayuda, false},
        {OrdenMenu::AcercaDe, false},
        {OrdenMenu::Mejores, false},
        {OrdenMenu::Salir, false},
        {OrdenMenu::RotuloNombre, false},
        {OrdenMenu::RotuloDificultad, false},
        {OrdenMenu::RotuloOpcionesRapidas, false},
        {OrdenMenu::TextoExplicativo, false},
        {OrdenMenu::OpcionesAvanzadas, true},
        {OrdenMenu::InfoSistema, true},
        {OrdenMenu::Ocultar, true},
        {OrdenMenu::PorcentajeDificultad, true},
        {OrdenMenu::Banner, true},
    };
    // A new menu for each row keeps the trace of one command from counting for the next.
    for (const auto& c : casos) {
        MenuDePrueba m;
        m.juego.programa.arrancando = true;
        m.Orden(c.orden);
        EXPECT_EQ(m.Rastro() > 0, c.atiende) << static_cast<int>(c.orden);
    }
    // The quick icons, the portraits and the name box work at any time.
    MenuDePrueba m;
    m.juego.programa.arrancando = true;
    // Icon 0 takes the stones from 30 to 40 and icon 9 opens the mixer, neither of them held back
    // by arrancando.
    ClicIconoRapido(m.juego, 0);
    ClicIconoRapido(m.juego, 9);
    ClicRetratoMenu(m.juego, 1);
    CambiaNombreJugador(m.juego, "Iker");
    EXPECT_EQ(m.juego.opciones.PiedrasPorJuego, 40);
    EXPECT_EQ(m.abiertas, (std::vector<std::string>{"mezclador"}));
    EXPECT_EQ(m.menu.retratos.size(), 1u);
    EXPECT_EQ(m.menu.cajaNombre, "Iker");
}

TEST(MenuPrincipal, CadaOrdenHaceLoSuyo)
{
    const struct {
        OrdenMenu orden;
        std::vector<std::string> abiertas;
        std::vector<std::string> efectos;
    } casos[] = {
        {OrdenMenu::CargarPartida, {"carga"}, {}},
        {OrdenMenu::Ayuda, {"ayuda"}, {}},
        {OrdenMenu::AcercaDe, {"acerca"}, {"Efecto 10", "Efecto 13"}},
        {OrdenMenu::Mejores, {"mejores"}, {"Efecto 10"}},
        {OrdenMenu::InfoSistema, {"sistema"}, {"Efecto 10"}},
        {OrdenMenu::Ocultar, {"ocultar"}, {}},
        {OrdenMenu::RotuloOpcionesRapidas, {"mezclador"}, {}},
        {OrdenMenu::Banner, {"web"}, {}},
        {OrdenMenu::OpcionesAvanzadas, {}, {"Efecto 10"}},
    };
    // The comparison covers the order as well as the number of sounds: AcercaDe must give effect
    // 10 before 13, and a row with an empty list must stay silent.
    for (const auto& c : casos) {
        MenuDePrueba m;
        m.Orden(c.orden);
        EXPECT_EQ(m.abiertas, c.abiertas) << static_cast<int>(c.orden);
        std::vector<std::string> efectos;
        for (const auto& l : m.plataforma.Traza().LlamadasMesa())
            if (l.starts_with("Efecto")) efectos.push_back(l);
        EXPECT_EQ(efectos, c.efectos) << static_cast<int>(c.orden);
    }
}

// The two texts that change an option: the kings show their notice, the
// stones show on their quick icon at once.
TEST(MenuPrincipal, LosTextosQueCambianUnaOpcion)
{
    MenuDePrueba m;
    // This command takes the same step as quick icon 0, from 30 stones to 40.
    m.Orden(OrdenMenu::TextoExplicativo);
    EXPECT_EQ(m.juego.opciones.PiedrasPorJuego, 40);
    EXPECT_EQ(m.menu.iconos[0].consejo, " 40 piedras por juego ");
    m.Orden(OrdenMenu::RotuloDificultad);
    EXPECT_TRUE(m.juego.opciones.ReyesPitos4);
    EXPECT_EQ(m.plataforma.Cajas().Avisos().size(), 1u);
    m.Orden(OrdenMenu::RotuloNombre);
    EXPECT_TRUE(m.Hizo("Informacion Introduce tu nombre... es importante personalizar el juego"));
}

TEST(MenuPrincipal, CuatroReyesCanceladoAbreLasOpcionesYNoEmpieza)
{
    MenuDePrueba m;
    m.juego.opciones.ReyesPitos4 = true;
    // Queues the answer before the command runs, since the question is asked and answered inside
    // it.
    m.plataforma.Cajas().RespondePreguntas({false});
    m.Orden(OrdenMenu::ComenzarPartida);
    EXPECT_TRUE(m.Hizo(std::string("Pregunta 2 ") + kPreguntaCuatroReyes));
    EXPECT_FALSE(m.Hizo("Mensaje Comenzando partida nueva..."));
    // Refusing leads to the options screen, whose opening ends with the Escenario call. The empty
    // list of closed windows and the unchanged count of matches show that the start was abandoned
    // before it touched either.
    EXPECT_EQ(m.opciones.llamadas.back(), "Escenario");
    EXPECT_TRUE(m.ventanas.cerradas.empty());
    EXPECT_EQ(m.juego.opciones.VecesJugadoAlMus, 0);
}

// A match of one game played from the menu, the human at random.
struct PartidaDesdeMenu : MenuDePrueba {
    // The seed fixes the human's random choices, so the match is the same on each run. The table
    // keeps a pointer to humano, which therefore has to live as long as matches are played.
    PartidaDesdeMenu() : humano(7)
    {
        plataforma.Mesa().PonPoliticaHumano(&humano);
        // Zero cows makes the match last a single game, which is why the tests expect one "1 Juego
        // terminado" line.
        juego.opciones.VacasPorPartida = 0;
        juego.opciones.NivelJuego = 3;
    }
    PoliticaAzar humano;
};

TEST(MenuPrincipal, LaPartidaVuelveAlMenuRefrescado)
{
    PartidaDesdeMenu m;
    // This answers the question at the end of the match: true goes back to the menu, false leaves
    // the program.
    m.plataforma.Cajas().RespondePreguntas({true});
    m.Orden(OrdenMenu::ComenzarPartida);
    const auto& l = m.plataforma.Traza().LlamadasMesa();
    const auto mensaje = std::find(l.begin(), l.end(), "Mensaje Comenzando partida nueva...");
    // Stops here if the message is absent, because the next line steps forward from this position.
    ASSERT_NE(mensaje, l.end());
    EXPECT_EQ(*std::next(mensaje), "Efecto 10");
    // The other windows go before the menu, and the table's own window is not among those closed.
    EXPECT_EQ(m.ventanas.cerradas, (std::vector<std::string>{"otras", "menu"}));
    EXPECT_EQ(m.Lineas("*** 1 Juego terminado ***"), 1);
    EXPECT_EQ(m.juego.opciones.VecesJugadoAlMus, 1);
    EXPECT_FALSE(m.salio);
    EXPECT_EQ(m.menu.llamadas, (std::vector<std::string>{"Muestra"}));
    EXPECT_EQ(m.menu.retratos.size(), 3u);
    EXPECT_EQ(m.menu.cajaNombre, m.juego.opciones.NombreJugador);
}

// The icon starts at once, even with four kings; CANCELAR at the end leaves.
TEST(MenuPrincipal, ElIconoEmpiezaSinPreguntarYCancelarAlFinalSale)
{
    PartidaDesdeMenu m;
    m.juego.opciones.ReyesPitos4 = true;
    // The single queued answer is meant for the end of the match. If the four kings question were
    // asked, it would take this false and the match would not be played.
    m.plataforma.Cajas().RespondePreguntas({false});
    m.Orden(OrdenMenu::ComenzarPartidaIcono);
    EXPECT_FALSE(m.Hizo(std::string("Pregunta 2 ") + kPreguntaCuatroReyes));
    EXPECT_FALSE(m.Hizo("Mensaje Comenzando partida nueva..."));
    EXPECT_EQ(m.Lineas("*** 1 Juego terminado ***"), 1);
    EXPECT_TRUE(m.salio);
    EXPECT_EQ(m.Lineas("--- Evento ---  Finaliza Programa a las "), 1);
    // On the way out the menu must not be shown again, unlike after an accepted end.
    EXPECT_TRUE(std::find(m.menu.llamadas.begin(), m.menu.llamadas.end(), "Muestra") ==
                m.menu.llamadas.end());
}

// The load window plays its match inside the command: the table is seated
// for it and the menu comes back after it; closed without a match, the menu
// is left as it was.
TEST(MenuPrincipal, LaVentanaDeCargaJuegaEnLaMesaYVuelveAlMenu)
{
    PartidaDesdeMenu m;
    m.plataforma.Cajas().RespondePreguntas({true});
    // Stands in for the load window by playing a whole match before returning. The command must
    // therefore have the seats ready before it calls the service.
    m.juego.programa.servicios.AbreVentanaCarga = [](Juego& j) {
        ReiniciaPartida(j);
        BucleDePartida(j);
    };
    m.Orden(OrdenMenu::CargarPartida);
    EXPECT_EQ(m.Lineas("*** 1 Juego terminado ***"), 1);
    EXPECT_EQ(m.menu.llamadas, (std::vector<std::string>{"Muestra"}));
    // The seats belong to the table set up for this command, so the match must not keep pointing
    // at them once it has returned.
    EXPECT_EQ(m.juego.decisiones, nullptr);

    MenuDePrueba sinPartida;
    sinPartida.Orden(OrdenMenu::CargarPartida);
    EXPECT_EQ(sinPartida.abiertas, (std::vector<std::string>{"carga"}));
    // Without a match there is nothing to come back from: no second showing of the menu, and no
    // introduction music.
    EXPECT_TRUE(sinPartida.menu.llamadas.empty());
    EXPECT_EQ(sinPartida.tocaIntro, 0);
}

TEST(MenuPrincipal, UnaPartidaEnMarchaNoEmpiezaOtra)
{
    MenuDePrueba m;
    m.juego.partida.PartidaEnMarcha = true;
    m.Orden(OrdenMenu::ComenzarPartidaIcono);
    m.Orden(OrdenMenu::CargarPartida);
    // Both commands stop before their first visible step, so the load window is not even opened.
    EXPECT_EQ(m.Rastro(), 0u);
}

// Closing the window runs the exit routine once, however often it is asked.
TEST(MenuPrincipal, LaSegundaPeticionDeSalidaNoHaceNada)
{
    MenuDePrueba m;
    int id = 0;
    // The second request is due 100 ms into the exit routine, while the first is still running.
    // The callback needs id by reference, as its value is known when CreaTemporizador returns, and
    // stops the timer first so that it fires once.
    id = m.plataforma.sistema.CreaTemporizador(100, [&] {
        m.plataforma.sistema.ParaTemporizador(id);
        CierraVentanaMenu(m.juego);
    });
    EXPECT_THROW(CierraVentanaMenu(m.juego), ProgramaTerminado);
    // The guard outlasts the exception: these later requests neither throw nor add a second
    // closing line to the history.
    CierraVentanaMenu(m.juego);
    m.Orden(OrdenMenu::Salir);
    EXPECT_FALSE(m.salio);
    EXPECT_EQ(m.Lineas("--- Evento ---  Finaliza Programa a las "), 1);
    EXPECT_EQ(m.ventanas.cerradas, (std::vector<std::string>{"otras", "mesa", "menu"}));
}

TEST(MenuPrincipal, ElTemporizadorLlevaElRelojYLimpiaLasGuardasCadaTreintaSegundos)
{
    MenuDePrueba m;
    ArrancaTemporizadorMenu(m.juego);
    // Starting twice must leave one timer. With two, the clocks would come twice as fast and the
    // second count at the end would be wrong.
    ArrancaTemporizadorMenu(m.juego);
    EstadoMesa& g = m.juego.mesa;
    g.guardaAyuda = g.guardaInfoSistema = g.guardaMezclador = true;
    bool& explorador = m.juego.escritorio.guardaExplorador;
    bool& carga = m.juego.partidasSalvadas.VentanaCargaAbierta;
    explorador = carga = true;
    m.juego.programa.arrancando = true;
    // Five seconds of virtual time pass while the program is starting, and the timer draws no
    // clock in them.
    m.plataforma.sistema.EsperaEnRondas(100, 50);
    EXPECT_TRUE(m.menu.reloj.empty());
    m.juego.programa.arrancando = false;
    // Waits in small steps until n clocks have been drawn, so the guards are examined soon after
    // the tick in question and before the next one.
    const auto Tics = [&](std::size_t n) {
        while (m.menu.reloj.size() < n)
            m.plataforma.sistema.EsperaEnRondas(1, 50);
    };
    Tics(29);
    // The first clock drawn reads 12:00:05, with image 11 as the separator between the pairs of
    // digits.
    EXPECT_EQ(m.menu.reloj.front(),
              (ImagenesReloj{ImagenDigitoReloj(1), ImagenDigitoReloj(2), ImagenDigitoReloj(11),
                             ImagenDigitoReloj(0), ImagenDigitoReloj(0), ImagenDigitoReloj(11),
                             ImagenDigitoReloj(0), ImagenDigitoReloj(5)}));
    EXPECT_TRUE(g.guardaAyuda && explorador && carga);
    // The guards survive 29 drawn ticks and fall at the thirtieth. Ticks during the start do not
    // count towards the thirty.
    Tics(30);
    EXPECT_FALSE(g.guardaAyuda || g.guardaInfoSistema || g.guardaMezclador);
    EXPECT_FALSE(explorador || carga);
    // The first drawn tick falls at second 5, so the thirtieth falls at 5 + 29 = 34.
    EXPECT_EQ(m.plataforma.Reloj().MilisegundosVirtuales() / 1000, 34);
}

}  // namespace
