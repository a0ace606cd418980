// The kinds of signal a seat may pass and the declarations it may speak. They
// live with the rules because the mus stage reads the partner's merited kind;
// the signals themselves are the players' business.
#pragma once

#include <cstdint>

// Signal kinds; 4 is not used. 100..102 are spoken declarations.
enum TipoSena : std::int16_t {
    kSinSena = 0,
    kSena2Reyes = 1,
    kSena3Reyes = 2,
    kSenaDuples = 3,
    kSena2Pitos = 5,
    kSena3Pitos = 6,
    kSena31 = 7,
    kSenaSolomillo = 8,
    kSenaCiego = 9,
    kDeclaraPares = 100,
    kDeclaraJuego = 101,
    kDeclaraParesYJuego = 102,
};
