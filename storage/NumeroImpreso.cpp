/*
 * Formats integers and doubles as text, adding the blanks and the comma by hand.
 */
#include "storage/NumeroImpreso.h"

#include <algorithm>
#include <cstdio>

std::string NumeroImpreso(std::int64_t valor)
{
    return (valor < 0 ? "" : " ") + std::to_string(valor) + " ";
}

std::string NumeroImpreso(double valor, int cifras)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*G", std::clamp(cifras, 1, 17), valor);
    std::string s = texto;
    // %G keeps the sign of a negative zero, which is dropped here.
    if (s == "-0") s = "0";
    std::replace(s.begin(), s.end(), '.', ',');
    return (s.front() == '-' ? "" : " ") + s + " ";
}
