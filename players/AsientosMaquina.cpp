/*
 * Puts the computer characters' rules behind the seat interface: each decision is checked for a
 * computer seat, handed to a free function and its answer returned. The class has no fields of its
 * own; what it reads and changes lives in Juego. An unusable seat raises an exception instead of
 * an answer.
 */
#include "players/AsientosMaquina.h"

#include <stdexcept>
#include <string>

#include "base/Juego.h"
#include "players/CalculosMaquina.h"
#include "players/DecisionMus.h"
#include "players/Senas.h"
#include "rules/Lances.h"

namespace {

[[noreturn]] void NoDecide(int jugador)
{
    throw std::logic_error("AsientosMaquina no decide por el Jug" + std::to_string(jugador));
}

// The range is tested first, then the human's seat as the match gives it. Without this guard
// CalculosMaquina would log a wrong seat and decide for another one.
void SoloMaquina(const Juego& juego, int jugador)
{
    if (jugador < 0 || jugador > 3 || jugador == AsientoHumano(juego)) NoDecide(jugador);
}

}  // namespace

void AsientosMaquina::BorraSenas(Juego& juego)
{
    BorraSenasJugadores(juego);
}

int AsientosMaquina::SenaMerecida(Juego& juego, int jugador)
{
    return juego.senas.SenaMerecida.at(static_cast<std::size_t>(jugador));
}

void AsientosMaquina::TurnoDeSenas(Juego& juego, int jugador)
{
    // The call below needs its leading colons: unqualified, the name would find this method and
    // recurse without end.
    SoloMaquina(juego, jugador);
    ::TurnoDeSenas(juego, jugador);
}

bool AsientosMaquina::DecideMus(Juego& juego, int jugador)
{
    SoloMaquina(juego, jugador);
    return DecideMusMaquina(juego, jugador);
}

std::array<bool, 4> AsientosMaquina::EligeDescarte(Juego& juego, int jugador)
{
    SoloMaquina(juego, jugador);
    return DescarteElegido(juego, jugador);
}

void AsientosMaquina::DescarteHumano(Juego&, int jugador)
{
    NoDecide(jugador);
}

int AsientosMaquina::EligeApertura(Juego& juego, int lance, int jugador)
{
    SoloMaquina(juego, jugador);
    // The flow takes openings as an index, so the code is translated: kMeto5 becomes 3. The two
    // answer methods return their codes untranslated.
    return IndiceDeApertura(CalculosMaquina(juego, jugador, lance, kApertura));
}

int AsientosMaquina::EligeRespuesta(Juego& juego, int lance, int jugador, bool)
{
    SoloMaquina(juego, jugador);
    return CalculosMaquina(juego, jugador, lance, kRespuestaEnvite);
}

int AsientosMaquina::EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool)
{
    SoloMaquina(juego, jugador);
    return CalculosMaquina(juego, jugador, lance, kRespuestaOrdago);
}

void AsientosMaquina::EchaBronca(Juego&, int)
{
    throw std::logic_error("La bronca no es una decisión de los asientos de la máquina");
}
