// Run flags of the program's life: starting, exiting, the pointer shown; and
// the windows of the shell, which the desktop program registers here (none
// headless, unless a test does).
#pragma once

#include <string>

#include "plataforma/RelojYSistema.h"
#include "shell/DialogoSalir.h"
#include "shell/ServiciosVentanas.h"

class CierreVentanas;
class VistaMenu;
class VistaOpciones;

struct EstadoPrograma {
    bool arrancando = false;
    bool saliendo = false;
    TipoPuntero puntero = PunteroFlecha;

    VistaMenu* menu = nullptr;
    VistaOpciones* opciones = nullptr;
    CierreVentanas* ventanas = nullptr;
    VistaDialogoSalir* dialogoSalir = nullptr;  // behind the table's close button
    EstadoDialogoSalir estadoDialogoSalir;
    ServiciosVentanas servicios;
    int segundosMenu = 0;               // the main menu's 1 s timer
    int temporizadorMenu = 0;           // its platform timer, 0 before it starts
    std::string descripcionEscenario;   // what the options screen shows of the scene
    bool paginaPausaLaPartida = false;  // the help page in our window paused the match
};
