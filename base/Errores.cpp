/*
 * Turns a caught exception into one report line for the logs. AnotaExcepcionActual stores the
 * exception in juego.error; ErrorNoCritico logs that record and clears it so the program goes on,
 * while ErrorCritico logs it, tells the user and ends the program.
 */
#include "base/Errores.h"

#include <exception>
#include <filesystem>
#include <new>

#include "base/Juego.h"
#include "base/Registro.h"

std::string LineaInformeError(GravedadError gravedad, std::string_view etiqueta,
                              const ErrorPendiente& error)
{
    const std::string numero = error.numero.empty() ? "00" : error.numero;
    const std::string origen = error.origen.empty() ? "Programa Borinda" : error.origen;
    const std::string descripcion =
        error.descripcion.empty() ? "No disponible." : error.descripcion;
    const char* tipo = gravedad == GravedadError::Critico ? " Crítico. " : " No crítico. ";
    return "*** ERROR ***  " + std::string(tipo) + std::string(etiqueta) + ". #" + numero +
           ". Error generado por  " + origen + ". Descripción: " + descripcion;
}

void AnotaExcepcionActual(Juego& juego)
{
    ErrorPendiente& e = juego.error;
    e = ErrorPendiente{};
    e.activo = true;
    try {
        // Rethrows the exception the caller is handling to sort it by type; with none in flight
        // this ends in std::terminate. The specific types must come before std::exception, which
        // would take them all. An unknown type leaves the fields empty for the report's defaults.
        throw;
    } catch (const ErrorBorinda& x) {
        e.numero = std::to_string(x.Numero());
        e.origen = x.Origen();
        e.descripcion = x.what();
    } catch (const std::bad_alloc&) {
        e.numero = "7";
        e.descripcion = "Memoria insuficiente";
    } catch (const std::filesystem::filesystem_error& x) {
        e.numero = "75";
        e.origen = "Sistema de ficheros";
        e.descripcion = x.what();
    } catch (const std::out_of_range& x) {
        e.numero = "9";
        e.descripcion = x.what();
    } catch (const std::exception& x) {
        e.descripcion = x.what();
    } catch (...) {
    }
}

void ErrorNoCritico(Juego& juego, std::string_view etiqueta)
{
    if (!juego.error.activo) return;
    const std::string linea = LineaInformeError(GravedadError::NoCritico, etiqueta, juego.error);
    // Cleared before the log runs, so an error noted while logging is not wiped out afterwards.
    juego.error = ErrorPendiente{};
    RegistroEventos(juego, linea);
}

void ErrorCritico(Juego& juego, std::string_view texto)
{
    ErrorPendiente error = juego.error;
    // With no pending error the report shows #0, distinct from the 00 of an error caught without a
    // number.
    if (!error.activo) error.numero = "0";
    const std::string linea = LineaInformeError(GravedadError::Critico, texto, error);
    RegistroEventos(juego, linea);
    Historial(juego, linea);
    juego.plataforma.cajas.OcultaMensaje();
    juego.plataforma.cajas.MensajeCritico(linea);
    juego.plataforma.sistema.TerminaPrograma(1);
    throw ProgramaTerminado{1};  // for a platform that failed to end the process
}
