#include "storage/AjustesMaestro.h"

#include "base/ErrorBorinda.h"
#include "storage/FicheroAnsi.h"

namespace {

constexpr std::string_view kRivales = "RivalesMaestros=";
constexpr std::string_view kCompanero = "CompaneroMaestro=";

std::string Valor(bool si)
{
    return si ? "Verdadero" : "Falso";
}

void Lee(const std::string& linea, std::string_view clave, bool& valor)
{
    if (!linea.starts_with(clave)) return;
    const std::string_view texto = std::string_view(linea).substr(clave.size());
    if (texto == "Verdadero") valor = true;
    if (texto == "Falso") valor = false;
}

}  // namespace

std::vector<std::string> LineasAjustesMaestro(const AjustesMaestro& ajustes)
{
    return {"; Borinda: el Maestro decide por los asientos de la máquina",
            std::string(kRivales) + Valor(ajustes.RivalesMaestros),
            std::string(kCompanero) + Valor(ajustes.CompaneroMaestro)};
}

AjustesMaestro LeeAjustesMaestro(const std::vector<std::string>& lineas)
{
    AjustesMaestro ajustes;
    for (const std::string& linea : lineas) {
        Lee(linea, kRivales, ajustes.RivalesMaestros);
        Lee(linea, kCompanero, ajustes.CompaneroMaestro);
    }
    return ajustes;
}

void GuardaAjustesMaestro(const std::string& carpetaDatos, const AjustesMaestro& ajustes,
                          const ModoEscritura& modo)
{
    if (carpetaDatos.empty()) return;
    try {
        EscribeFicheroAnsi(carpetaDatos + kFicheroMaestro, LineasAjustesMaestro(ajustes), modo);
    } catch (const ErrorBorinda&) {
    }
}

AjustesMaestro CargaAjustesMaestro(const std::string& carpetaDatos)
{
    if (carpetaDatos.empty()) return {};
    const auto bytes = LeeBytes(carpetaDatos + kFicheroMaestro);
    return bytes ? LeeAjustesMaestro(LineasAnsi(*bytes)) : AjustesMaestro{};
}
