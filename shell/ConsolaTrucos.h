// The trick console, for trying the game out: behind an access phrase, one
// command per opening (show the deck, turn every card up, say every line,
// show the computer players' reasoning, give a game, deal a strong hand).
// Opened by a double click on a window's version label. A window shows the
// input and message boxes through VistaConsolaTrucos and hands back each
// answer through RespondeConsola.
#pragma once

#include <optional>
#include <string>

struct Juego;

class VistaConsolaTrucos {
  public:
    virtual ~VistaConsolaTrucos() = default;
    // An input box with its title and prompt; returns at once.
    virtual void PideTexto(const std::string& titulo, const std::string& pregunta) = 0;
    // A plain message box with an Aceptar; returns at once.
    virtual void MuestraMensaje(const std::string& titulo, const std::string& texto) = 0;
    // Takes down whichever box is up.
    virtual void Cierra() = 0;
};

// The access phrase the console asks for: a setting of the program, apart
// from the options file; compared with the answer in lower case.
std::string FraseClavePorDefecto();

struct EstadoConsolaTrucos {
    std::string fraseClave = FraseClavePorDefecto();
    bool abierta = false;  // a second opening meanwhile does nothing
    bool respondido = false;
    std::optional<std::string> respuesta;  // none: cancelled
};

// The command list as the second box shows it.
inline constexpr const char* kOrdenesConsola =
    "ver baraja, ver cartas, no ver cartas\r\n"
    "todas las voces, pensamiento, no pensamiento, aperitivos, plantas, reset emails, \r\n"
    "juego nosotros, juego ellos, duples, solomillo";

// Asks for the phrase, then for a command, and runs it; a wrong phrase or a
// cancelled box ends it without a word. Never raises.
void ConsolaTrucos(Juego& juego, VistaConsolaTrucos& vista, EstadoConsolaTrucos& estado);
// An input box's answer (none: Cancelar) or the message box's Aceptar. Every
// box the view shows must answer once, its close box as Cancelar: the console
// waits for it.
void RespondeConsola(EstadoConsolaTrucos& estado, std::optional<std::string> texto);
// Runs one command exactly as written; an unknown one says "Nada de nada".
void OrdenConsola(Juego& juego, VistaConsolaTrucos& vista, EstadoConsolaTrucos& estado,
                  const std::string& orden);
