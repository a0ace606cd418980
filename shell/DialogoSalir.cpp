/*
 * Shows the exit dialog and waits in short pauses until a choice sets respondido or the time runs
 * out. The choice functions do the work themselves; the wait learns only that an answer came.
 */
#include "shell/DialogoSalir.h"

#include <exception>

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/Efectos.h"
#include "presentation/ServiciosMesa.h"
#include "shell/Salida.h"
#include "storage/SalvarYCargar.h"

namespace {

constexpr int kMsSondeo = 250;
constexpr int kMsEsperaMaxima = 15000;

}  // namespace

void DialogoSalir(Juego& juego, VistaDialogoSalir& vista, EstadoDialogoSalir& estado)
{
    if (estado.abierto) return;
    const RetencionPartida retencion(juego);
    try {
        // A true left by the last dialog would end the new wait at once.
        estado.respondido = false;
        estado.abierto = true;
        vista.Muestra(juego.partida.SalvarAlTerminar ? kYaEligioSalvar : kSalvarYSalir);
        EfectoSonido(juego, Efecto::NuevaPartida);
        // Counts the pauses asked for, not the clock: 60 steps of 250 ms make the 15 s.
        for (int esperado = 0; !estado.respondido && esperado < kMsEsperaMaxima;
             esperado += kMsSondeo)
            Pausa(juego, kMsSondeo);
        estado.abierto = false;
        vista.Cierra();
    } catch (const ProgramaTerminado&) {
        // Each way out clears abierto; left set, it would turn away every later request.
        estado.abierto = false;
        throw;
    } catch (const std::exception& e) {
        estado.abierto = false;
        juego.error = ErrorPendiente{true, "", "", e.what()};
        ErrorCritico(juego, "SDM");
    }
}

void EligeSalirSinSalvar(Juego& juego, EstadoDialogoSalir& estado)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    estado.respondido = true;
    SalirPrograma(juego);
}

void EligeSeguirJugando(Juego& juego, EstadoDialogoSalir& estado)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    estado.respondido = true;
}

void EligeSalvarYSalir(Juego& juego, EstadoDialogoSalir& estado)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    // respondido stays false here, so the dialog remains up for another choice.
    if (juego.partida.SalvarAlTerminar) {
        MuestraInformacion(juego, "La partida se salvará después del recuento");
        return;
    }
    EfectoSonido(juego, Efecto::Pulsacion);
    PideSalvarAlTerminar(juego);
    estado.respondido = true;
}
