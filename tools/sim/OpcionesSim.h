// The simulator's command line, GNU style: "--opcion valor" or "--opcion=valor".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct OpcionesSim {
    int partidas = 100;
    std::uint64_t semilla = 1;
    int piedras = 30;
    int vacas = 1;
    int reyes = 8;
    bool treintaYUna = true;
    int nivel = 2;
    // The person's seat; the other seats below are named as they are with the
    // person at seat 0 (seat 2 across, seats 1 and 3 at its sides).
    int asientoHumano = 0;
    std::array<int, 3> personajes = {1, 2, 3};  // characters of seats 1..3
    // Seat 2: "personaje", "legal" (random legal) or "jugador" (the sensible
    // player); seats 1 and 3: their characters or random legal.
    std::string companero = "personaje";
    bool rivalesAlAzar = false;
    bool rivalesMaestros = false;  // seats 1 and 3 searched by the Maestro
    int muestras = 0;              // deals per Maestro decision; 0: its own count
    int parejaRival = 0;           // 1..12: this character's traits in seats 1 and 3
    // For measuring: the traits (Astucia, HabilidadSenas, TendenciaFarol,
    // GanasDeMus) and the sides (1 opponents, 2 partner, 0 both) the level moves.
    std::array<bool, 4> rasgosNivel = {true, true, true, true};
    int ladoNivel = 0;
    bool igualaRespuestas = false;  // seat 0's pair answers as the other pair does
    bool igualaMus = false;         // seat 0 follows its partner's refusal of the mus
    int razones = 5;                // reason lines shown per pair
    std::string historial;          // absolute; empty: no transcript file
    std::string carpeta;            // absolute; empty: a temporary folder
    int salvarEnMano = 0;           // ask for save and quit during this hand of the first match
    std::string cargar;             // a saved match of the Partidas folder to continue
    // Seat 0: "jugador" (sensible), "azar" (any option shown), "guion" (the
    // answers of the file `guion`), "legal" (the random legal seat, without
    // the panel) or "maestro" (the search, without the panel). Seat 2 may be
    // "maestro" too.
    std::string humano = "jugador";
    std::string guion;  // absolute
    bool ayuda = false;

    bool HayMaestro() const
    {
        return rivalesMaestros || companero == "maestro" || humano == "maestro";
    }
};

// The usage text of --help.
extern const char* const kUsoSim;

// Nothing, with a one-line Spanish message naming the option, on a bad value.
std::optional<OpcionesSim> LeeOpcionesSim(const std::vector<std::string>& argumentos,
                                          std::string& error);
