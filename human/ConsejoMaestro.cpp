/*
 * Offers the person advice once per decision and lays the answer out as panel lines.
 * AsientosAconsejados wraps the table's seats: for the person's seat it opens the advice, lets the
 * wrapped seats take the decision and closes the advice on the way out. Pide does its work while
 * that decision is still waiting, and pendiente_ tells it both that there is one and of which
 * kind.
 */
#include "human/ConsejoMaestro.h"

#include <algorithm>
#include <numeric>

#include "base/Juego.h"
#include "base/Registro.h"
#include "human/PanelOpciones.h"
#include "players/ResultadosBusqueda.h"
#include "rules/Asientos.h"

namespace {

constexpr const char* kTitulo = "¿Qué haría el Maestro?";
// Choices listed: the panel keeps to the side of the cards.
constexpr std::size_t kElegidasEnPanel = 6;

bool CajaArriba(const Juego& juego)
{
    const EstadoVentanas& v = juego.ventanas;
    return v.InformacionAbierta || v.preguntaVisible || v.avisoVisible;
}

}  // namespace

std::vector<std::string> LineasConsejo(const Consejo& consejo)
{
    // Parallel to candidatos: medias[i] belongs to candidatos[i]. Only the indices in orden are
    // sorted, so the two lists stay in step.
    const auto& medias = consejo.explicacion.medias;
    std::vector<std::size_t> orden(consejo.candidatos.size());
    std::iota(orden.begin(), orden.end(), std::size_t{0});
    // Stable, so choices with equal means keep their order in candidatos.
    std::stable_sort(orden.begin(), orden.end(),
                     [&](std::size_t a, std::size_t b) { return medias[a] > medias[b]; });
    const std::size_t elegido = consejo.explicacion.eleccion;
    // The Maestro's own choice always shows, in place of the last one listed.
    if (orden.size() > kElegidasEnPanel) {
        // With eight choices and the Maestro's ranked seventh (position 6), it changes places with
        // position 5 and survives the cut to six; the sixth best drops out instead.
        const auto suyo = std::find(orden.begin(), orden.end(), elegido);
        if (suyo - orden.begin() >= static_cast<std::ptrdiff_t>(kElegidasEnPanel))
            std::iter_swap(orden.begin() + kElegidasEnPanel - 1, suyo);
        orden.resize(kElegidasEnPanel);
    }
    std::vector<std::string> lineas = {kTitulo};
    for (const std::size_t i : orden)
        lineas.push_back((i == elegido ? "» " : "   ") + consejo.candidatos[i].nombre +
                         Cifra("  %+.2f", medias[i]));
    lineas.push_back("Jugaría: " + consejo.Elegido().nombre);
    return lineas;
}

std::vector<std::string> LineasConsejo(const SinConsejo& sin)
{
    return {kTitulo, "No aconseja aquí:", sin.porque};
}

void ConsejoMaestro::Abre(Juego& juego, TipoDecision tipo)
{
    // Cleared before the option is tested: with the advice switched off pendiente_ stays empty,
    // and Pide and Cierra both return at once.
    pendiente_.reset();
    dado_ = false;
    if (!juego.maestro.Consejo) return;
    pendiente_ = tipo;
    juego.plataforma.mesa.MuestraConsejo(true, {});
}

void ConsejoMaestro::Cierra(Juego& juego)
{
    if (!pendiente_) return;
    pendiente_.reset();
    dado_ = false;
    juego.plataforma.mesa.MuestraConsejo(false, {});
}

void ConsejoMaestro::Pide(Juego& juego)
{
    // Tested before dado_ is set, so asking under a box or during a pause does not use up the
    // decision's one answer.
    if (!pendiente_ || dado_ || CajaArriba(juego) || PartidaEnPausaAhora(juego)) return;
    // Set before Aconseja runs, so a request that came in while it works would change nothing.
    dado_ = true;
    const int asiento = AsientoHumano(juego);
    const auto consejo = consejero_.Aconseja(juego, *pendiente_, asiento);
    std::string linea = "Jug" + std::to_string(asiento) + " pidió consejo:";
    std::vector<std::string> panel;
    if (const auto* c = std::get_if<Consejo>(&consejo)) {
        linea += c->explicacion.linea;
        panel = LineasConsejo(*c);
    } else {
        const auto& sin = std::get<SinConsejo>(consejo);
        linea += " " + sin.porque;
        panel = LineasConsejo(sin);
    }
    Historial(juego, linea);
    ++juego.estadisticas.ConsejosPedidos;
    juego.plataforma.mesa.MuestraConsejo(true, panel);
}

template <typename F>
auto AsientosAconsejados::DeLaPersona(Juego& juego, int jugador, TipoDecision tipo, F decide)
{
    // Other seats decide without touching the advice, so nothing is offered on their turns.
    if (jugador != AsientoHumano(juego)) return decide();
    consejo_.Abre(juego, tipo);
    // Closed however the decision ends, the match's end included.
    struct Cierre {
        ConsejoMaestro& consejo;
        Juego& juego;
        ~Cierre() { consejo.Cierra(juego); }
    } cierre{consejo_, juego};
    // The destructor of cierre runs after decide has returned or thrown, so the advice stays open
    // for the whole wait. The deduced return type also lets the discard, which returns nothing,
    // pass through here.
    return decide();
}

bool AsientosAconsejados::DecideMus(Juego& juego, int jugador)
{
    return DeLaPersona(juego, jugador, TipoDecision::Mus,
                       [&] { return mesa_.DecideMus(juego, jugador); });
}

void AsientosAconsejados::DescarteHumano(Juego& juego, int jugador)
{
    DeLaPersona(juego, jugador, TipoDecision::Descarte,
                [&] { mesa_.DescarteHumano(juego, jugador); });
}

int AsientosAconsejados::EligeApertura(Juego& juego, int lance, int jugador)
{
    return DeLaPersona(juego, jugador, TipoDecision::Apertura,
                       [&] { return mesa_.EligeApertura(juego, lance, jugador); });
}

int AsientosAconsejados::EligeRespuesta(Juego& juego, int lance, int jugador, bool primero)
{
    return DeLaPersona(juego, jugador, TipoDecision::Respuesta,
                       [&] { return mesa_.EligeRespuesta(juego, lance, jugador, primero); });
}

int AsientosAconsejados::EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero)
{
    return DeLaPersona(juego, jugador, TipoDecision::RespuestaOrdago,
                       [&] { return mesa_.EligeRespuestaOrdago(juego, lance, jugador, primero); });
}
