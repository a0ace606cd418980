// The load window's wait and commands, through a recording view; each
// command is clicked by a timer of the virtual clock inside the wait, as the
// window's own handlers run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "headless/AsientosDeCodigo.h"
#include "shell/Arranque.h"
#include "shell/AspectoVentanaCarga.h"
#include "shell/VentanaCarga.h"

namespace fs = std::filesystem;

namespace {

// Keeps the last content shown and the order of the calls, so a test can check both what the
// window displayed and when it closed.
struct VistaCargaGrabada : VistaVentanaCarga {
    void Muestra(const ContenidoVentanaCarga& c) override
    {
        contenido = c;
        llamadas.push_back("Muestra");
    }
    void AlFrente() override
    {
        // Repeated calls in a row are stored as one, so the log does not depend on how many rounds
        // the wait takes. back() needs a non-empty list: Muestra must come first, also after a
        // test clears the log.
        if (llamadas.back() != "AlFrente") llamadas.push_back("AlFrente");
    }
    void Cierra() override { llamadas.push_back("Cierra"); }
    ContenidoVentanaCarga contenido;
    std::vector<std::string> llamadas;
};

struct VentanaCarga : ::testing::Test {
    VentanaCarga()
    {
        fs::create_directories(j.carpetas.partidas);
        j.registro.espiaHistorial = [this](std::string_view l) { historial.emplace_back(l); };
    }
    void Salva(const std::string& nombre, const std::string& texto = "x")
    {
        // The stream is a temporary, so the file is closed and complete when this statement ends.
        // Binary mode keeps "\r\n" byte for byte, and no separator is added between folder and
        // name.
        std::ofstream(j.carpetas.partidas + nombre, std::ios::binary) << texto;
    }
    // Runs `orden` once, `ms` after the wait begins.
    void ClicA(int ms, std::function<void()> orden)
    {
        const int id = static_cast<int>(temporizadores_.size());
        // The slot is made before the timer because its id is known only once CreaTemporizador
        // returns. The callback holds an index, which stays valid when later clicks make the
        // vector grow.
        temporizadores_.push_back(0);
        temporizadores_[id] = mesa.plataforma.sistema.CreaTemporizador(ms, [this, id, orden] {
            // Timers repeat, so this one is stopped before the order runs; an order can itself
            // take a long stretch of virtual time.
            mesa.plataforma.sistema.ParaTemporizador(temporizadores_[id]);
            orden();
        });
    }
    // Matches a whole trace entry, not part of one, so the text must include its prefix, such as
    // "Informacion ".
    bool EnTraza(const std::string& texto) const
    {
        const auto& t = mesa.plataforma.Traza().LlamadasMesa();
        return std::find(t.begin(), t.end(), texto) != t.end();
    }
    bool EnHistorial(const std::string& texto) const
    {
        return std::find(historial.begin(), historial.end(), texto) != historial.end();
    }
    std::int64_t Ms() const { return mesa.plataforma.Reloj().MilisegundosVirtuales(); }

    MesaDePrueba mesa;
    // Bound to the member above, so mesa has to stay declared before it.
    Juego& j = mesa.juego;
    VistaCargaGrabada vista;
    std::vector<std::string> historial;

