/*
 * Builds the program's windows and lends them to the core through pointers and functions kept in
 * juego. The constructor makes the menu and the options; Arranca runs the startup, then makes the
 * load window and the table's set-up with the folder it settled. Carga and Partida may therefore
 * be called only after Arranca.
 */
#include "shell/qt/ProgramaQt.h"

#include "base/Juego.h"
#include "presentation/CierraVentanas.h"
#include "presentation/Musica.h"
#include "presentation/NombresImagenes.h"
#include "presentation/ServiciosEscritorio.h"
#include "presentation/qt/PlataformaQt.h"
#include "shell/Arranque.h"
#include "shell/MenuPrincipal.h"
#include "shell/VentanaCarga.h"
#include "shell/qt/MenuQt.h"
#include "shell/qt/OpcionesQt.h"
#include "shell/qt/PartidaEnVentana.h"
#include "shell/qt/VentanaCargaQt.h"

ProgramaQt::ProgramaQt(Juego& juego, PlataformaQt& plataforma)
    : juego_(juego),
      plataforma_(plataforma),
      menu_(std::make_unique<MenuQt>(juego)),
      opciones_(std::make_unique<OpcionesQt>(juego))
{
    EstadoPrograma& programa = juego.programa;
    programa.menu = menu_.get();
    programa.opciones = opciones_.get();
    programa.ventanas = &ventanas_;
    // The groups close first; only "reiniciar partida" goes on to show the menu, and it does so
    // even with no windows registered.
    juego.servicios.CierraVentanas = [](Juego& j, const std::string& clave) {
        if (j.programa.ventanas) CierraVentanas(j, *j.programa.ventanas, clave);
        // The match is over and the human goes on: the menu comes now, not
        // after the pause that follows the last hand on a table already gone.
        if (clave == "reiniciar partida") MuestraMenu(j);
    };
    juego.servicios.TocaIntro = [](Juego& j) { TocaIntro(j); };
    juego.servicios.ParaIntro = [](Juego& j) { ParaIntro(j); };
    ServiciosVentanas& s = programa.servicios;
    s.AbreMezclador = [this](Juego& j) { AbreMezclador(j, escritorio_); };
    s.OcultaYPara = [this](Juego& j) { OcultaYParaBorinda(j, escritorio_); };
}

ProgramaQt::~ProgramaQt()
{
    // This body runs before the members are destroyed, so the core loses its pointers while the
    // windows they name still exist.
    EstadoPrograma& programa = juego_.programa;
    programa.menu = nullptr;
    programa.opciones = nullptr;
    programa.ventanas = nullptr;
    juego_.servicios.CierraVentanas = nullptr;
    programa.dialogoSalir = nullptr;
    programa.servicios.AbreVentanaCarga = nullptr;
}

void ProgramaQt::Arranca()
{
    // The boxes of startup show before the installation is settled.
    const std::string& elegida = juego_.carpetas.instalacionElegida;
    // An empty choice is skipped, or the path would be kCarpetaImagenes with no folder before it.
    if (!elegida.empty())
        plataforma_.CajasEscritorio().PonCarpetaImagenes(elegida + kCarpetaImagenes);
    Arranque(juego_);
    const std::string imagenes = juego_.carpetas.instalacion + kCarpetaImagenes;
    plataforma_.CajasEscritorio().PonCarpetaImagenes(imagenes);
    carga_ = std::make_unique<VentanaCargaQt>(juego_, imagenes);
    partida_ = std::make_unique<PartidaEnVentana>(juego_, plataforma_);
    // Set last because it dereferences carga_, which is null until the window above is made.
    juego_.programa.servicios.AbreVentanaCarga = [this](Juego& j) { AbreVentanaCarga(j, *carga_); };
}
