// "¿Qué haría el Maestro?": while the person has a decision pending (mus, the
// discard, an opening, an answer), its key or its icon asks the Maestro what
// it would play there, from what the person's seat knows only; the panel
// beside the cards shows each choice with its mean and the Maestro's own
// until the decision is taken. The person still decides. The history notes
// the question ("Jug0 pidió consejo: ...") and the match counts it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "players/BitacoraMano.h"
#include "players/Consejo.h"
#include "rules/DecisionesAsientos.h"

// What the panel shows: the title, the choices best first with their means
// (the Maestro's marked "»"), and what it would play.
std::vector<std::string> LineasConsejo(const Consejo& consejo);
std::vector<std::string> LineasConsejo(const SinConsejo& sin);

class ConsejoMaestro {
  public:
    explicit ConsejoMaestro(Consejero& consejero) : consejero_(consejero) {}

    // The person's decision begins: the icon is offered, when the options
    // allow the advice. Ended: icon and panel go.
    void Abre(Juego& juego, TipoDecision tipo);
    void Cierra(Juego& juego);
    // One answer per decision: asked again, with a box or the pause up, or
    // with no decision pending, nothing changes.
    void Pide(Juego& juego);

  private:
    Consejero& consejero_;
    std::optional<TipoDecision> pendiente_;
    bool dado_ = false;
};

// The table's seats with the person's decisions opened and closed for the advice.
class AsientosAconsejados : public DecisionesAsientos {
  public:
    AsientosAconsejados(DecisionesAsientos& mesa, ConsejoMaestro& consejo)
        : mesa_(mesa), consejo_(consejo)
    {
    }

    void BorraSenas(Juego& juego) override { mesa_.BorraSenas(juego); }
    int SenaMerecida(Juego& juego, int jugador) override
    {
        return mesa_.SenaMerecida(juego, jugador);
    }
    void TurnoDeSenas(Juego& juego, int jugador) override { mesa_.TurnoDeSenas(juego, jugador); }
    bool DecideMus(Juego& juego, int jugador) override;
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override
    {
        return mesa_.EligeDescarte(juego, jugador);
    }
    void DescarteHumano(Juego& juego, int jugador) override;
    int EligeApertura(Juego& juego, int lance, int jugador) override;
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override;
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override;
    void AvisoRespuesta(Juego& juego, int codigo) override { mesa_.AvisoRespuesta(juego, codigo); }
    void EchaBronca(Juego& juego, int ganador) override { mesa_.EchaBronca(juego, ganador); }

  private:
    // The person's own decision, between Abre and Cierra.
    template <typename F>
    auto DeLaPersona(Juego& juego, int jugador, TipoDecision tipo, F decide);

    DecisionesAsientos& mesa_;
    ConsejoMaestro& consejo_;
};
