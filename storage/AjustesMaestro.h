// Whether the Maestro takes the computer seats' decisions: kept in a file of
// its own beside the options file, which keeps its exact lines. Read and
// written at the same moments as the options.
#pragma once

#include <string>
#include <vector>

#include "storage/FicheroAnsi.h"

inline constexpr const char* kFicheroMaestro = "Borinda_maestro.ini";

struct AjustesMaestro {
    bool RivalesMaestros = false;   // seats 1 and 3
    bool CompaneroMaestro = false;  // seat 2
    bool Alguno() const { return RivalesMaestros || CompaneroMaestro; }
};

std::vector<std::string> LineasAjustesMaestro(const AjustesMaestro& ajustes);
// Unknown lines and values are skipped, so a damaged file reads as off.
AjustesMaestro LeeAjustesMaestro(const std::vector<std::string>& lineas);

// In the data folder; a file that cannot be written is left as it was, a
// missing one reads as off.
void GuardaAjustesMaestro(const std::string& carpetaDatos, const AjustesMaestro& ajustes,
                          const ModoEscritura& modo);
AjustesMaestro CargaAjustesMaestro(const std::string& carpetaDatos);
