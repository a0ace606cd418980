/*
 * Composes log lines and appends them to the two files, handing each text to its spy first, so a
 * spy gets lines even when no file is written. An empty path from RutaRegistro means there is
 * nowhere to write.
 */
#include "base/Registro.h"

#include <cmath>

#include "base/Juego.h"
#include "storage/NumeroImpreso.h"

namespace {

constexpr std::size_t kColumnaTexto = 16;

}  // namespace

std::string RutaRegistro(const Juego& juego, const char* nombre)
{
    return juego.carpetas.datos.empty() ? std::string() : juego.carpetas.datos + nombre;
}

std::string LineaEventos(double transcurrido, std::string_view texto)
{
    const double centesimas = std::trunc(transcurrido * 100.0);
    std::string linea = NumeroImpreso(centesimas / 100.0) + " -> ";
    // Pads short prefixes only; one of 16 characters or more pushes the text further right.
    if (linea.size() < kColumnaTexto) linea.append(kColumnaTexto - linea.size(), ' ');
    linea += texto;
    return linea;
}

void RegistroEventos(Juego& juego, std::string_view texto)
{
    if (juego.registro.espiaEventos) juego.registro.espiaEventos(texto);
    const std::string ruta = RutaRegistro(juego, kFicheroEventos);
    if (ruta.empty()) return;
    const double reloj = juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche();
    double transcurrido = reloj - juego.registro.inicioPrograma;
    // Past midnight the clock restarts: with a start of 86390 and a clock of 5, the start becomes
    // -10 and the elapsed time 15. The moved start is kept for later lines.
    if (transcurrido < 0) {
        juego.registro.inicioPrograma -= 86400.0;
        transcurrido = reloj - juego.registro.inicioPrograma;
    }
    juego.registro.eventos.AnadeLinea(ruta, LineaEventos(transcurrido, texto));
}

void Historial(Juego& juego, std::string_view texto)
{
    if (juego.registro.espiaHistorial) juego.registro.espiaHistorial(texto);
    if (!juego.registro.historialEnFichero) return;
    const std::string ruta = RutaRegistro(juego, kFicheroHistorial);
    if (!ruta.empty()) juego.registro.historial.AnadeLinea(ruta, texto);
}

bool HistorialLeido(const Juego& juego)
{
    return juego.registro.historialEnFichero || juego.registro.espiaHistorial;
}
