#include "shell/Salida.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/ServiciosMesa.h"
#include "storage/FicheroOpciones.h"

namespace {

void IgnoraFallo(Juego& juego, void (*paso)(Juego&))
{
    try {
        paso(juego);
    } catch (const ProgramaTerminado&) {
        throw;
    } catch (...) {
    }
}

// Half a second with the events running, measured on the clock.
void EsperaMedioSegundo(Juego& juego)
{
    const double inicio = juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche();
    for (;;) {
        juego.plataforma.sistema.ProcesaEventos();
        double ahora = juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche();
        if (ahora < inicio) ahora += 86400.0;
        if (ahora - inicio >= 0.5) return;
        juego.plataforma.sistema.Duerme(10);
    }
}

}  // namespace

void SalirPrograma(Juego& juego)
{
    if (juego.programa.saliendo) return;
    juego.programa.saliendo = true;
    IgnoraFallo(juego, [](Juego& j) {
        OcultaMensaje(j);
        MuestraMensaje(j, "Saliendo del Borinda...\r\nHasta pronto.");
    });
    IgnoraFallo(juego, GuardaOpciones);
    IgnoraFallo(juego, [](Juego& j) { PunteroRaton(j, PunteroFlecha); });
    IgnoraFallo(juego, EsperaMedioSegundo);
    IgnoraFallo(juego, [](Juego& j) {
        if (j.servicios.CierraOtrasVentanas) j.servicios.CierraOtrasVentanas(j);
    });
    IgnoraFallo(juego, [](Juego& j) {
        std::error_code ec;
        if (!j.carpetas.datos.empty())
            std::filesystem::remove(j.carpetas.datos + "Escenario_temp.bmp", ec);
    });
    IgnoraFallo(juego, [](Juego& j) {
        const MomentoLocal ahora = j.plataforma.sistema.Ahora();
        char hora[16];
        std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", ahora.hora, ahora.minuto, ahora.segundo);
        Historial(j, std::string(kEvento) + "Finaliza Programa a las " + hora);
        Historial(j, std::string(55, '='));
    });
    OcultaMensaje(juego);
    juego.plataforma.sistema.TerminaPrograma(0);
}
