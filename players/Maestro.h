// The Maestro: a computer seat whose mus, discard and betting decisions come
// from a search instead of its character's rules. At each decision it deals
// the cards it cannot see many times, as far as they agree with what the seat
// knows, plays the rest of the hand silently once per deal and per choice,
// and keeps the choice with the best mean result for its pair. Its signals,
// its reproach and its mus corrido stay the character's. Every search writes
// one history line with each choice and its mean.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Juego.h"
#include "base/MotorMT64.h"
#include "players/BitacoraMano.h"
#include "players/JugadaSilenciosa.h"
#include "rules/DecisionesAsientos.h"

inline constexpr int kMuestrasMaestro = 200;  // deals per decision, unless told
inline constexpr int kMaximoMuestrasMaestro = 10000;

class Maestro : public DecisionesAsientos {
  public:
    // `mesaPropia` is the platform of the search's own table, which nothing
    // shows; `bitacora` must sit between the match flow and the seats;
    // `personajes` decides for seats 1..3 whatever the search leaves to the
    // character. The same seed and the same match give the same decisions.
    Maestro(Plataforma& mesaPropia, const BitacoraMano& bitacora, DecisionesAsientos& personajes,
            int muestras, std::uint64_t semilla);

    void BorraSenas(Juego& juego) override;
    int SenaMerecida(Juego& juego, int jugador) override;
    void TurnoDeSenas(Juego& juego, int jugador) override;
    bool DecideMus(Juego& juego, int jugador) override;
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override;
    void DescarteHumano(Juego& juego, int jugador) override;
    int EligeApertura(Juego& juego, int lance, int jugador) override;
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override;
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override;
    void EchaBronca(Juego& juego, int ganador) override;

    struct Candidato {
        int valor;
        std::string nombre;
    };
    // The index of the best candidate for the seat's pending decision, after
    // its history line; -1 when the character must decide (a mus corrido, or
    // no deal of the hidden cards fits even the cards).
    int Busca(Juego& juego, TipoDecision tipo, int jugador,
              const std::vector<Candidato>& candidatos);

    // The last search that chose: each candidate's mean, in the candidates'
    // order, the one chosen, and its line's figures after "Maestro:".
    struct Explicacion {
        std::vector<double> medias;
        std::size_t eleccion = 0;
        std::string linea;
    };
    const Explicacion& UltimaExplicacion() const { return explicacion_; }

    // The playouts its searches played, and those that kept to the notes.
    struct CuentaJugadas {
        long long jugadas = 0;
        long long validas = 0;
    };
    const CuentaJugadas& Jugadas() const { return jugadas_; }

  private:
    Juego mesa_;
    const BitacoraMano& bitacora_;
    DecisionesAsientos& personajes_;
    AsientosDeJugada asientosJugada_;
    const int muestras_;
    MotorMT64 motor_;
    GeneradorAzar azarJugada_;  // each playout's draws, seeded once per deal
    CuentaJugadas jugadas_;
    Explicacion explicacion_;
};
