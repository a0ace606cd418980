// The table window's 100 ms timer: the clocks and the match time, the pause
// box and the minimised hold, the watchdogs of the sound flags and the
// computer players' eyes. It runs from the platform's timer: real time in
// windows, virtual time headless. While the pause shows, the tick only
// blinks its box: the match time stands still, and the match's own waits are
// held (see Pausa).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Juego;

struct EstadoMesa {
    std::int32_t DuracionPartida = 0;  // tenths of a second of match time
    bool PartidaEnPausa = false;       // the pause request; the 1 s step shows it
    // From the moment the human makes a signal until the next prompt the
    // computer players' eyes stay as they are (set by the signals' logic).
    bool OjosCongelados = false;
    std::int64_t ticks = 0;  // every tick of the table; the choice panel times with it
    // Re-entry guards of the help, system information and mixer windows,
    // cleared every 30 s so that a lost one does not block them for good.
    bool guardaAyuda = false;
    bool guardaInfoSistema = false;
    bool guardaMezclador = false;
    // The routines holding the match (see RetencionPartida), and the match's own.
    std::vector<int> rutinasQueRetienen;
    int rutinaPartida = 0;
    std::string textoHora = " 00:00";
    std::string textoDuracion = " 00:00";

    // The tick's own bookkeeping.
    int cuenta10 = 0, cuenta15 = 0, cuenta16 = 0, cuenta20 = 0, cuenta101 = 0, cuenta301 = 0;
    int ticksSinPaso = 9;         // the next ticks before one of the counts reaches its step
    bool enTick = false;          // held for the whole tick; an error leaves it held
    bool pausaMostrada = false;   // the pause box is up, blinking
    bool pausaContinuar = false;  // the box shows the continue picture
    int cuentaParpadeo = 0;
    double lecturaReloj = -1;  // seconds since midnight at the last correction; -1 none this match
    int temporizador = 0;      // the platform timer, 0 before the first table
};

// Starts the 100 ms timer once; it works only while the table is active.
void ArrancaTemporizadorMesa(Juego& juego);

// One tick of the timer.
void TickMesa(Juego& juego);

// Of the next ticks, at most maximo, those that would only move the counts
// (the table idle, or no step due yet) are counted as if they had run; says
// how many. The virtual clock counts them instead of running each.
int CuentaTicksVacios(Juego& juego, int maximo);

// The pause button and the pause box: effect 10, then the pause request
// toggles; the timer's 1 s step acts on it.
void CambiaPausa(Juego& juego);

// A new table's first look, before its first 10 s step: the time of day
// already, the match time at " 00:00", the names in light green and the
// version in blue.
void EmpiezaRelojesYRotulos(Juego& juego);

// The two clocks: the time of day and the match time, "hh:mm" each.
void ActualizaHora(Juego& juego);
void ActualizaDuracion(Juego& juego);
std::string TextoHora(int hora, int minuto);
std::string TextoDuracion(std::int32_t decimas);

// Adds back the match time that ticks lost while the game was held: the time
// since the last reading beyond the 10 s a correction period should take,
// at most 9.9 s, and only from 0.2 s on. Midnight restarts the reading.
void CorrigeDuracion(Juego& juego);
