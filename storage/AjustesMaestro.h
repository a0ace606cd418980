// Whether the Maestro takes the computer seats' decisions: kept in a file of
// its own beside the options file, which keeps its exact lines. Read and
// written at the same moments as the options.
#pragma once

#include <string>
#include <vector>

#include "storage/FicheroAnsi.h"
#include "storage/Lectura.h"

struct Juego;

inline constexpr const char* kFicheroMaestro = "Borinda_maestro.ini";

struct AjustesMaestro {
    bool RivalesMaestros = false;   // seats 1 and 3
    bool CompaneroMaestro = false;  // seat 2
    // The person may ask it what it would play ("¿Qué haría el Maestro?").
    // A file without the line, as every one written before it, reads as on.
    bool Consejo = true;
    bool Alguno() const { return RivalesMaestros || CompaneroMaestro; }
};

std::vector<std::string> LineasAjustesMaestro(const AjustesMaestro& ajustes);
// Unknown lines and values are skipped, so what a damaged file lacks reads as off.
AjustesMaestro LeeAjustesMaestro(const std::vector<std::string>& lineas);
// Whole when both seats' settings are there, each "Verdadero" or "Falso";
// the advice's line may be missing.
Lectura LecturaAjustesMaestro(const std::vector<std::string>& lineas);

// In the data folder; a file that cannot be written is left as it was.
void GuardaAjustesMaestro(const std::string& carpetaDatos, const AjustesMaestro& ajustes,
                          const ModoEscritura& modo);
// Into juego.maestro: a missing file reads as off; of a damaged one, what it
// still says, and it is kept aside with a notice to the player.
void CargaAjustesMaestro(Juego& juego);
