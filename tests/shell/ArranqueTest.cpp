// The whole startup on the headless platform, from the user's files to the
// main menu shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "VistasGrabadas.h"
#include "presentation/NombresImagenes.h"
#include "shell/Arranque.h"
#include "shell/MenuPrincipal.h"
#include "storage/FicheroOpciones.h"
#include "storage/Instalacion.h"

namespace fs = std::filesystem;

namespace {

// Makes the parent folders first, since opening a stream does not create them. Binary mode keeps
// the bytes as given, so "\r\n" stays two bytes and a 500-byte image is 500 bytes on disk.
void Escribe(const std::string& ruta, const std::string& texto)
{
    fs::create_directories(fs::path(ruta).parent_path());
    std::ofstream(ruta, std::ios::binary) << texto;
}

// Startup changes the current folder to the installation's.
struct ConservaCarpetaActual {
    // The folder is taken on construction and put back by the destructor, so it returns even when
    // a test leaves early through a failed assertion or an exception.
    ConservaCarpetaActual() : carpeta(fs::current_path()) {}
    ~ConservaCarpetaActual() { fs::current_path(carpeta); }
    fs::path carpeta;
};

// An installation that passes its check and a user who played before.
struct ArranqueDePrueba : ProgramaDePrueba {
    ArranqueDePrueba()
    {
        Escribe(instalacion.Ruta() + "Imagenes/Escenario_00.jpg", std::string(500, 'x'));
        Escribe(instalacion.Ruta() + "Imagenes/Icono.png", std::string(100, 'x'));
        Escribe(instalacion.Ruta() + "Sonidos/uno.wav", std::string(300, 'x'));
        Escribe(instalacion.Ruta() + "Musica/Borinda.mp3", std::string(900, 'x'));
        // Written once the images, sounds and music are in place; a file added or changed after
        // this call would no longer be the installation the manifest was made from.
        EscribeManifiesto(instalacion.Ruta());
        // Starts from fresh folders, then chooses two: the installation and the user's own, both
        // under temporary folders.
        juego.carpetas = Carpetas{};
        juego.carpetas.instalacionElegida = instalacion.Ruta();
        juego.carpetas.aplicacionElegida = usuario.Ruta() + "Borinda_v2025";
        // These values come back in the first test: level 0 as "Novato", voices 0 as the icon for
        // voices off, and the name in the menu's box.
        Escribe(usuario.Ruta() + "Borinda_v2025/Datos/" + kFicheroOpciones,
                "NivelJuego= 0 \r\nVocesActivadas= 0 \r\nNombreJugador=Miren Edurne\r\n");
    }
    // The event log's texts, without their time column.
    std::vector<std::string> Eventos() const
    {
        std::vector<std::string> textos;
        // A line of 16 characters or fewer has no text after the time column and is kept whole;
        // one of 20 keeps its last 4.
        for (const auto& l : Lineas(kFicheroEventos))
            textos.push_back(l.size() > 16 ? l.substr(16) : l);
        return textos;
    }

    ConservaCarpetaActual conserva;
    CarpetaTemporal instalacion;
    CarpetaTemporal usuario;
};

// Gives the index of the first equal line, or the number of lines when there is none, so an absent
// line sorts after those present.
std::ptrdiff_t Posicion(const std::vector<std::string>& lineas, const std::string& linea)
{
    return std::find(lineas.begin(), lineas.end(), linea) - lineas.begin();
}

TEST(Arranque, CadaPasoEnSuOrdenHastaElMenuMostrado)
{
    ArranqueDePrueba a;
    try {
        Arranque(a.juego);
    } catch (const ProgramaTerminado&) {
        // Startup that gives up throws ProgramaTerminado; its last critical message becomes the
        // failure text.
        FAIL() << a.plataforma.Cajas().MensajesCriticos().back();
    }

    const auto eventos = a.Eventos();
    std::vector<std::ptrdiff_t> posiciones;
    for (const char* linea :
         {"--- Evento ---  Iniciando variables", "--- Evento ---  Variables iniciadas",
          "--- Evento ---  Preparando formularios",
          "Datos del sistema:", "--- Evento ---  Formularios cargados"})
        posiciones.push_back(Posicion(eventos, linea));
    // An absent line counts as eventos.size(), the largest value possible. Sorted positions with
    // the last one below that size therefore prove that all five lines are there and in order.
    EXPECT_TRUE(std::is_sorted(posiciones.begin(), posiciones.end()));
    EXPECT_LT(posiciones.back(), static_cast<std::ptrdiff_t>(eventos.size()));

    // The options are shown on the menu after the system's description.
    const auto& h = a.historial;
    EXPECT_LT(Posicion(h, "Datos del sistema:"),
              Posicion(h, "--- Evento ---  Piedras por juego = 30"));
    EXPECT_LT(Posicion(h, "--- Evento ---  Sonido = Falso"), static_cast<std::ptrdiff_t>(h.size()));

    EXPECT_EQ(a.plataforma.Traza().LlamadasMesa().front(),
              "Mensaje Iniciando el Borinda, espere un momento...");
    EXPECT_EQ(a.menu.llamadas, (std::vector<std::string>{"MuestraCargarPartida", "Muestra"}));
    EXPECT_EQ(a.menu.version, "Versión 2025-01. Enero 2025");
    EXPECT_EQ(a.menu.iconos[9],
              (Mostrado{"", ImagenIconoBarra(IconoMezclador), kConsejoMezclador}));
    EXPECT_EQ(a.menu.iconos[3].consejo, "* Tu nivel de juego es Novato ");
    EXPECT_EQ(a.menu.iconos[4].imagen, ImagenOpcionVoces(false));
    EXPECT_EQ(a.menu.retratos.size(), 3u);
    EXPECT_EQ(a.menu.cajaNombre, "Miren Edurne");
    // The box holds the full name from the options file, while the player's name is only its first
    // word: "Miren Edurne" gives "Miren".
    EXPECT_EQ(a.menu.nombreJugador, "Miren");
    EXPECT_FALSE(a.juego.programa.arrancando);
    EXPECT_EQ(a.plataforma.Reloj().Puntero(), PunteroFlecha);
    // With the voices off in the options file the intro is not played, yet it is stopped once.
    EXPECT_EQ(a.tocaIntro, 0);
    EXPECT_EQ(a.paraIntro, 1);
}

TEST(Arranque, ConVocesSuenaLaMusicaDeEntrada)
{
    ArranqueDePrueba a;
    // Without the options file startup falls back on its defaults, and with those the intro plays
    // and is not stopped.
    fs::remove(a.usuario.Ruta() + "Borinda_v2025/Datos/" + kFicheroOpciones);
    Arranque(a.juego);
    EXPECT_GE(a.tocaIntro, 1);
    EXPECT_EQ(a.paraIntro, 0);
}

// A step that fails is skipped; the menu is still shown.
TEST(Arranque, UnPasoQueFallaNoImpideElMenu)
{
    ArranqueDePrueba a;
    a.juego.servicios.TocaIntro = [](Juego&) { throw std::runtime_error("sin música"); };
    // The saved options turn the voices off, which would keep TocaIntro from being called;
    // removing them makes sure the step that throws is reached.
    fs::remove(a.usuario.Ruta() + "Borinda_v2025/Datos/" + kFicheroOpciones);
    Arranque(a.juego);
    // The same two calls, in the same order, as in a startup where nothing fails.
    EXPECT_EQ(a.menu.llamadas, (std::vector<std::string>{"MuestraCargarPartida", "Muestra"}));
    EXPECT_FALSE(a.juego.programa.arrancando);
}

}  // namespace
