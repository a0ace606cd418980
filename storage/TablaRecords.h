// The records table "Los mejores al MUS": the fifteen best results of the
// human, kept in the data folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Lectura.h"

inline constexpr const char* kFicheroRecords = "Borinda_v2025_LosMejores.txt";
inline constexpr int kFilasVisibles = 15;  // rows 0..14 are shown and saved
inline constexpr int kFilaOculta = 15;     // catches out-of-range positions on reading
inline constexpr std::size_t kTopeValorRecords = 16;

struct FilaRecord {
    std::string nombre;
    std::string fecha;
    std::string tanteoNosotros;
    std::string tanteoEllos;
    std::string nivel;
    std::int32_t puntos = 0;
};

using TablaDeRecords = std::array<FilaRecord, kFilaOculta + 1>;

// Score of one pair as the records and the points formula see it.
struct ResultadoPareja {
    int vacas = 0;
    int juegos = 0;
    int piedras = 0;
};

struct Records {
    TablaDeRecords TablaRecords;
    int FilaActual = 14;
    std::int32_t PuntosHumano = 0;
    // The match difficulty 0..200 the score is weighed by; set whenever the
    // characters are seated (80 is Avanzado's base, before any are).
    int Dificultad = 80;
};

// Rows 0..14 "Jugador 0".."Jugador 14" with 4500 - 300 x row points; row 15 empty.
TablaDeRecords TablaRecordsPorDefecto();

// The human's score: the whole part of max(0, raw) x (dificultad / 100)^3,
// where raw weighs cows, games and stones of both pairs. Exact integer maths.
std::int32_t PuntosDelResultado(const ResultadoPareja& nosotros, const ResultadoPareja& ellos,
                                int dificultad);

// "P=12  J=1  V=1".
std::string TextoTanteoRecords(const ResultadoPareja& pareja);

inline constexpr const char* kCabeceraRecords = "[RECORDS]";

// The saved file's lines (UTF-8): "[RECORDS]" and eight lines per row 0..14.
std::vector<std::string> LineasRecords(const TablaDeRecords& tabla);

// Pure reader: fills the rows named by the "Posicion=" lines (row 0 until the
// first one; a position outside 0..15 goes to row 15), cutting every value to
// 16 characters. Not whole when a number does not convert (what was read
// stays), when no key is known, or when a file that begins "[RECORDS]" holds
// fewer than the 15 rows the program writes or ends inside a line.
Lectura LeeRecordsDeBytes(std::string_view bytes, TablaDeRecords& tabla);

// Sorts rows 0..14 by points, highest first, never letting a row pass an
// equal one above it; returns where the row at filaSeguida ended.
int OrdenaRecords(TablaDeRecords& tabla, int filaSeguida);
