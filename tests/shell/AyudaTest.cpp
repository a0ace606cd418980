// The help pages' shortcuts and the table's help menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "shell/AbreAyuda.h"
#include "shell/MenuAyuda.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed at the semicolon and the next line
// already finds the whole file on disk. Binary mode keeps each \r\n exactly as written. A failed
// write goes unreported here and only shows up later as a missing page.
void Escribe(const std::string& ruta, const std::string& texto)
{
    std::ofstream(ruta, std::ios::binary) << texto;
}

// An installation folder with a help folder of shortcuts and pages.
struct InstalacionConAyuda {
    CarpetaTemporal carpeta;
    // Built from carpeta, so it has to stay declared after it. The name is appended directly,
    // which means Ruta() must end in a separator.
    std::string ayuda = carpeta.Ruta() + "Ayuda/";
    InstalacionConAyuda()
    {
        // Creates Ayuda and temas in one call. It has to come first, because an ofstream does not
        // create missing folders.
        fs::create_directories(ayuda + "temas");
        Escribe(ayuda + "indice.html", "<html></html>");
        Escribe(ayuda + "temas/descarte.html", "<html></html>");
        Escribe(carpeta.Ruta() + "fuera.html", "<html></html>");
        Escribe(ayuda + kAyudaPrincipal, "[InternetShortcut]\r\nURL=indice.html\r\n");
        Escribe(ayuda + "Fichero.url",
                "[InternetShortcut]\r\nurl=file://" + ayuda + "temas/descarte.html\r\n");
        // fuera.html really exists, so this shortcut and the next are turned down for pointing
        // outside the help folder, not for a missing page.
        Escribe(ayuda + "Fuera.url", "[InternetShortcut]\r\nURL=../fuera.html\r\n");
        Escribe(ayuda + "FueraFichero.url", "URL=file://" + carpeta.Ruta() + "fuera.html\r\n");
        Escribe(ayuda + "Web.url", "URL=https://example.org/\r\n");
        Escribe(ayuda + "SinUrl.url", "[InternetShortcut]\r\n");
        Escribe(ayuda + "SinPagina.url", "URL=no_esta.html\r\n");
    }
    // Resolves links and dot segments, so the comparison still holds when the temporary folder is
    // itself reached through a link. It throws if the path does not exist, so it only suits pages
    // written by the constructor.
    std::string Canonica(const std::string& ruta) const { return fs::canonical(ruta).string(); }
};

TEST(AbreAyuda, SoloPaginasDeLaCarpetaDeAyuda)
{
    InstalacionConAyuda i;
    EXPECT_EQ(PaginaDelAcceso(i.ayuda, kAyudaPrincipal), i.Canonica(i.ayuda + "indice.html"));
    EXPECT_EQ(PaginaDelAcceso(i.ayuda, "Fichero.url"), i.Canonica(i.ayuda + "temas/descarte.html"));
    for (const char* acceso : {"Fuera.url", "FueraFichero.url", "Web.url", "SinUrl.url",
                               "SinPagina.url", "NoExiste.url", "../Ayuda/Fuera.url"})
        EXPECT_EQ(PaginaDelAcceso(i.ayuda, acceso), std::nullopt) << acceso;
    // A help folder that does not exist gives the same empty answer, although resolving a missing
    // path could throw.
    EXPECT_EQ(PaginaDelAcceso(i.carpeta.Ruta() + "NoHayAyuda/", kAyudaPrincipal), std::nullopt);
}

// Records the page before answering, so abiertas also holds the attempts that fail. Setting
// navegador to false plays a desktop that cannot open the page.
struct AyudaGrabada : VistaAyuda {
    bool AbreEnNavegador(const std::string& pagina) override
    {
        abiertas.push_back(pagina);
        return navegador;
    }
    void MuestraPagina(const std::string& pagina) override { mostradas.push_back(pagina); }
    bool navegador = true;
    std::vector<std::string> abiertas;
    std::vector<std::string> mostradas;
};

// The log spy captures this, so an object of this type must stay where it was built; a copy would
// keep writing to the first one's eventos.
struct AyudaEnPartida {
    InstalacionConAyuda instalacion;
    MesaDePrueba m;
    AyudaGrabada vista;
    std::vector<std::string> eventos;
    AyudaEnPartida()
    {
        m.juego.carpetas.instalacion = instalacion.carpeta.Ruta();
        // The effects' missing clips are logged too: only the help's lines are kept.
        m.juego.registro.espiaEventos = [this](std::string_view l) {
            // The match is case sensitive. The error line "No pudo abrir el acceso directo" has no
            // "Ayuda" in it and is kept only by the second test.
            if (l.find("Ayuda") != l.npos || l.find("acceso") != l.npos) eventos.emplace_back(l);
        };
    }
};

