// The exit dialog of the table window ("Salir del MUS..."): what it shows,
// how long it waits and what each of its three choices does. A window shows
// it through VistaDialogoSalir and hands each click to the choice's function.
#pragma once

#include <string>

struct Juego;

inline constexpr const char* kTituloDialogoSalir = "Salir del MUS...";
inline constexpr const char* kCabeceraDialogoSalir = "¿Qué quieres hacer ahora?";
inline constexpr const char* kSalirSinSalvar = " Salir del MUS y terminar la partida sin salvar";
inline constexpr const char* kSeguirJugando = " Quiero seguir jugando";
inline constexpr const char* kSalvarYSalir = " Salvar la partida después del recuento y salir";
inline constexpr const char* kYaEligioSalvar = "Ya ha elegido salvar la partida";

class VistaDialogoSalir {
  public:
    virtual ~VistaDialogoSalir() = default;
    // Shows the dialog, with the caption the save choice has now; returns at once.
    virtual void Muestra(const std::string& rotuloSalvar) = 0;
    virtual void Cierra() = 0;
};

// The dialog's answer flag: set by any choice, read by the wait. While it is
// open a second request does nothing.
struct EstadoDialogoSalir {
    bool respondido = false;
    bool abierto = false;
};

// Shows the dialog (effect 13) and waits, polling every 250 ms, for a choice;
// after 15 s without one it closes anyway. Its own close box does nothing. A
// failure is critical (tag "SDM").
void DialogoSalir(Juego& juego, VistaDialogoSalir& vista, EstadoDialogoSalir& estado);

// The three choices; each plays effect 10 first.
void EligeSalirSinSalvar(Juego& juego, EstadoDialogoSalir& estado);
void EligeSeguirJugando(Juego& juego, EstadoDialogoSalir& estado);
void EligeSalvarYSalir(Juego& juego, EstadoDialogoSalir& estado);
