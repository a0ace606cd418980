// The main menu's rules: its commands and what each one does, the quick
// icons, the portraits, the name box, the one-second timer and the close box.
// The window shows through VistaMenu (registered in juego.programa.menu) and
// hands each click to one function here. While the program starts
// (juego.programa.arrancando) most commands do nothing; the options screen,
// the system information, the quick icons, the portraits, the minimising
// commands and the name box work at any time.
#pragma once

#include <string>

struct Juego;

// The commands of the window. A label and its icon run the same command,
// except the start icon, which starts without question or message.
enum class OrdenMenu : int {
    ComenzarPartida,        // " Comenzar una partida nueva de MUS "
    ComenzarPartidaIcono,   // its icon
    CargarPartida,          // " Cargar partida salvada "
    OpcionesAvanzadas,      // " Opciones avanzadas de partida"
    Ayuda,                  // " Ayuda e instrucciones"
    AcercaDe,               // " Acerca del Borinda"
    Mejores,                // " Los mejores jugadores "
    InfoSistema,            // " Informacion del sistema"
    Ocultar,                // " Ocultar y parar el Borinda " and the icon at the top right
    Salir,                  // " SALIR del Borinda " and its icon
    RotuloNombre,           // "Su Nombre ->"
    RotuloDificultad,       // "Dificultad de la partida -> "
    PorcentajeDificultad,   // the percentage beside the bar
    RotuloOpcionesRapidas,  // "Opciones rápidas"
    TextoExplicativo,       // the text that explains the icons
    Banner,                 // the banner picture
};

// The texts of the window.
inline constexpr const char* kTituloMenu = "Borinda. Mus de parejas";
inline constexpr const char* kComenzarPartida = " Comenzar una partida nueva de MUS ";
inline constexpr const char* kCargarPartida = " Cargar partida salvada ";
inline constexpr const char* kOpcionesAvanzadas = " Opciones avanzadas de partida";
inline constexpr const char* kAyudaMenu = " Ayuda e instrucciones";
inline constexpr const char* kAcercaDe = " Acerca del Borinda";
inline constexpr const char* kMejores = " Los mejores jugadores ";
inline constexpr const char* kInfoSistema = " Informacion del sistema";
inline constexpr const char* kOcultar = " Ocultar y parar el Borinda ";
inline constexpr const char* kConsejoOcultar = "Minimizar y ocultar el Borinda.";
inline constexpr const char* kSalir = " SALIR del Borinda ";
inline constexpr const char* kRotuloNombre = "Su Nombre ->";
inline constexpr const char* kRotuloDificultad = "Dificultad de la partida -> ";
inline constexpr const char* kConsejoDificultad = "Dificultad de la partida";
inline constexpr const char* kOpcionesRapidas = "Opciones rápidas";
inline constexpr const char* kTextoExplicativo =
    "Pulsa en los iconos de la ventana para cambiar rápidamente las opciones, ver su estado o "
    "bien pulsa en el botón para cambiar las opciones de partida con detalle.";
inline constexpr const char* kRotuloJugadores = "Jugadores  ->";
inline constexpr const char* kRotuloRetratos = "Click en la imagen para cambiar";
inline constexpr const char* kConsejoRetrato = "Haz click aquí para cambiar el jugador";
inline constexpr const char* kConsejoSonidos = "Estado de los sonidos del Borinda";
inline constexpr const char* kConsejoMezclador = "Abre el Mezclador de audio";
inline constexpr const char* kLemaMenu =
    "Posiblemente el mejor programa para jugar al mus de parejas para Linux";
inline constexpr const char* kLemaInteligencia =
    "Basado en sistemas de inteligencia artifical. ¿te atreves a jugar contra unos jugadores "
    "con cerebro de silicio?";
inline constexpr const char* kLemaTaberna =
    "Señas, faroles, discusiones... todo lo que puedas encontrar en una partida de mus de la "
    "taberna de la esquina.";
inline constexpr const char* kGrupoPartida = "Partida de Mus";
inline constexpr const char* kGrupoAyuda = "Ayuda del Borinda";
inline constexpr const char* kPreguntaCuatroReyes =
    "Va a comenzar una partida al estilo navarro, con sólo 4 reyes y 4 pitos. Los 3 no son "
    "reyes y los 2 no son pitos. Si desea comenzar la partida, pulse ACEPTAR, si no desea "
    "comenzar la partida y cambiar las opciones del juego, pulse CANCELAR";

// Runs a command. A start returns when the match is over, with the menu
// refreshed and shown again, or leaves the program when the human chose so.
void OrdenDelMenu(Juego& juego, OrdenMenu orden);
// A quick-option icon: 0 stones, 1 length, 3 level, 4 voices, 6 vocabulary
// change their option; 9 opens the mixer.
void ClicIconoRapido(Juego& juego, int icono);
// A portrait of seat 1..3: the next character of the seat.
void ClicRetratoMenu(Juego& juego, int asiento);
// The window's close box: the exit routine.
void CierraVentanaMenu(Juego& juego);
// Escape on the menu: the close box's exit, asked first when the key came
// just after a box went (a key meant for the box, which went by itself).
void EscapeEnMenu(Juego& juego, bool trasUnaCaja);
inline constexpr const char* kPreguntaSalir = "¿Deseas salir del Borinda?";

// Starts the menu's one-second timer on the platform, once.
void ArrancaTemporizadorMenu(Juego& juego);
// One second of the timer: the digital clock; every 30 s the commands'
// re-entry guards are cleared. Nothing while the program starts.
void TicMenu(Juego& juego);

// The menu brought up to date after a match: the portraits, the options, the
// difficulty and the name box.
void RefrescaMenu(Juego& juego);
// Refreshed and shown (only to the front when it is up already).
void MuestraMenu(Juego& juego);
