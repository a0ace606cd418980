/*
 * Pure helpers without state that turn seats, numbers and clip names into voice digits and file
 * names, and file sizes into milliseconds.
 */
#include "presentation/Clips.h"

#include <cctype>

char DigitoPareja(int asiento)
{
    // The added 2 folds negative seats in: -1 % 2 is -1, then (-1 + 2) % 2 is 1, giving '1'.
    return ((asiento % 2) + 2) % 2 == 0 ? '0' : '1';
}

std::string NombreClipNumero(int numero, char digito)
{
    return std::to_string(numero) + "_" + digito;
}

std::string FicheroClip(std::string_view nombre)
{
    const auto primero = nombre.find_first_not_of(' ');
    // A name of blanks alone has nothing to trim and yields the bare extension.
    if (primero == std::string_view::npos) return ".wav";
    nombre = nombre.substr(primero, nombre.find_last_not_of(' ') - primero + 1);
    std::string fichero;
    fichero.reserve(nombre.size() + 4);
    for (const char c : nombre) {
        fichero += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return fichero + ".wav";
}

double DuracionEstimadaMs(std::int64_t bytesFichero)
{
    // 22050 bytes give about 1094 ms; a negative size counts as no length.
    return bytesFichero < 0 ? 0.0 : static_cast<double>(bytesFichero) * 1100.0 / 22168.0;
}
