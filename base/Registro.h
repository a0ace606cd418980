// The two logs of the data folder: the event log traces one run, the history
// accumulates a readable account of every match across runs. Both stay open
// for the run and each line reaches the file as it is written, so a crash of
// the program loses nothing written.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "storage/FicheroAnsi.h"

struct Juego;

inline constexpr const char* kFicheroEventos = "Borinda_v2025_Eventos.txt";
inline constexpr const char* kFicheroEventosAnterior = "Borinda_v2025_Eventos_anterior.txt";
inline constexpr const char* kFicheroHistorial = "Borinda_v2025_Historial.txt";
inline constexpr const char* kFicheroHistorialObsoleto = "Borinda_v2025Historial_obsoleto.txt";
inline constexpr long long kTopeHistorial = 10'000'000;
inline constexpr std::string_view kEvento = "--- Evento ---  ";

struct Registro {
    double inicioPrograma = 0;  // seconds since midnight; event-log times count from it
    // The simulator switches the file off for speed and watches every line
    // through the spy (its signature, its own transcript).
    bool historialEnFichero = true;
    std::function<void(std::string_view)> espiaHistorial;
    // Every event-log line's text, as it is written (the simulator's error check).
    std::function<void(std::string_view)> espiaEventos;
    // The startup rotations close them before they rename the files.
    FicheroAbierto eventos;
    FicheroAbierto historial;
};

// A log's path in the data folder; empty while the folders are not settled.
std::string RutaRegistro(const Juego& juego, const char* nombre);

// Event-log line for an elapsed time: the time truncated to hundredths in
// formatted-print style, " -> ", and the text from character column 16 on.
std::string LineaEventos(double transcurrido, std::string_view texto);

// Appends one line to the event log; never fails.
void RegistroEventos(Juego& juego, std::string_view texto);
// Appends one line to the history; never fails.
void Historial(Juego& juego, std::string_view texto);
// Whether a history line goes anywhere: a table with neither the file nor a
// spy (a search's playout) need not compose its lines.
bool HistorialLeido(const Juego& juego);
