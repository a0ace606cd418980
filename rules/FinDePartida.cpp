/*
 * Decides whether the match is over and, if so, closes it: the person is told the reason, the
 * state flags are set, the pairs hear their verdicts and a new match is offered. FinalDeLaPartida
 * only reads the score and the save request; FinDePartida makes all the changes, and makes none
 * when the match goes on.
 */
#include "rules/FinDePartida.h"

// The end of a match: decided after every hand from the match length, or from
// the human's request to save and quit.
#include <string>

#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "rules/Asientos.h"
#include "rules/Partida.h"
#include "rules/PeticionesPersona.h"
#include "rules/Sucesos.h"
#include "rules/Tanteo.h"

namespace {

enum class Final { Ninguno, UnJuego, UnaVaca, TresVacas, Salvar };

// The save request is only the starting value, so an ending by score replaces it: if the last vaca
// is won in the hand after which the person wanted to save, the match ends as won. With a length
// other than 0, 1 or 3 only the save request can end it.
Final FinalDeLaPartida(const Juego& juego)
{
    const Tanteo& t = juego.tanteo;
    Final fin = juego.partida.SalvarAlTerminar ? Final::Salvar : Final::Ninguno;
    switch (juego.opciones.VacasPorPartida) {
        case 0:
            if (t.Juegos[0] > 0 || t.Juegos[1] > 0) fin = Final::UnJuego;
            break;
        case 1:
            if (t.Vacas[0] == 1 || t.Vacas[1] == 1) fin = Final::UnaVaca;
            break;
        case 3:
            if (t.Vacas[0] == 3 || t.Vacas[1] == 3) fin = Final::TresVacas;
            break;
        default:
            break;
    }
    return fin;
}

const char* const kBroncas[] = {
    "Habéis jugado de pena. Mejor que os dediquéis al parchís.",
    "Si los burros jugaran al mus, os ganarían.",
    "Es lamentable vuestra manera de jugar.",
    "Totalmente penosos.",
    "Lamentable vuestro juego.",
    "Caca de la vaca.",
};

const char* const kAlabanzas[] = {
    "Habéis hecho una demostración de buen juego.",
    "¡qué exhibición!.",
    "Con vuestro juego habría que establecer los Oscar del MUS.",
    "Magistrales.",
    "La coordinación ha sido vuestra mejor arma.",
    "Los maestros del mus.",
};

// A pair's number is also its lower seat, so pair 1 names seats 1 and 3. The line break puts the
// verdict under the names.
std::string NombresPareja(const Juego& juego, int pareja)
{
    return NombreAsiento(juego, pareja) + " y " + NombreAsiento(juego, pareja + 2) + "\r\n";
}

}  // namespace

bool FinDePartida(Juego& juego)
{
    return Protegido(
        juego, "VSTLP",
        [&] {
            const Final fin = FinalDeLaPartida(juego);
            if (fin == Final::Ninguno) return false;
            const Tanteo& t = juego.tanteo;
            // The pair is taken from the person's seat, not fixed at 0: a person at seat 1 makes
            // nosotros pair 1.
            const int nosotros = ParejaDe(AsientoHumano(juego));
            const int ellos = 1 - nosotros;
            bool perdimos = false;
            switch (fin) {
                case Final::UnJuego:
                    AvisaPersona(juego, TipoMensaje::Informacion,
                                 "La partida ha terminado, se disputaba 1 solo JUEGO. ");
                    Historial(juego, "*** 1 Juego terminado ***");
                    perdimos = t.Juegos[nosotros] <= t.Juegos[ellos];
                    break;
                case Final::UnaVaca:
                    AvisaPersona(juego, TipoMensaje::Informacion,
                                 "La partida ha terminado, se disputaba 1 sola VACA. ");
                    Historial(juego, "*** 1 Vaca terminada ***");
                    perdimos = t.Vacas[nosotros] <= t.Vacas[ellos];
                    break;
                case Final::TresVacas:
                    AvisaPersona(juego, TipoMensaje::Informacion,
                                 "La partida ha terminado, se disputaban 3 VACAS. ");
                    Historial(juego, "*** 3 Vacas terminadas ***");
                    // Three vacas to one for the person's pair gives false. An equal count would
                    // be taken as a loss.
                    perdimos = t.Vacas[nosotros] <= t.Vacas[ellos];
                    break;
                // Only Salvar arrives here, as Ninguno has already returned. perdimos keeps its
                // initial value and is not used.
                default:
                    AvisaPersona(juego, TipoMensaje::Informacion,
                                 "Como quieres continuar esta partida otro día, se "
                                 "salvará la partida y se saldrá del Borinda");
                    Anuncia(juego, PartidaSalvandose{});
                    Historial(juego, "--->   Salvar partida");
                    break;
            }
            juego.plataforma.sistema.ProcesaEventos();
            EstadoPartida& p = juego.partida;
            // The flags change before the verdicts and the final question, so whatever runs while
            // those messages are up already finds the match closed.
            p.PartidaEnMarcha = false;
            p.MesaActiva = false;
            p.PartidaTerminada = true;
            p.JuegoTerminado = true;
            const bool porTanteo = fin != Final::Salvar;
            if (porTanteo) {
                // Turns the person's view back into a pair number: nosotros 1 with perdimos false
                // makes pair 0 the losers, and 1 - perdedores gives the winners.
                const int perdedores = perdimos ? nosotros : ellos;
                // The 6 is the length of kBroncas, and of kAlabanzas below; change it along with
                // the tables.
                AvisaPersona(juego, TipoMensaje::Informacion,
                             NombresPareja(juego, perdedores) + kBroncas[Aleatorio(juego, 6)]);
                AvisaPersona(
                    juego, TipoMensaje::Informacion,
                    NombresPareja(juego, 1 - perdedores) + kAlabanzas[Aleatorio(juego, 6)]);
            }
            Anuncia(juego, PartidaTerminada{porTanteo, p.PartidaCargada});
            // Asked after a save as well. Accepting closes the open windows for the restart, while
            // declining only raises SalirDelPrograma and leaves the exit to whoever reads it.
            if (PreguntaPersona(
                    juego, TipoMensaje::Pregunta,
                    "¿Deseas comenzar una partida nueva? (si elige CANCELAR, se terminará el "
                    "Borinda)")) {
                CierraVentanasDe(juego, "reiniciar partida");
            } else {
                p.SalirDelPrograma = true;
            }
            // True means the match is over, whichever answer was given; the caller learns from
            // SalirDelPrograma whether to leave.
            return true;
        },
        false);
}
