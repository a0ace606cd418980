// The desktop program's command line, read before any window system starts:
// its own options (--help, --version, --asiento), the options the window system takes
// for itself (-platform xcb, -display :1, -style fusion...), and whether
// there is a screen to start on at all. Every answer is one text for the
// terminal and the program's exit code.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct OrdenPrograma {
    enum Tipo { Jugar, Ayuda, Version, Error };
    Tipo tipo = Jugar;
    // The help, the version, or the one error line, each ending in a line
    // break; empty to play.
    std::string texto;
    int codigo = 0;          // the exit code when the program does not play
    std::string plataforma;  // the window system asked for, by -platform or QT_QPA_PLATFORM
    int asientoHumano = 0;   // the person's seat, drawn at the bottom of the table
};

// Reads an environment variable: nullptr when unset.
using LeeEntorno = std::function<const char*(const char*)>;

// `argumentos` without the program's name. A bad option or a stray word
// ends with code 2; no screen (the default window system, or xcb, with
// neither DISPLAY nor WAYLAND_DISPLAY), with code 1.
OrdenPrograma LeeLineaDeOrdenes(const std::vector<std::string>& argumentos,
                                const LeeEntorno& entorno);

// The one line said when the window system `plataforma` (empty: Qt's own
// choice) did not start: which one, and the screen it was to open.
std::string TextoPantallaFallida(const std::string& plataforma, const LeeEntorno& entorno);
