// The installation folder (read-only resources) and the per-user work folder
// (options, logs, saved matches), settled once at startup. Every folder name
// ends in "/"; a special folder the system cannot give is "/" alone, so a
// length of two or less means "not available".
#pragma once

#include <string>
#include <vector>

#include "storage/FicheroAnsi.h"

struct Juego;

// Identifiers of the special folders, as the desktop shell numbers them.
enum CarpetaEspecialId : int {
    kCarpetaEscritorio = 0,
    kCarpetaProgramas = 2,
    kCarpetaMenuInicio = 11,
    kCarpetaAplicaciones = 26,
    kCarpetaWindows = 36,
    kCarpetaSistema = 37,
};

inline constexpr const char* kNombreAplicacion = "Borinda_v2025";

struct Carpetas {
    // Chosen before startup: the absolute installation folder to make current,
    // and (tests, simulator) a work folder to use instead of the user's.
    std::string instalacionElegida;
    std::string aplicacionElegida;

    std::string instalacion;  // "./" once it is the current folder
    std::string aplicacion;
    std::string trabajo;  // empty until the write test passes
    std::string datos;
    std::string partidas;
    std::string escritorio = "/";
    std::string menuInicio = "/";
    std::string programas = "/";
    std::string windows = "/";
    std::string sistema = "/";
    // How the options, records and saved-game files are replaced: durable in
    // the desktop program; tests interrupt the program after a line.
    ModoEscritura escritura;
    // What was recovered from the player's damaged files, not yet shown.
    std::vector<std::string> recuperaciones;
};

// Settles and checks the folders, rotates the event log and writes the run's
// header lines to both logs. Ends the program when it cannot go on.
void PreparaCarpetas(Juego& juego);

bool ExisteFichero(Juego& juego, const std::string& ruta);  // name or "*?" pattern
bool ExisteCarpeta(Juego& juego, const std::string& ruta);
bool CreaCarpeta(Juego& juego, const std::string& ruta);  // true only when it created it
bool BorraFichero(Juego& juego, const std::string& ruta);
std::string CarpetaEspecial(Juego& juego, int identificador);
bool PruebaEscritura(Juego& juego, const std::string& carpeta);

// The installation folder for an executable at rutaEjecutable: the build
// tree's "recursos/" beside it, or the installed share folder. Empty when
// neither holds the resources.
std::string BuscaCarpetaInstalacion(const std::string& rutaEjecutable);
