/*
 * Turns the Maestro's settings into key=value lines and back, and saves and loads them in the data
 * folder. Loading takes the values and the check for completeness from the same lines in two
 * separate passes, so a damaged file still gives what can be read. Saving is silent about failure,
 * while loading tells the player about damage.
 */
#include "storage/AjustesMaestro.h"

#include "base/ErrorBorinda.h"
#include "base/Juego.h"
#include "storage/FicheroAnsi.h"
#include "storage/FicherosDelJugador.h"

namespace {

// Each key includes its "=", so what follows it is exactly the value. Blanks around the "=" or a
// different letter case make the line unknown.
constexpr std::string_view kRivales = "RivalesMaestros=";
constexpr std::string_view kCompanero = "CompaneroMaestro=";
constexpr std::string_view kConsejo = "ConsejoMaestro=";

// These words must stay the ones `Lee` compares with, or saved files would read back as damaged.
std::string Valor(bool si)
{
    return si ? "Verdadero" : "Falso";
}

// True when the line sets the value.
bool Lee(const std::string& linea, std::string_view clave, bool& valor)
{
    if (!linea.starts_with(clave)) return false;
    const std::string_view texto = std::string_view(linea).substr(clave.size());
    // Any other text leaves `valor` as it was and returns false: "RivalesMaestros=verdadero"
    // changes nothing.
    if (texto == "Verdadero") valor = true;
    if (texto == "Falso") valor = false;
    return texto == "Verdadero" || texto == "Falso";
}

std::string SiNo(bool si)
{
    return si ? "sí" : "no";
}

}  // namespace

std::vector<std::string> LineasAjustesMaestro(const AjustesMaestro& ajustes)
{
    return {"; Borinda: el Maestro decide por los asientos de la máquina",
            std::string(kRivales) + Valor(ajustes.RivalesMaestros),
            std::string(kCompanero) + Valor(ajustes.CompaneroMaestro),
            std::string(kConsejo) + Valor(ajustes.Consejo)};
}

AjustesMaestro LeeAjustesMaestro(const std::vector<std::string>& lineas)
{
    AjustesMaestro ajustes;
    for (const std::string& linea : lineas) {
        // The results are ignored because a line matches one key at most. With repeated keys the
        // last valid line wins: "Falso" followed by "quizá" stays false.
        Lee(linea, kRivales, ajustes.RivalesMaestros);
        Lee(linea, kCompanero, ajustes.CompaneroMaestro);
        Lee(linea, kConsejo, ajustes.Consejo);
    }
    return ajustes;
}

void GuardaAjustesMaestro(const std::string& carpetaDatos, const AjustesMaestro& ajustes,
                          const ModoEscritura& modo)
{
    // Without a folder the bare file name would be written in the current one.
    if (carpetaDatos.empty()) return;
    try {
        EscribeFicheroAnsi(carpetaDatos + kFicheroMaestro, LineasAjustesMaestro(ajustes), modo);
    } catch (const ErrorBorinda&) {
    }
}

Lectura LecturaAjustesMaestro(const std::vector<std::string>& lineas)
{
    bool rivales = false;
    bool companero = false;
    for (const std::string& linea : lineas) {
        AjustesMaestro a;
        // `Lee` comes first in the "or" so that it runs on each line; one valid line is enough,
        // even if a later one is not. The values go to a scratch copy and are dropped.
        rivales = Lee(linea, kRivales, a.RivalesMaestros) || rivales;
        companero = Lee(linea, kCompanero, a.CompaneroMaestro) || companero;
    }
    if (!rivales) return {"no dice si los rivales son maestros"};
    if (!companero) return {"no dice si el compañero es maestro"};
    return {};
}

void CargaAjustesMaestro(Juego& juego)
{
    // Reset first, so the early returns below leave the defaults and not earlier settings.
    juego.maestro = {};
    if (juego.carpetas.datos.empty()) return;
    const std::string ruta = juego.carpetas.datos + kFicheroMaestro;
    FicheroDelJugador f = LeeFicheroDelJugador(juego, ruta);
    if (f.estado == FicheroDelJugador::Estado::Falta) return;
    const std::vector<std::string> lineas = LineasAnsi(f.texto.ansi);
    // In any other state the values stay at their defaults and `f.dano` keeps the reader's own
    // reason.
    if (f.estado == FicheroDelJugador::Estado::Leido) {
        juego.maestro = LeeAjustesMaestro(lineas);
        const Lectura lectura = LecturaAjustesMaestro(lineas);
        if (lectura.Entera()) return;
        f.dano = lectura.dano;
    }
    const AjustesMaestro& m = juego.maestro;
    // ApartaDanado runs while the text is being built, so before the notice is given. A file
    // holding only "RivalesMaestros=Verdadero" gives "rivales maestros, sí; compañero maestro,
    // no".
    AvisaRecuperacion(juego, "Los ajustes del Maestro, " + NombreDeFichero(ruta) +
                                 ", estaban dañados: " + f.dano +
                                 ". Quedan como se pudieron leer: rivales maestros, " +
                                 SiNo(m.RivalesMaestros) + "; compañero maestro, " +
                                 SiNo(m.CompaneroMaestro) + ". " + ApartaDanado(juego, ruta));
}
