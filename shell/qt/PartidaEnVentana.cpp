/*
 * Joins the table window to the game in two stages. The constructor runs once and hangs on the
 * window, its canvas and the exit dialog the handlers that lead back into the core. It also
 * registers PreparaVentana as a service, which refills the canvas with fresh data whenever the
 * core calls it. The handlers keep references to juego and plataforma, so both must outlive them.
 */
#include "shell/qt/PartidaEnVentana.h"

#include "base/Errores.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "presentation/Efectos.h"
#include "presentation/Escenario.h"
#include "presentation/NombresImagenes.h"
#include "presentation/ServiciosEscritorio.h"
#include "presentation/qt/PlataformaQt.h"
#include "rules/Asientos.h"
#include "rules/Partida.h"
#include "shell/PausaDeVentana.h"
#include "shell/Salida.h"

namespace {

// The table's background and labels for the match about to start: the scene
// the table has just composed, with the furniture it drew.
void PreparaVentana(Juego& juego, PlataformaQt& plataforma)
{
    DatosPartidaMesa datos;
    // Seats run from 1 to 3, so entry 0 of personajes keeps its initial value; nombres below goes
    // by place, from 0 to 3.
    for (int asiento = 1; asiento <= 3; ++asiento)
        datos.personajes[asiento] = juego.opciones.JugadorGlobalQueJuega[asiento];
    // Both by place about the table, the person's at the bottom.
    for (int lugar = 0; lugar < 4; ++lugar)
        datos.nombres[lugar] = NombreAsiento(juego, AsientoDeLugar(juego, lugar));
    datos.version = TextoVersion(juego);
    datos.fondo = juego.carpetas.datos + kFicheroEscenario;
    MesaDibujadaQt& mesa = plataforma.MesaEscritorio();
    mesa.Ventana().Lienzo().PonDatos(datos);
    mesa.PonEstadoVentanaMesa(EstadoVentana::Maximizada);
}

}  // namespace

PartidaEnVentana::PartidaEnVentana(Juego& juego, PlataformaQt& plataforma)
    : dialogo_(juego.carpetas.instalacion + kCarpetaImagenes)
{
    plataforma.MesaEscritorio().PonCarpetaInstalacion(juego.carpetas.instalacion);
    VentanaMesa& ventana = plataforma.MesaEscritorio().Ventana();
    ventana.alCerrar = [&juego] { SalirPrograma(juego); };
    ventana.alResaltar = [&juego] { EfectoSonido(juego, Efecto::Opcion); };
    ventana.alSinOcultar = [&juego] { ParaSinOcultar(juego); };
    ventana.Lienzo().alFaltarImagen = [&juego](const std::string& nombre) {
        juego.error = ErrorPendiente{true, "53", nombre, "No se puede cargar la imagen"};
        ErrorNoCritico(juego, "CIM");
    };
    juego.servicios.PreparaVentanaMesa = [&plataforma](Juego& j) { PreparaVentana(j, plataforma); };
    dialogo_.alElegir = [&juego](DialogoSalirQt::Eleccion eleccion) {
        // Fetched when the choice arrives, not when the handler is made.
        EstadoDialogoSalir& estado = juego.programa.estadoDialogoSalir;
        if (eleccion == DialogoSalirQt::SalirSinSalvar) EligeSalirSinSalvar(juego, estado);
        if (eleccion == DialogoSalirQt::SeguirJugando) EligeSeguirJugando(juego, estado);
        if (eleccion == DialogoSalirQt::SalvarYSalir) EligeSalvarYSalir(juego, estado);
    };
    // The core gets a bare pointer to a member, so this object must stay in place while
    // registered; the destructor of ProgramaQt clears it.
    juego.programa.dialogoSalir = &dialogo_;
}
