/*
 * Translates refusal codes to and from their wire names through one table, and words the refusal
 * for a differing protocol version.
 */
#include "red/Protocolo.h"

#include <array>
#include <utility>

namespace Red {

namespace {

constexpr std::array<std::pair<CodigoRechazo, std::string_view>, 10> kNombres = {{
    {CodigoRechazo::Version, "version"},
    {CodigoRechazo::Formato, "formato"},
    {CodigoRechazo::Tamano, "tamano"},
    {CodigoRechazo::Desconocido, "desconocido"},
    {CodigoRechazo::Ritmo, "ritmo"},
    {CodigoRechazo::Mesa, "mesa"},
    {CodigoRechazo::Asiento, "asiento"},
    {CodigoRechazo::Ficha, "ficha"},
    {CodigoRechazo::Estado, "estado"},
    {CodigoRechazo::Limite, "limite"},
}};

}  // namespace

std::string_view NombreRechazo(CodigoRechazo codigo)
{
    // The fallback is also the real name of Formato, so a code without a row would be read back as
    // that one.
    for (const auto& [c, nombre] : kNombres)
        if (c == codigo) return nombre;
    return "formato";
}

bool RechazoPorNombre(std::string_view nombre, CodigoRechazo& codigo)
{
    // `codigo` is left as it was when the name is unknown; the bool is the only sign of it.
    for (const auto& [c, n] : kNombres)
        if (n == nombre) {
            codigo = c;
            return true;
        }
    return false;
}

std::string TextoVersionDistinta(int suya)
{
    return "Este servidor habla la versión " + std::to_string(kVersionProtocolo) +
           " del protocolo de Borinda y su programa la " + std::to_string(suya) +
           ": para jugar en esta mesa, instale la misma versión de Borinda que el servidor";
}

}  // namespace Red
