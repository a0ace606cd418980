/*
 * Parses the options text through a table that maps each key to a function storing its value.
 * LeeOpciones looks up every field, applies it at once and stops at the first value that does not
 * convert, leaving the earlier ones in place. Only a text with the program's header is then
 * checked for completeness. Ranges are not checked here: a number that fits its type is stored,
 * and AsientosValidos is there for the caller to test the seats.
 */
#include "storage/LectorOpciones.h"

#include <functional>
#include <map>
#include <set>
#include <string>

#include "storage/CamposFichero.h"
#include "storage/FicheroAnsi.h"

namespace {

// How each key read back converts its value into the options. False: the value
// does not convert and reading stops.
using Asignacion = std::function<bool(OpcionesPartida&, const std::string&)>;

// Takes a pointer to a member, so one template serves every 16-bit option. The field is written
// only after a successful conversion; on failure it keeps its former value.
template <class Campo>
Asignacion A16(Campo campo)
{
    return [campo](OpcionesPartida& o, const std::string& v) {
        const auto n = Entero16DeCampo(v);
        if (n) o.*campo = *n;
        return n.has_value();
    };
}

template <class Campo>
Asignacion ABool(Campo campo)
{
    return [campo](OpcionesPartida& o, const std::string& v) {
        const auto b = BooleanoDeCampo(v);
        if (b) o.*campo = *b;
        return b.has_value();
    };
}

Asignacion AJugador(int asiento)
{
    return [asiento](OpcionesPartida& o, const std::string& v) {
        const auto n = Entero16DeCampo(v);
        if (n) o.JugadorGlobalQueJuega[asiento] = *n;
        return n.has_value();
    };
}

const std::map<std::string, Asignacion>& ClavesOpciones()
{
    // Built on the first call and shared by later ones.
    static const std::map<std::string, Asignacion> claves = {
        {"PiedrasPorJuego", A16(&OpcionesPartida::PiedrasPorJuego)},
        {"VacasPorPartida", A16(&OpcionesPartida::VacasPorPartida)},
        {"ReyesPitos4", ABool(&OpcionesPartida::ReyesPitos4)},
        {"TreintaYUnaReal", ABool(&OpcionesPartida::TreintaYUnaReal)},
        {"LugarDeLaPartida", A16(&OpcionesPartida::LugarDeLaPartida)},
        {"NivelJuego", A16(&OpcionesPartida::NivelJuego)},
        {"VocesActivadas", ABool(&OpcionesPartida::VocesActivadas)},
        {"MusicaActivada", ABool(&OpcionesPartida::MusicaActivada)},
        {"LenguajeTaberna", ABool(&OpcionesPartida::LenguajeTaberna)},
        {"VecesJugadoAlMus",
         [](OpcionesPartida& o, const std::string& v) {
             const auto n = Entero32DeCampo(v);
             if (n) o.VecesJugadoAlMus = *n;
             return n.has_value();
         }},
        {"NombreJugador",
         [](OpcionesPartida& o, const std::string& v) {
             // Text has no invalid form, so this never stops the reading. The name is held in
             // UTF-8, hence the conversion.
             o.NombreJugador = Cp1252AUtf8(v);
             return true;
         }},
        {"JugadorGlobalQueJuega(1)", AJugador(1)},
        {"JugadorGlobalQueJuega(2)", AJugador(2)},
        {"JugadorGlobalQueJuega(3)", AJugador(3)},
    };
    return claves;
}

// The options in the order the program writes them.
constexpr const char* kOrdenEscrito[] = {
    "LugarDeLaPartida",
    "PiedrasPorJuego",
    "VacasPorPartida",
    "ReyesPitos4",
    "TreintaYUnaReal",
    "NivelJuego",
    "VocesActivadas",
    "MusicaActivada",
    "LenguajeTaberna",
    "VecesJugadoAlMus",
    "NombreJugador",
    "JugadorGlobalQueJuega(1)",
    "JugadorGlobalQueJuega(2)",
    "JugadorGlobalQueJuega(3)",
};

}  // namespace

bool AsientosValidos(const OpcionesPartida& o)
{
    // Character indices run 1..12; 0 would leave seat 3 with no character.
    for (int k = 1; k <= 3; ++k) {
        const int indice = o.JugadorGlobalQueJuega[k];
        // Seat 2 accepts 2, 5, 8 and 11, so different seats can never hold the same character.
        if (indice < 1 || indice > 12 || indice % 3 != k % 3) return false;
    }
    return true;
}

Lectura LeeOpciones(std::string_view bytes, OpcionesPartida& opciones)
{
    const auto& claves = ClavesOpciones();
    std::set<std::string> leidas;
    bool algunaClave = false;
    for (const std::string& campo : CamposDelimitados(bytes)) {
        const auto par = SeparaClave(campo, kTopeValorOpciones);
        if (!par) continue;
        // Date and time are taken and not used.
        if (MismaClaveSinMayusculas(par->clave, "Fecha") || par->clave == "Hora") {
            algunaClave = true;
            continue;
        }
        const auto it = claves.find(par->clave);
        if (it == claves.end()) continue;
        algunaClave = true;
        if (!it->second(opciones, par->valor)) {
            // Cut before the conversion: in Windows-1252 a character is one byte, so the cut
            // cannot split one, as it could in UTF-8.
            return {"se detuvo en «" + Cp1252AUtf8(campo.substr(0, kTopeValorOpciones)) +
                    "», un número que no cabe"};
        }
        leidas.insert(par->clave);
    }
    if (!algunaClave) return {"no tiene ninguna opción"};
    if (bytes.find(kCabeceraFicheroOpciones) != std::string_view::npos) {
        // Walks the written order, not the map's alphabetical one, so the message names the point
        // of the cut: a file ending after NivelJuego reports VocesActivadas.
        for (const char* clave : kOrdenEscrito)
            if (!leidas.contains(clave)) return {std::string("se acaba antes de ") + clave};
        // All keys can be present and the last value still be wrong: a final 12 cut to 1 converts
        // without complaint, and only the missing line end gives it away.
        if (!bytes.ends_with('\n')) return {"se acaba a mitad de su última línea"};
    }
    return {};
}
