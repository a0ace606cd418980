// The about window ("Acerca de..."): its texts, the picture that changes by
// itself and the commands that only explain; the others open the main help,
// the records and the system information, which have their own functions. A
// window shows it through VistaAcercaDe and hands its commands to the
// functions below.
#pragma once

#include <array>
#include <string>

struct Juego;

inline constexpr const char* kTituloAcercaDe = "Acerca de...";
inline constexpr const char* kVersionAcercaDe = "Versión 2025-01";
inline constexpr const char* kFechaAcercaDe = "Enero 2025";
inline constexpr int kMsImagenAcercaDe = 3000;  // the picture at the top right changes

// Every text the window shows besides its commands: the two credit lines,
// then the paragraphs, top to bottom.
std::array<std::string, 7> TextosAcercaDe();

// The four commands that explain, each with its caption and its text.
struct ExplicacionAcercaDe {
    const char* rotulo;
    const char* texto;
};
extern const std::array<ExplicacionAcercaDe, 4> kExplicacionesAcercaDe;

class VistaAcercaDe {
  public:
    virtual ~VistaAcercaDe() = default;
    // Full screen, with TextosAcercaDe; returns at once.
    virtual void Muestra(const std::array<std::string, 7>& textos) = 0;
    // The picture at the top right, by its name in "Imagenes/".
    virtual void PonImagen(const std::string& imagen) = 0;
    virtual void Cierra() = 0;
};

struct EstadoAcercaDe {
    bool abierta = false;
    int temporizador = 0;  // the platform timer of the picture while it is up
};

// Shows the window with one of its two pictures, drawn anew every 3 s until
// it closes; the view and the state must last until then. A second call while
// it is up does nothing. Tag "CFAD".
void AcercaDe(Juego& juego, VistaAcercaDe& vista, EstadoAcercaDe& estado);
// Effect 10 and the explanation of command 0..3 in the information box.
void ExplicaAcercaDe(Juego& juego, int orden);
// " Cerrar esta ventana": effect 10; the picture stops and the window closes.
void CierraAcercaDe(Juego& juego, VistaAcercaDe& vista, EstadoAcercaDe& estado);
