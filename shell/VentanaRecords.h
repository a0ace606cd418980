// The records window ("Los mejores al MUS"): the fifteen best results with the
// human's current one highlighted. It closes by itself after 20 s or by its
// close command; its own close box does nothing. A window shows the rows
// through VistaRecords and hands its commands to the functions below.
#pragma once

#include <array>
#include <string>

struct Juego;

inline constexpr const char* kTituloRecords = "Los mejores al MUS";
inline constexpr std::array<const char*, 6> kColumnasRecords = {
    " Nombre ", " Fecha ", "Tanteo Nosotros", "Tanteo Ellos", " Nivel ", " Puntos "};
inline constexpr int kMsRecordsAbiertos = 20000;

struct FilaRecordsMostrada {
    std::string numero;  // "1º".."15º"
    std::array<std::string, 6> columnas;
    bool actual = false;  // yellow and bold
};

class VistaRecords {
  public:
    virtual ~VistaRecords() = default;
    // Full screen, with the version text; returns at once.
    virtual void Muestra(const std::array<FilaRecordsMostrada, 15>& filas,
                         const std::string& version) = 0;
    virtual void Cierra() = 0;
};

struct EstadoRecords {
    bool abierta = false;  // a second request while it is up does nothing
    bool cerrar = false;   // the close command ends the wait
};

// The rows as the window shows them, from the table of records.
std::array<FilaRecordsMostrada, 15> FilasRecords(Juego& juego);

// Shows the window (effect 13) and returns when it has closed. Tag "MLM".
void MuestraRecords(Juego& juego, VistaRecords& vista, EstadoRecords& estado);
// A click on a column head: what the scores mean.
void ExplicaColumnaRecords(Juego& juego);
// " Cerrar esta ventana": effect 10; the wait ends.
void CierraRecords(Juego& juego, EstadoRecords& estado);
