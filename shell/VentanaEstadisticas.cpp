/*
 * Gathers the match's figures into one content object, shows it and leaves the window up over a
 * paused match. The gathering sits in nested Protegido blocks, so trouble with the graphs or the
 * texts still lets the window open with what was filled in. Opening returns while the window is
 * up, so estado.abierta and PartidaEnPausa hold until CierraEstadisticas ends both.
 */
#include "shell/VentanaEstadisticas.h"

#include "base/Errores.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/Efectos.h"
#include "rules/Asientos.h"
#include "shell/PausaDeVentana.h"
#include "storage/Records.h"

void MuestraEstadisticas(Juego& juego, VistaEstadisticas& vista, EstadoEstadisticas& estado)
{
    if (estado.abierta) return;
    bool mostrada = false;
    Protegido(juego, "ME", [&] {
        estado.abierta = true;
        EfectoSonido(juego, Efecto::Pulsacion);
        juego.mesa.PartidaEnPausa = true;
        ContenidoEstadisticas c;
        Protegido(juego, "CFE", [&] {
            c.version = TextoVersion(juego);
            // Nosotros is the person's pair, wherever the person sits.
            const int nosotros = ParejaDe(AsientoHumano(juego));
            c.filas = FilasEstadisticas(juego.estadisticas, nosotros);
            c.suerte = PorcentajesSuerte(juego.estadisticas, nosotros);
            c.puntos = std::to_string(CalculaPuntos(juego));
            c.dificultad = juego.records.Dificultad;
            Protegido(juego, "PGFE", [&] {
                AnotaGrafica(juego);
                // Pairs are numbered 0 and 1, so 1 - nosotros is the other one: with nosotros = 1,
                // column 0 takes pair 1 and column 1 takes pair 0.
                for (int columna = 0; columna < 2; ++columna)
                    c.piedras[static_cast<std::size_t>(columna)] =
                        LineaPiedras(juego.graficas, columna == 0 ? nosotros : 1 - nosotros);
                c.puntosHumano = LineaPuntos(juego.graficas);
            });
            c.opciones = LineasConfiguracion(juego);
        });
        vista.Muestra(c);
        // Set as soon as Muestra returns: if the pause below fails, the window is already up and
        // the match must stay paused until its close command.
        mostrada = true;
        Pausa(juego, 100);
    });
    // A window that never came up has no close command to give the match back.
    if (!mostrada) {
        estado.abierta = false;
        juego.mesa.PartidaEnPausa = false;
    }
}

void CierraEstadisticas(Juego& juego, VistaEstadisticas& vista, EstadoEstadisticas& estado)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    DevuelveLaPartida(juego);
    estado.abierta = false;
    vista.Cierra();
}