TEST(AbreAyuda, ElNavegadorAbreLaPagina)
{
    AyudaEnPartida a;
    AbreAyuda(a.m.juego, a.vista, kAyudaPrincipal);
    EXPECT_EQ(
        a.vista.abiertas,
        (std::vector<std::string>{a.instalacion.Canonica(a.instalacion.ayuda + "indice.html")}));
    EXPECT_TRUE(a.vista.mostradas.empty());
    EXPECT_EQ(a.eventos, (std::vector<std::string>{
                             "--- Evento ---  Abriendo Ayuda:Menu_ayuda_principal_Borinda.url"}));
    EXPECT_FALSE(a.m.juego.mesa.PartidaEnPausa);  // no table: nothing to hold
    EXPECT_FALSE(a.m.juego.mesa.guardaAyuda);
}

// The desktop cannot open it: the error line, the page in our own window,
// and the match stays held until the player resumes it.
TEST(AbreAyuda, SinNavegadorLaPaginaSeVeEnUnaVentanaPropia)
{
    AyudaEnPartida a;
    a.vista.navegador = false;
    // An active table is what makes the help hold the match; the test above leaves this unset and
    // finds no pause.
    a.m.juego.partida.MesaActiva = true;
    AbreAyuda(a.m.juego, a.vista, kAyudaPrincipal);
    EXPECT_EQ(a.eventos.back(), "*** ERROR ***  No pudo abrir el acceso directo");
    // Equal lists mean that the page refused by the browser is the very one shown in our window,
    // once.
    EXPECT_EQ(a.vista.mostradas, a.vista.abiertas);
    EXPECT_TRUE(a.m.juego.mesa.PartidaEnPausa);
}

TEST(AbreAyuda, UnAccesoRotoLoDiceSinAbrirNada)
{
    AyudaEnPartida a;
    AbreAyuda(a.m.juego, a.vista, "Fuera.url");
    EXPECT_TRUE(a.vista.abiertas.empty());
    EXPECT_TRUE(a.vista.mostradas.empty());
    EXPECT_EQ(a.eventos.back(), "*** ERROR ***  No pudo abrir el acceso directo");
    const auto& llamadas = a.m.plataforma.Traza().LlamadasMesa();
    // rfind with position 0 is a prefix test: the message must begin with this text, and whatever
    // follows it is left open.
    EXPECT_TRUE(std::any_of(llamadas.begin(), llamadas.end(), [](const std::string& l) {
        return l.rfind("Informacion No se encuentra la ayuda", 0) == 0;
    }));
}

// Keeps the version text of each opening, so the size of mostrado is also the number of times the
// menu was shown.
struct MenuGrabado : VistaMenuAyuda {
    void Muestra(const std::string& version) override { mostrado.push_back(version); }
    void Cierra() override { ++cierres; }
    std::vector<std::string> mostrado;
    int cierres = 0;
};

TEST(MenuAyuda, DosClicsEnElIconoAbrenUnMenu)
{
    MesaDePrueba m;
    MenuGrabado vista;
    EstadoMenuAyuda estado;
    MenuAyuda(m.juego, vista, estado);
    // Nothing has closed the menu yet, so estado still marks it as open and this call must not
    // show it again.
    MenuAyuda(m.juego, vista, estado);
    EXPECT_EQ(vista.mostrado, (std::vector<std::string>{"Versión 2025-01. Enero 2025"}));
    EXPECT_TRUE(m.juego.mesa.PartidaEnPausa);
    CierraMenuAyuda(m.juego, vista, estado);
    EXPECT_FALSE(m.juego.mesa.PartidaEnPausa);
    EXPECT_EQ(vista.cierres, 1);
    MenuAyuda(m.juego, vista, estado);
    EXPECT_EQ(vista.mostrado.size(), 2u);
}

// A topic closes the menu, runs on the table and gives the match back; the
// menu stays shut while it runs and can be opened again afterwards.
TEST(MenuAyuda, UnTemaCierraElMenuYDevuelveLaPartida)
{
    MesaDePrueba m;
    MenuGrabado vista;
    EstadoMenuAyuda estado;
    MenuAyuda(m.juego, vista, estado);
    auto& sistema = m.plataforma.sistema;
    int id = 0;
    // Fires one virtual second into the demonstration and tries to open the menu from inside it.
    // It stops itself first, so it runs once; id is declared beforehand because the callback reads
    // it by reference after the assignment.
    id = sistema.CreaTemporizador(1000, [&] {
        sistema.ParaTemporizador(id);
        MenuAyuda(m.juego, vista, estado);
    });
    EligeTemaAyuda(m.juego, vista, estado, 7);  // " Hora y tiempo de partida"
    // Still one: the attempt made by the timer while the topic ran was ignored.
    EXPECT_EQ(vista.mostrado.size(), 1u);
    EXPECT_EQ(vista.cierres, 1);
    EXPECT_FALSE(m.juego.mesa.PartidaEnPausa);
    const auto& llamadas = m.plataforma.Traza().LlamadasMesa();
    // Ten hidings, each followed by a showing, make the 20 changes of a full demonstration, so the
    // topic was not cut short.
    EXPECT_EQ(std::count(llamadas.begin(), llamadas.end(), "Pieza 2 0"), 10);  // the clock blinked
    MenuAyuda(m.juego, vista, estado);
    EXPECT_EQ(vista.mostrado.size(), 2u);
}

}  // namespace
