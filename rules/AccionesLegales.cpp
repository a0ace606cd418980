/*
 * Lists what a seat may do at a given moment of a hand, and compares two actions by content.
 * AccionesLegales picks the list by phase, leaving the mus, the discard and the answers to a bet
 * to their own helpers and writing out the openings itself. Nothing here changes the state.
 * MismaAccion lets a caller look an action up in that list.
 */
#include "rules/AccionesLegales.h"

#include <algorithm>

#include "rules/TurnosDeMano.h"

namespace {

constexpr TipoSena kSenas[] = {kSena2Reyes, kSena3Reyes, kSenaDuples,   kSena2Pitos,
                               kSena3Pitos, kSena31,     kSenaSolomillo};
constexpr int kAperturas[] = {2, 3, 5, 10, 15};
constexpr int kSubidas[] = {2, 3, 5, 10};

void DelMus(const EstadoDeMano& e, int asiento, std::vector<Accion>& legales)
{
    legales.push_back(accion::Mus{});
    legales.push_back(accion::CortaMus{});
    // In the mus, Paso is not a general right: PuedeCederMus decides it for each seat.
    if (PuedeCederMus(e, asiento)) legales.push_back(accion::Paso{});
    // While musCorrido holds there are no signals and no declarations, just the words above.
    if (e.musCorrido) return;
    if (e.senaPasada[asiento] == kSinSena)
        for (const TipoSena tipo : kSenas)
            legales.push_back(accion::PasaSena{tipo});
    // Only the first of each pair speaks its hand, and once a deal.
    if (e.vez % 2 == 0 && e.declaracion[asiento] == kSinSena) {
        // The true declaration is offered only if the hand has one; the bluff is offered either
        // way.
        const TipoSena cierta = DeclaracionCierta(e, asiento);
        if (cierta != kSinSena) legales.push_back(accion::Declara{cierta});
        legales.push_back(accion::Declara{kSenaCiego});
    }
}

void DelDescarte(const EstadoDeMano& e, int asiento, std::vector<Accion>& legales)
{
    // Each number from 1 to 15 is a set of hand positions, one bit per card: 5 is binary 0101 and
    // discards cards 0 and 2. Starting at 1 leaves out the empty discard.
    for (int huecos = 1; huecos < 16; ++huecos) {
        accion::Descarta d;
        for (int h = 0; h < 4; ++h)
            if (huecos >> h & 1) d.cartas.push_back(e.manos[asiento][h]);
        legales.push_back(std::move(d));
    }
}

void DeRespuesta(const EstadoDeMano& e, std::vector<Accion>& legales)
{
    legales.push_back(accion::Quiero{});
    legales.push_back(accion::NoQuiero{});
    const int envite = e.apuestas.EnviteActual;
    // An órdago cannot be raised, so only yes and no remain.
    if (envite >= kOrdago) return;
    // A raise that would reach the órdago's stones is the órdago itself.
    for (const int piedras : kSubidas)
        if (envite + piedras < kOrdago) legales.push_back(accion::Envido{piedras});
    legales.push_back(accion::Ordago{});
}

}  // namespace

std::vector<Accion> AccionesLegales(const EstadoDeMano& estado, int asiento)
{
    std::vector<Accion> legales;
    // An empty list is the answer for a seat out of turn, as it is for a finished hand.
    if (asiento != estado.turno) return legales;
    switch (estado.fase) {
        case FaseMano::Mus:
            DelMus(estado, asiento, legales);
            break;
        case FaseMano::Descarte:
            DelDescarte(estado, asiento, legales);
            break;
        case FaseMano::Apertura:
            legales.push_back(accion::Paso{});
            for (const int piedras : kAperturas)
                legales.push_back(accion::Envido{piedras});
            legales.push_back(accion::Ordago{});
            break;
        case FaseMano::Respuesta:
            DeRespuesta(estado, legales);
            break;
        case FaseMano::Terminada:
            break;
    }
    return legales;
}

bool MismaAccion(const Accion& a, const Accion& b)
{
    // Past this line both hold the same alternative, so the std::get calls on `b` cannot throw.
    if (a.index() != b.index()) return false;
    if (const auto* e = std::get_if<accion::Envido>(&a))
        return e->piedras == std::get<accion::Envido>(b).piedras;
    if (const auto* s = std::get_if<accion::PasaSena>(&a))
        return s->tipo == std::get<accion::PasaSena>(b).tipo;
    if (const auto* d = std::get_if<accion::Declara>(&a))
        return d->tipo == std::get<accion::Declara>(b).tipo;
    if (const auto* d = std::get_if<accion::Descarta>(&a)) {
        // Copies are sorted, so neither action's own card order changes.
        auto x = d->cartas;
        auto y = std::get<accion::Descarta>(b).cartas;
        std::sort(x.begin(), x.end());
        std::sort(y.begin(), y.end());
        return x == y;
    }
    return true;
}
