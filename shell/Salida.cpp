/*
 * Takes the program down step by step: a farewell message, the options, the file of a loaded
 * match, half a second of live events, the windows, the temporary picture and the closing history
 * lines. Each of these runs in its own IgnoraFallo, so a failure in one does not cost the later
 * ones. TerminaPrograma comes last because the other steps need the program still running.
 */
#include "shell/Salida.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/CierraVentanas.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Partida.h"
#include "shell/IgnoraFallo.h"
#include "storage/FicheroOpciones.h"
#include "storage/SalvarYCargar.h"

namespace {

// Half a second with the events running, measured on the clock.
void EsperaMedioSegundo(Juego& juego)
{
    const double inicio = juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche();
    for (;;) {
        juego.plataforma.sistema.ProcesaEventos();
        double ahora = juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche();
        // The clock starts again at midnight, so a reading below the start gets a day added: from
        // 86399.8 to 0.4 counts as 86400.4 - 86399.8 = 0.6 s and the wait ends.
        if (ahora < inicio) ahora += 86400.0;
        if (ahora - inicio >= 0.5) return;
        juego.plataforma.sistema.Duerme(10);
    }
}

}  // namespace

void SalirPrograma(Juego& juego)
{
    if (juego.programa.saliendo) return;
    // Set before the first step, since the events processed during the half-second wait could
    // bring another request to quit.
    juego.programa.saliendo = true;
    IgnoraFallo([&] {
        OcultaMensaje(juego);
        MuestraMensaje(juego, "Saliendo del Borinda...\r\nHasta pronto.");
    });
    IgnoraFallo([&] { GuardaOpciones(juego); });
    // A loaded match left unsaved: its file goes, as the load window says.
    IgnoraFallo([&] {
        if (juego.partida.PartidaEnMarcha && juego.partida.PartidaCargada &&
            !juego.partidasSalvadas.PartidaCargada.empty())
            BorraPartidaCargada(juego);
    });
    IgnoraFallo([&] { PunteroRaton(juego, PunteroFlecha); });
    IgnoraFallo([&] { EsperaMedioSegundo(juego); });
    IgnoraFallo([&] {
        if (juego.programa.ventanas)
            CierraVentanas(juego, *juego.programa.ventanas, "todos");
        else
            CierraVentanasDe(juego, "todos");
    });
    IgnoraFallo([&] {
        std::error_code ec;
        // With the error_code overload, neither a picture that is not there nor a refused removal
        // throws.
        if (!juego.carpetas.datos.empty())
            std::filesystem::remove(juego.carpetas.datos + "Escenario_temp.bmp", ec);
    });
    IgnoraFallo([&] {
        const MomentoLocal ahora = juego.plataforma.sistema.Ahora();
        char hora[16];
        std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", ahora.hora, ahora.minuto, ahora.segundo);
        Historial(juego, std::string(kEvento) + "Finaliza Programa a las " + hora);
        Historial(juego, std::string(55, '='));
    });
    OcultaMensaje(juego);
    juego.plataforma.sistema.TerminaPrograma(0);
}
