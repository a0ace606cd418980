// The match options screen's rules: what it shows when it opens and what each
// of its controls does. The screen shows through VistaOpciones (registered in
// juego.programa.opciones) and hands each click to one function here. It
// holds no state of its own: the values live in juego.opciones.
#pragma once

#include "shell/VistaOpciones.h"

struct Juego;

// The controls of the screen other than the options; a label and its icon run
// the same command.
enum class OrdenOpciones : int {
    Escenario,             // the scene's thumbnail
    RotuloNombre,          // "Su Nombre ->"
    ExperienciaCompanero,  // the partner's experience bar: the scene's description
    Ayuda,                 // " Ayuda e instrucciones del Borinda"
    GuardarYCerrar,        // " Guardar y cerrar"
};

// The texts of the screen.
inline constexpr const char* kTituloOpciones = "Borinda. Opciones de partida.";
inline constexpr const char* kCabeceraOpciones = "Opciones de la Partida de Mus";
inline constexpr const char* kGrupoOpcionesPartida = "Opciones de partida de Borinda";
inline constexpr const char* kGrupoOtrasOpciones = "Otras opciones del Borinda";
inline constexpr const char* kGrupoJugadores = "Jugadores de la partida";
inline constexpr const char* kCompanero = " Compañero";
inline constexpr const char* kParejaContraria = " Pareja contraria";
inline constexpr const char* kRotuloNombreJugador = " Nombre:";
inline constexpr const char* kRotuloExperiencia = " Experiencia:";
inline constexpr const char* kGrupoLugar = "Lugar donde se juega la partida";
inline constexpr const char* kConsejoLugar = "Haz click aquí para cambiar el lugar de la partida";
inline constexpr const char* kRotuloDificultadOpciones = "Dificultad de la partida ->";
inline constexpr const char* kAyudaOpciones = " Ayuda e instrucciones del Borinda";
inline constexpr const char* kGuardarYCerrar = " Guardar y cerrar";

// Opens the screen: the options in their order, the characters, the name
// box, the version, then the scene; clears the startup flag. Tag "CFOP".
void AbrePantallaOpciones(Juego& juego);
// An option's label or icon: changes the option and plays effect 10.
void ClicOpcion(Juego& juego, OpcionPantalla opcion);
// Runs a control.
void OrdenDeOpciones(Juego& juego, OrdenOpciones orden);
// A portrait of seat 1..3: the next character of the seat.
void ClicJugadorOpciones(Juego& juego, int asiento);
