// The decisions of the hand so far, kept for the search. It sits between the
// match flow and the seats, passes every question on, and notes what each
// seat chose in the current stretch of the hand (one exchange of the mus
// stage, or one lance's betting) with the table as that stretch began: a
// playout lays that table down and replays the stretch up to the decision.
// It also keeps what a seat learns on the way: the cards it threw, the
// exchange in which each seat's signal became known, and the words of the
// stretches already over that were said with the hands the seats hold now.
#pragma once

#include <array>
#include <vector>

#include "players/EstadoMano.h"
#include "rules/Cartas.h"
#include "rules/DecisionesAsientos.h"

enum class TipoDecision { Mus, Descarte, Apertura, Respuesta, RespuestaOrdago };

struct DecisionAnotada {
    TipoDecision tipo;
    int jugador;
    int valor;  // the answer; for a discard, bit h set for slot h thrown
};

struct TramoMano {
    bool enLances = false;
    int lance = -1;  // the lance being bet, while enLances
    int muses = -1;  // MusesEnMano of the exchange, in the mus stage
    bool corrido = false;
    EstadoMano inicio;
    std::vector<DecisionAnotada> decisiones;
};

// A word said in a stretch already over, with the table just before it: a
// search asks what its rule would have said there with each deal.
struct Indicio {
    EstadoMano antes;
    TipoDecision tipo;
    int jugador;
    int lance;  // -1 in the mus stage
    int valor;
};

class BitacoraMano : public DecisionesAsientos {
  public:
    // The seats it passes the questions to, before the first one.
    void Envuelve(DecisionesAsientos& asientos) { asientos_ = &asientos; }

    // The current stretch; nothing before the hand's first question.
    const TramoMano* Tramo() const { return hayTramo_ ? &tramo_ : nullptr; }
    // The words of the stretches over since the cards last changed hands:
    // the cut of the mus and the bets of the lances already played.
    const std::vector<Indicio>& Indicios() const { return indicios_; }
    // The cards this seat has thrown in this hand.
    const std::vector<Carta>& Tiradas(int jugador) const { return tiradas_[jugador]; }
    // The exchange (MusesEnMano) in which the seat's passed or caught signal
    // appeared; -1 while it has none.
    int RondaSena(int jugador) const { return rondaSena_[jugador]; }

    void BorraSenas(Juego& juego) override;
    int SenaMerecida(Juego& juego, int jugador) override;
    void TurnoDeSenas(Juego& juego, int jugador) override;
    bool DecideMus(Juego& juego, int jugador) override;
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override;
    void DescarteHumano(Juego& juego, int jugador) override;
    int EligeApertura(Juego& juego, int lance, int jugador) override;
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override;
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override;
    void AvisoRespuesta(Juego& juego, int codigo) override;
    void EchaBronca(Juego& juego, int ganador) override;

  private:
    DecisionesAsientos* asientos_ = nullptr;
    bool hayTramo_ = false;
    TramoMano tramo_;
    std::array<std::vector<Carta>, 4> tiradas_;
    std::array<int, 4> rondaSena_{-1, -1, -1, -1};
    std::vector<Indicio> indicios_;
    std::vector<Indicio> indiciosTramo_;

    void EntraEnMus(const Juego& juego);
    void EntraEnLance(const Juego& juego, int lance);
    void Anota(const Juego& juego, const EstadoMano& antes, TipoDecision tipo, int jugador,
               int valor);
    void NotaSenas(const Juego& juego);
};
