// Where each piece of the table window lies, in twips of its 9612 x 6012
// design, and which control a point of the window falls on. The window paints
// from these places (the cards and the deck from the places the game put in
// the record) and asks HitMesa about its clicks, so what it shows and what a
// click reaches are the same rectangles; both are tested without Qt.
#pragma once

#include <array>
#include <string>

#include "presentation/Escala.h"
#include "presentation/GeometriaPersonajes.h"
#include "presentation/MesaDibujada.h"

inline constexpr int kAnchoMesa = 9612;
inline constexpr int kAltoMesa = 6012;
inline constexpr unsigned kColorFondoMesa = 0x400040;  // RGB(64, 0, 64)

// The fixed places of the window.
Rectangulo LugarBaraja(int lugar);         // 0..3
Rectangulo LugarBurbuja(int asiento);      // the oval
Rectangulo LugarColaBurbuja(int asiento);  // its tail's picture
// 0..3 the seats, 4 the version; a computer seat's name by its character.
Rectangulo LugarNombre(int asiento, int personaje);
Rectangulo LugarPanel(const PanelDibujado& panel);        // the whole choice panel, lowered
Rectangulo LugarTituloPanel(const PanelDibujado& panel);  // "Elige una opción"
Rectangulo LugarOpcion(const PanelDibujado& panel, int indice);
Rectangulo LugarTiempoSenas(const PanelDibujado& panel);  // the caption; the bar below it
Rectangulo LugarBarraSenas(const PanelDibujado& panel);
Rectangulo LugarPanelSenas();
Rectangulo LugarOpcionSena(int indice);
Rectangulo LugarBotonSena(int lado);  // 0 beside seat 1, 1 beside seat 3
Rectangulo LugarDescarte();
Rectangulo LugarEstado();
Rectangulo LugarReloj(int reloj);  // 0 the time, 1 the match's duration: caption and digits
Rectangulo LugarTituloReloj(int reloj);
Rectangulo LugarCifrasReloj(int reloj);
Rectangulo LugarMarcador();
// The score board's rows of pair 0 (Nosotros) or 1 (Ellos): the label, the
// stone picture, the game pictures and, after them, the cow pictures.
Rectangulo LugarRotuloPareja(int pareja);
Rectangulo LugarPiedrasPareja(int pareja);
Rectangulo LugarCuentaPiedras(int pareja);  // the number beside the stones
Rectangulo LugarJuegoPareja(int pareja, int indice);
Rectangulo LugarVacaPareja(int pareja, int huecosJuego, int indice);
Rectangulo LugarIconoImpaciencia(int indice);
Rectangulo LugarPlanta(int indice);  // 0..7, about the table's edges
// The Maestro's advice on the right, between the right seat's cards and the
// choice panel at its tallest, clear of every card and of the signal
// buttons; its icon above it. The panel's height follows its lines (at most
// kLineasConsejo).
inline constexpr int kLineasConsejo = 8;
Rectangulo LugarConsejo(int lineas);
Rectangulo LugarLineaConsejo(int lineas, int indice);
Rectangulo LugarIconoConsejo();
Rectangulo LugarCajaPausa();
Rectangulo LugarBarraIzquierda();
Rectangulo LugarBarraDerecha();
Rectangulo LugarIconoBarra(int barra, int posicion);  // barra 0 left, 1 right
Rectangulo LugarInfoJugador(int asiento, int personaje);
// The food and drink before seat 1..3, beside the character's cards.
Rectangulo LugarComidaBebida(int asiento, int personaje);

inline constexpr const char* kTextosOpcionSena[8] = {
    "31",      "Duples", "Solomillo", "Ciego", "Medias de Reyes", "Medias de Pitos",
    "2 Reyes", "2 Pitos"};

// What lies under a point of the window. indice: the option, card slot or
// signal label; the seat for BotonSena, InfoJugador; the icon for Ayuda (0
// this screen, 1 the program, 2 the web page).
struct ControlMesa {
    enum Tipo {
        Ninguno,
        Opcion,
        Carta,
        Descarte,
        OpcionSena,
        BotonSena,
        Voces,
        InfoJugador,
        Comida,
        Estadisticas,
        Ayuda,
        Salvar,
        Pausa,
        Minimizar,
        Cerrar,
        Consejo,
    } tipo = Ninguno;
    int indice = 0;
    bool operator==(const ControlMesa&) const = default;
};
// The topmost clickable control shown at window pixel (x, y). personajes:
// the characters of seats 1..3, whose mouths and pictures take clicks.
ControlMesa HitMesa(const MesaDibujada& mesa, const std::array<int, 4>& personajes,
                    const FactoresEscala& f, int x, int y);

// The tooltip of what lies at window pixel (x, y); empty for none.
// personajes: the characters of seats 1..3, whose mouths and pictures talk.
std::string ConsejoMesa(const MesaDibujada& mesa, const std::array<int, 4>& personajes,
                        const FactoresEscala& f, int x, int y);

// The keyboard of the table: what a key does with the record as it is. foco:
// the option the arrows stand on. The pause key pauses and continues; while
// the pause box shows, space and Enter continue and no other key plays. The
// advice key asks the Maestro while its icon is offered.
enum class TeclaMesa { Caracter, Arriba, Abajo, Intro, Pausa, Consejo };
struct AccionTecla {
    enum Tipo { Nada, MueveFoco, Opcion, Carta, Descarte, Caracter, Pausa, Consejo } tipo = Nada;
    int valor = 0;
    bool operator==(const AccionTecla&) const = default;
};
AccionTecla AccionTeclaMesa(const MesaDibujada& mesa, int foco, TeclaMesa tecla, int caracter);
