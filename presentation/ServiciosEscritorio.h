// What the desktop does for the program beyond its own windows: the audio
// mixer, the file manager and minimising the program. The core decides when
// and what to tell; a platform only launches (ServiciosEscritorio).
#pragma once

struct Juego;

class ServiciosEscritorio {
  public:
    virtual ~ServiciosEscritorio() = default;
    // Each returns at once; false when nothing could be started.
    virtual bool LanzaMezclador() = 0;
    // The user's home folder in the desktop's file manager.
    virtual bool AbreCarpetaPersonal() = 0;
    virtual void MinimizaPrograma() = 0;
};

// Re-entry guard of the file manager: once per guard period, cleared by the
// main menu's 30 s reset. The mixer's guard is EstadoMesa::guardaMezclador.
struct EstadoEscritorio {
    bool guardaExplorador = false;
};

// The audio mixer; when it cannot be started, an alert and an error line in
// the event log. A request while one is handled does nothing.
void AbreMezclador(Juego& juego, ServiciosEscritorio& escritorio);

// The file manager on the home folder, once per guard period, with its
// event-log line; when none opens, the user is told.
void AbreExplorador(Juego& juego, ServiciosEscritorio& escritorio);

// " Ocultar y parar el Borinda ": minimises the program, then AbreExplorador.
void OcultaYParaBorinda(Juego& juego, ServiciosEscritorio& escritorio);
