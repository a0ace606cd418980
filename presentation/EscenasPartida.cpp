// The scenes of the match as a whole, and the storage steps at its end.
#include <string>

#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/ComidaBebida.h"
#include "presentation/Efectos.h"
#include "presentation/Escenas.h"
#include "presentation/Marcador.h"
#include "presentation/PreparaMesa.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Asientos.h"

namespace {

// The floating message shown for a while, then hidden.
void MensajeUnRato(Juego& juego, const std::string& texto, int ms)
{
    MuestraMensaje(juego, texto);
    // The pause holds the scene, so the message is gone before the caller goes on.
    Pausa(juego, ms);
    OcultaMensaje(juego);
}

// Calling an empty std::function throws, so a service that has not been set is passed over in
// silence.
void Llama(Juego& juego, const std::function<void(Juego&)>& servicio)
{
    if (servicio) servicio(juego);
}

}  // namespace

void Escena(Juego& juego, const EmpiezaPartida&)
{
    // The table has to be ready before the characters can introduce themselves at it.
    PreparaMesa(juego);
    Pausa(juego, 50);
    PunteroRaton(juego, PunteroFlecha);
    // From 30 matches on the person is taken to know the characters, and the introductions are
    // left out.
    if (juego.opciones.VecesJugadoAlMus < 30)
        for (int lugar = 1; lugar <= 3; ++lugar)
            PresentaJugador(juego, AsientoDeLugar(juego, lugar));
}

void Escena(Juego& juego, const PartidaIniciada&)
{
    MensajeUnRato(juego, "Iniciando partida...", 1000);
}

void Escena(Juego& juego, const AnunciaJuego&)
{
    // Clears whatever message is still up before the new one.
    OcultaMensaje(juego);
    MensajeUnRato(juego, "Nuevo juego...", 1000);
}

void Escena(Juego& juego, const EmpiezaJuego&)
{
    EfectoSonido(juego, Efecto::Cualquiera);
}

void Escena(Juego& juego, const SalvarPosible& s)
{
    MuestraBotonSalvar(juego, s.posible);
}

void Escena(Juego& juego, const EmpiezaMano&)
{
    CambiaComidaBebida(juego);
}

void Escena(Juego& juego, const ManoTerminada&)
{
    static const int kPausaMano[] = {8000, 4000, 2000, 1000};
    const int nivel = juego.opciones.NivelJuego;
    // Levels outside 0 to 3 wait 1000 ms, which also keeps the index within the table.
    Pausa(juego, nivel >= 0 && nivel <= 3 ? kPausaMano[nivel] : 1000);
}

void Escena(Juego& juego, const PartidaSalvandose&)
{
    Llama(juego, juego.servicios.SalvaPartida);
}

void Escena(Juego& juego, const PartidaTerminada& s)
{
    PunteroRaton(juego, PunteroFlecha);
    PintaTanteo(juego);
    // Only a match decided by the score reaches the records; one ended otherwise goes without note
    // or table.
    if (s.porTanteo) {
        MuestraInformacion(juego, "Se va a mostrar la tabla con los mejores jugadores de Mus");
        Llama(juego, juego.servicios.GuardaRecords);
    }
    // Independent of how the match ended: if it came from a saved one, that saved match is
    // deleted, after the records are done.
    if (s.cargada) Llama(juego, juego.servicios.BorraPartidaCargada);
}

void Escena(Juego& juego, const PartidaNueva&)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    MuestraInformacion(juego,
                       "Fichero de partida salvada no cargado, \r\nse inicia un partida nueva...");
    // Comes after the message, so the click and the note are over before the new match sounds.
    EfectoSonido(juego, Efecto::NuevaPartida);
}