  private:
    std::vector<int> temporizadores_;
};

TEST_F(VentanaCarga, MuestraLaListaYEsperaHastaCancelarYSePuedeAbrirOtraVez)
{
    // Only names of the saved-match form are listed, which leaves out "otra.sav". The order is by
    // text, not by number: "_10" goes before "_2" because '1' sorts before '2'.
    for (const char* n : {"Mus-2025-01-05_2.sav", "Mus-2025-01-05_10.sav", "otra.sav"})
        Salva(n);
    ClicA(1000, [&] { OrdenCancelarCarga(j); });
    AbreVentanaCarga(j, vista);
    EXPECT_EQ(vista.contenido.partidas,
              (std::vector<std::string>{"Mus-2025-01-05_10.sav", "Mus-2025-01-05_2.sav"}));
    EXPECT_EQ(vista.contenido.carpeta, j.carpetas.partidas);
    EXPECT_EQ(vista.contenido.version, "Versión 2025-01. Enero 2025");
    EXPECT_EQ(vista.llamadas, (std::vector<std::string>{"Muestra", "AlFrente", "Cierra"}));
    EXPECT_GE(Ms(), 1000);
    // The order does not end the wait on the spot, so up to 600 ms are allowed for the window to
    // notice it.
    EXPECT_LT(Ms(), 1000 + 600);
    EXPECT_TRUE(EnTraza("Efecto 13"));
    EXPECT_FALSE(EnTraza("Informacion " + std::string(kSinPartidasSalvadas)));
    EXPECT_FALSE(j.partidasSalvadas.VentanaCargaAbierta);

    vista.llamadas.clear();
    // The delay counts from now, not from the start of the clock. Opening again works only if the
    // first wait cleared its open flag.
    ClicA(300, [&] { OrdenCancelarCarga(j); });
    AbreVentanaCarga(j, vista);
    EXPECT_EQ(vista.llamadas.front(), "Muestra");
}

TEST_F(VentanaCarga, AbiertaOArrancandoNoSeAbreOtra)
{
    int muestras = 0;
    ClicA(500, [&] {
        // Holds the number of calls before the second request, then the difference; zero means
        // that the request never touched the view.
        muestras = static_cast<int>(vista.llamadas.size());
        AbreVentanaCarga(j, vista);  // a second request inside the first wait
        muestras = static_cast<int>(vista.llamadas.size()) - muestras;
        OrdenCancelarCarga(j);
    });
    AbreVentanaCarga(j, vista);
    EXPECT_EQ(muestras, 0);
    EXPECT_EQ(std::count(vista.llamadas.begin(), vista.llamadas.end(), "Muestra"), 1);

    vista.llamadas.clear();
    // This request returns at once without waiting, so no cancel order is timed for it.
    j.programa.arrancando = true;
    AbreVentanaCarga(j, vista);
    EXPECT_TRUE(vista.llamadas.empty());
}

TEST_F(VentanaCarga, SinPartidasLoDiceYCargarSinElegirCierraConSuAviso)
{
    // After the first box has gone: a box asked for while one is up is dropped.
    ClicA(4000, [&] { OrdenCargarPartida(j, vista, ""); });
    AbreVentanaCarga(j, vista);
    EXPECT_TRUE(vista.contenido.partidas.empty());
    EXPECT_TRUE(EnTraza("Informacion " + std::string(kSinPartidasSalvadas)));
    EXPECT_TRUE(EnTraza(
        "Informacion No ha seleccionado ninguna partida, seleccionela de la lista y vuelva a "
        "hacer click en 'Cargar partida seleccionada' o bien haga doble click en la partida "
        "elegida."));
    EXPECT_TRUE(EnHistorial("--- Evento ---  Cargada partida = Ninguna"));
    // The load order ends the wait by itself, even though it loads nothing, so no cancel order is
    // needed.
    EXPECT_EQ(vista.llamadas.back(), "Cierra");
    EXPECT_FALSE(j.partidasSalvadas.VentanaCargaAbierta);
}

TEST_F(VentanaCarga, BorrarCanceladoSigueEsperandoYAceptadoCierra)
{
    Salva("Mus-2025-01-05_0.sav");
    // The answers are used in order: the question at 500 ms gets cancel and the one at 5000 gets
    // accept. The gap matters because a box asked for while another is up is dropped.
    mesa.plataforma.Cajas().RespondePreguntas({false, true});
    ClicA(500, [&] { BorraTodasLasPartidas(j); });
    ClicA(5000, [&] { BorraTodasLasPartidas(j); });
    AbreVentanaCarga(j, vista);
    EXPECT_GE(Ms(), 5000);  // the first answer, cancel, kept the window
    EXPECT_TRUE(EnTraza("Informacion Operación cancelada, se conservan las partidas salvadas."));
    EXPECT_TRUE(EnTraza("Informacion Se han eliminado todas las partidas salvadas."));
    EXPECT_TRUE(ListaPartidas(j).empty());
    EXPECT_EQ(vista.llamadas.back(), "Cierra");
}

// Loading and a new match play a whole match inside the command; the seats
// are decided at random.
struct VentanaCargaConPartida : VentanaCarga {
    VentanaCargaConPartida()
    {
        ConectaFicheros(j);
        // The game keeps a pointer to this fixture's own member, which is already built when the
        // constructor body runs.
        j.decisiones = &asientos;
    }
    AsientosAlAzar asientos{11};
};

TEST_F(VentanaCargaConPartida, UnaPartidaNuevaCierraLaVentanaYNoBorraNada)
{
    Salva("Mus-2025-01-05_0.sav");
    bool cerradaAlEmpezar = false;
    // Runs as the match sets up its table, with the view's log as it stands then. The flag starts
    // false, so the test also fails if no match begins.
    j.servicios.PreparaVentanaMesa = [&](Juego&) {
        cerradaAlEmpezar = vista.llamadas.back() == "Cierra";
    };
    ClicA(500, [&] { OrdenPartidaNueva(j, vista); });
    // Returns only after the match has been played, since the order runs in a tick inside this
    // wait.
    AbreVentanaCarga(j, vista);
    EXPECT_TRUE(cerradaAlEmpezar);
    EXPECT_TRUE(EnHistorial("======================================================="));
    EXPECT_FALSE(j.partidasSalvadas.VentanaCargaAbierta);
    EXPECT_EQ(ListaPartidas(j).size(), 1u);
}

TEST_F(VentanaCargaConPartida, UnaPartidaQueFaltaSeJuegaNuevaYUnaDanadaNoSeJuegaNiSeBorra)
{
    struct Caso {
        std::string nombre;
        bool existe;
        std::string texto;
        bool seJuega;
    };
    // The first name has no file, so a new match is played in its place. The second file exists
    // but stops early, so nothing is played.
    const std::vector<Caso> casos = {
        {"Mus-2025-01-05_0.sav", false, "", true},
        {"Mus-2025-01-05_1.sav", true, "PiedrasHumano= 12 \r\nVacasHumano=muchas\r\nMano= 2 \r\n",
         false},
    };
    for (const Caso& c : casos) {
        if (c.existe) Salva(c.nombre, c.texto);
        bool jugada = false;
        // Set again in each round because it refers to that round's own flag.
        j.servicios.PreparaVentanaMesa = [&](Juego&) { jugada = true; };
        ClicA(300, [&] { OrdenCargarPartida(j, vista, c.nombre); });
        AbreVentanaCarga(j, vista);
        EXPECT_EQ(jugada, c.seJuega) << c.nombre;
        EXPECT_FALSE(j.partida.PartidaEnMarcha) << c.nombre;
        // Covers both cases: the missing file is not created, and the damaged one is not deleted.
        EXPECT_EQ(fs::exists(j.carpetas.partidas + c.nombre), c.existe) << c.nombre;
    }
    const auto& avisos = mesa.plataforma.Cajas().Avisos();
    // front() and back() need at least one notice. The list grows over both cases, so the first
    // entry belongs to the missing file and the last to the damaged one.
    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos.front().texto, "No se ha podido cargar la partida, se inicia una nueva");
    EXPECT_EQ(avisos.back().texto,
              "La partida salvada Mus-2025-01-05_1.sav está dañada: se acaba antes de sus "
              "gráficas. No se puede continuar, y el fichero se conserva tal cual.");
}

}  // namespace
