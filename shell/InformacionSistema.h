// The system information window ("Borinda"): the machine, the disk, the work
// folder and whether the screen suits the table. It pauses a match while it
// is up. A window shows its lines through VistaInformacionSistema and hands
// its two commands to the functions below.
#pragma once

#include <string>
#include <vector>

struct Juego;

enum class ColorLinea : int { Normal = 0, Verde, Amarillo, Rojo };

struct LineaInformacion {
    std::string texto;
    ColorLinea color = ColorLinea::Normal;
    bool operator==(const LineaInformacion&) const = default;
};

class VistaInformacionSistema {
  public:
    virtual ~VistaInformacionSistema() = default;
    // Shows the window with its lines, top to bottom; returns at once.
    virtual void Muestra(const std::vector<LineaInformacion>& lineas) = 0;
    virtual void Cierra() = 0;
};

struct EstadoInformacionSistema {
    bool abierta = false;
};

// The window's lines; the last tells of the screen's resolution.
std::vector<LineaInformacion> LineasInformacionSistema(Juego& juego);

// Shows the window; a screen narrower than 900 pixels is also told in a box
// and noted in the history. Nothing while it is up or busy. Tag "IS".
void InformacionSistema(Juego& juego, VistaInformacionSistema& vista,
                        EstadoInformacionSistema& estado);
// " Copiar ficheros de diagnosis e historial en el escritorio".
void CopiaDiagnosisAlEscritorio(Juego& juego);
// " Cerrar esta ventana": the window closes and the match resumes.
void CierraInformacionSistema(Juego& juego, VistaInformacionSistema& vista,
                              EstadoInformacionSistema& estado);
