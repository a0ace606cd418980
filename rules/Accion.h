// What a seat says or does when it is asked, as a value that names its
// meaning: never a position in a list of options. Today the person's panel
// answers with these; the flow still takes its own codes, which the seat
// that answered converts.
#pragma once

#include <variant>

#include "rules/TiposSena.h"

// Named inside accion:: beside the game's routines of the same words
// (accion::Mus is a seat's word, Mus the stage).
namespace accion {

struct Paso {};
// An opening or a raise of `piedras` stones ("Envido" is 2, "Meto 5" is 5,
// "3 más" raises by 3).
struct Envido {
    int piedras = 2;
};
struct Quiero {};
struct NoQuiero {};
struct Ordago {};
struct Mus {};
struct CortaMus {};  // "No hay mus"
// The seat's own signal to its partner.
struct PasaSena {
    TipoSena tipo = kSinSena;
};
// A spoken declaration: pares, juego, both, or the bluff "voy ciego".
struct Declara {
    TipoSena tipo = kSinSena;
};

}  // namespace accion

using Accion =
    std::variant<accion::Paso, accion::Envido, accion::Quiero, accion::NoQuiero, accion::Ordago,
                 accion::Mus, accion::CortaMus, accion::PasaSena, accion::Declara>;
