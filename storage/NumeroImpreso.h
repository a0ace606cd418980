// Numbers as a formatted print writes them into the program's files: a blank
// before a number that is not negative, "-" before a negative one, a blank
// after every number, "," as the decimal separator and no trailing zeros.
#pragma once

#include <cstdint>
#include <string>

std::string NumeroImpreso(std::int64_t valor);

// Up to cifras significant digits (15 for a double, 7 for a single).
std::string NumeroImpreso(double valor, int cifras = 15);

// Booleans are stored as -1 and 0: "-1 " and " 0 ".
inline std::string BooleanoImpreso(bool valor)
{
    return NumeroImpreso(std::int64_t{valor ? -1 : 0});
}
