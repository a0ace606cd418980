// A playout: the rest of a hand played on the search's own table, whose
// platform nothing shows and whose history nobody reads, with its own random
// engine. The seats replay the stretch's decisions so far, then play the
// choice being weighed, then follow the characters' own rules, every seat
// alike (a Maestro seat too; seat 0 plays as the sensible player). Signals
// are not passed: a seat only works out what its new hand merits. A deal
// weighs less where the others' noted words, in this stretch or in the ones
// before it with the same hands, do not fit it.
#pragma once

#include <optional>
#include <vector>

#include "players/BitacoraMano.h"
#include "rules/DecisionesAsientos.h"

struct Juego;
struct Tanteo;

class AsientosDeJugada : public DecisionesAsientos {
  public:
    // The replay of `tramo` (kept by the caller) and the choice after it.
    void Prepara(const TramoMano& tramo, DecisionAnotada candidata);
    // The replay went as noted and the choice was played.
    bool Valida() const { return jugada_ && !desviada_; }
    // How much the deal counts for the stretch's replay: less for every
    // noted decision of another seat that its rule would not take with
    // these cards.
    double Peso() const { return peso_; }

    void BorraSenas(Juego&) override {}
    int SenaMerecida(Juego& juego, int jugador) override;
    void TurnoDeSenas(Juego& juego, int jugador) override;
    bool DecideMus(Juego& juego, int jugador) override;
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override;
    void DescarteHumano(Juego& juego, int jugador) override;
    int EligeApertura(Juego& juego, int lance, int jugador) override;
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override;
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override;
    void EchaBronca(Juego&, int) override {}

  private:
    const TramoMano* tramo_ = nullptr;
    std::size_t siguiente_ = 0;
    DecisionAnotada candidata_{};
    bool jugada_ = false;
    bool desviada_ = false;
    double peso_ = 1;

    // The noted or weighed answer to this question; nothing once the rules decide.
    std::optional<int> Repite(Juego& juego, TipoDecision tipo, int jugador, int lance);
};

// The rules a playout follows once the replay is over, and the Maestro when
// it leaves a decision to them: the character's for seats 1..3, the sensible
// player's for seat 0, which has none.
bool ReglaMus(Juego& juego, int jugador);
std::array<bool, 4> ReglaDescarte(Juego& juego, int jugador);
int ReglaApertura(Juego& juego, int lance, int jugador);
int ReglaRespuesta(Juego& juego, int lance, int jugador);
int ReglaRespuestaOrdago(Juego& juego, int lance, int jugador);
// Seat 0's discard through the marks, as its panel leaves it.
void MarcaYDescarta(Juego& juego, const std::array<bool, 4>& tira);

// How much a deal counts for the words already said with the hands of now,
// in stretches that are over: less for each one its rule would not have said.
// `reparto` holds the deal; `mesa` is left as the last word found it.
double PesoDeIndicios(Juego& mesa, const MesaCartas& reparto, const std::vector<Indicio>& indicios,
                      int jugador);

// The slots of a discard as the seats' seam gives them, from its bits.
std::array<bool, 4> SlotsDeDescarte(int bits);

// What a hand's stones are worth to a pair: its stones minus the other
// pair's, where a pair that won the game gained exactly the stones it still
// needed (an órdago included) and the loser's stones of the hand are lost.
double ValorDelResultado(const Tanteo& antes, const Tanteo& despues, int piedrasPorJuego,
                         int pareja);

// Plays the rest of the hand on `mesa`, laid out as the stretch began and
// dealt, with `asientos` prepared; the result for `pareja`, or nothing when
// the replay left the noted path.
std::optional<double> JuegaResto(Juego& mesa, AsientosDeJugada& asientos, const TramoMano& tramo,
                                 int pareja);
