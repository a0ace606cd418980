/*
 * Replaces the scene picture on disk: the old file goes first, then the platform paints the new
 * one from the options and a random furniture style, with failures kept inside Protegido.
 */
#include "presentation/Escenario.h"

#include <array>
#include <filesystem>
#include <stdexcept>

#include "base/Azar.h"
#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/GeometriaPersonajes.h"
#include "presentation/NombresImagenes.h"
#include "presentation/ServiciosMesa.h"

void ComponeEscenario(Juego& juego)
{
    const std::string ruta = juego.carpetas.datos + kFicheroEscenario;
    MuestraMensaje(juego, "Cargando jugadores seleccionados");
    const int estilo = Aleatorio(juego, kEstilosMuebles);
    const int escena = juego.opciones.LugarDeLaPartida;
    // A scene that cannot be saved must not leave the last match's behind.
    std::error_code sinFichero;
    // The error_code form does not throw when there is no old picture to remove.
    std::filesystem::remove(ruta, sinFichero);
    Protegido(juego, "SIFAFB", [&] {
        const auto& jugadores = juego.opciones.JugadorGlobalQueJuega;
        // Seat 0 is left out: only seats 1 to 3 are painted.
        const std::array<int, 3> personajes = {jugadores[1], jugadores[2], jugadores[3]};
        // A false result becomes an exception, so it is reported like anything else thrown here.
        if (!juego.plataforma.escena.ComponeEscena(juego.carpetas.instalacion + kCarpetaImagenes,
                                                   escena, personajes, estilo, ruta))
            throw std::runtime_error("No se ha podido guardar " + ruta);
    });
    RegistroEventos(juego,
                    std::string(kEvento) + "Escenario " + std::to_string(escena) + " generado.");
}
