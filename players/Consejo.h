// The Maestro's advice on a seat's pending decision: the very search it would
// make if it sat there, from what that seat knows only. The search reads the
// seat's own cards and throws and the log's notes of what was said and
// signalled; every hidden card is dealt anew on each sample. It runs on
// tables of its own with an engine of its own: neither the match nor its
// sequence of draws changes, whatever it is asked.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/Juego.h"
#include "players/BitacoraMano.h"
#include "players/Maestro.h"
#include "players/MesaDelMaestro.h"

struct Consejo {
    std::vector<Maestro::Candidato> candidatos;
    Maestro::Explicacion explicacion;  // the means in the candidates' order, and the line
    const Maestro::Candidato& Elegido() const { return candidatos[explicacion.eleccion]; }
};

// Where the Maestro would leave the decision to the rules: the mus corrido,
// or no deal of the hidden cards fits even the cards.
struct SinConsejo {
    std::string porque;
};

class Consejero {
  public:
    // `bitacora` sits between the match flow and the seats; each piece of
    // advice is the search of a Maestro seeded with `semilla`, as the same
    // Maestro seated there would make it.
    Consejero(const BitacoraMano& bitacora, DecisionesAsientos& personajes, int muestras,
              std::uint64_t semilla);

    std::variant<Consejo, SinConsejo> Aconseja(Juego& juego, TipoDecision tipo, int jugador);

  private:
    const BitacoraMano& bitacora_;
    DecisionesAsientos& personajes_;
    const int muestras_;
    const std::uint64_t semilla_;
    MesaDelMaestro mesaBusqueda_;
    MesaDelMaestro mesaCopia_;
    // What the search reads of the match besides the log: its own history
    // lines stay here, out of the match's.
    Juego copia_;
};
