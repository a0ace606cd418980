// The seam between the game and whatever shows it. The core calls only these
// primitives; the logic behind every wait, sight and sound stays in the core.
// Two implementations: PlataformaSinVentanas (virtual time, used by tests and
// the simulator) and PlataformaQt (real windows and sound).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

// A local wall-clock reading, as the user's clock shows it.
struct MomentoLocal {
    int anio = 2025;
    int mes = 1;  // 1..12
    int dia = 1;  // 1..31
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
    int milisegundo = 0;

    // Seconds since midnight, with fractions: the clock the logs count with.
    double SegundosDesdeMedianoche() const
    {
        return hora * 3600.0 + minuto * 60.0 + segundo + milisegundo / 1000.0;
    }
};

// Kinds of the mouse pointer, as the game names them.
enum TipoPuntero : int {
    PunteroFlecha = 0,
    PunteroFlechaReloj = 2,
    PunteroReloj = 3,
    PunteroInterrogacion = 4,
    PunteroReloj2 = 5,
};

struct TamanoPantalla {
    int ancho = 1024;
    int alto = 768;
};

// The score board as the game asks it drawn: per pair the number shown, the
// bar's share of its full width and its colour, and the won games and cows.
struct MarcadorPareja {
    int numero = 0;
    double fraccionBarra = 0;
    int colorBarra = 0;  // 0 the pair's own colour, 1 yellow, 2 warning
    int juegos = 0;
    int vacas = 0;
};
struct MarcadorTanteo {
    int huecosJuego = 3;  // game markers shown per pair
    int huecosVaca = 1;   // cow markers shown per pair
    MarcadorPareja pareja[2];
};

// A computer seat's face as the table draws it: one pose of each part, taken
// from the seat's picture sets. Poses number the picture lists of the face:
// mouths 0 rest, 1 "a", 2 "e"/"i", 3 "o", 4 "u", 5 assertive, 6 glum, 7..11
// the signal mouths of kinds 1, 2, 5, 6 and 8; eyes 0 open, 1 closed,
// 2 lowered, 3..5 the glances, 6 staring; eyebrows 0 normal, 1 raised,
// 2 assertive, 3 glum.
struct CaraDibujada {
    int juegoBocas = 0;
    int juegoOjos = 0;
    int juegoCejas = 0;
    int boca = 0;
    int ojoIzquierdo = 0;
    int ojoDerecho = 0;
    int cejas = 0;
    bool ojosVisibles = true;
    bool operator==(const CaraDibujada&) const = default;
};

// Where the table's clicks and keys go: the platform calls these from
// ProcesaEventos, as a window calls its handlers.
struct EntradaMesa {
    std::function<void(int)> clicOpcion;  // an option label of the choice panel, 0..7
    std::function<void(int)> tecla;       // a key, by character code
    std::function<void(int)> clicCarta;   // one of the human's four cards, slot 0..3
    std::function<void()> hechoDescarte;  // the "Hecho el descarte" control
};

// Thrown by a platform to end the program at once (after a critical error):
// no exit routine runs. Deliberately not a std::exception, so that the error
// traps of the game let it through.
struct ProgramaTerminado {
    int codigo = 1;
};

class Plataforma {
  public:
    virtual ~Plataforma() = default;

    // Time. ProcesaEventos runs what is pending (window events, due timers);
    // Duerme blocks the calling routine for ms while the program stays alive.
    virtual MomentoLocal Ahora() const = 0;
    virtual void ProcesaEventos() = 0;
    virtual void Duerme(int ms) = 0;
    // Rounds of "process events, sleep paso ms", as many as given. A platform
    // whose time is its own may skip the rounds where nothing can happen.
    virtual void EsperaEnRondas(int rondas, int paso)
    {
        for (; rondas > 0; --rondas) {
            ProcesaEventos();
            Duerme(paso);
        }
    }

    // A periodic timer whose callback runs from ProcesaEventos. Returns its id.
    virtual int CreaTemporizador(int periodoMs, std::function<void()> alVencer) = 0;
    virtual void ParaTemporizador(int id) = 0;

    virtual void PonPuntero(TipoPuntero tipo) = 0;

    // Folder the desktop's shell knows under a standard identifier, without a
    // trailing "/"; empty when the system has none.
    virtual std::string CarpetaDelSistema(int identificador) const = 0;

    // Size of the screen the program shows on, in pixels.
    virtual TamanoPantalla Pantalla() const = 0;

    // Message windows. Aviso: modal box of a kind (1 attention, 3 cross, any
    // other information); blocks until closed. MensajeCritico: the modal box
    // with the critical-error icon. OcultaMensaje hides the floating message.
    virtual void Aviso(int tipo, const std::string& texto) = 0;
    virtual void MensajeCritico(const std::string& texto) = 0;
    virtual void OcultaMensaje() = 0;

    // Ends the process at once; never returns.
    [[noreturn]] virtual void TerminaPrograma(int codigo) = 0;

    // The table during a match. FraseNumerada and EfectoNumerado only tell
    // that a line or an effect was asked for (a trace for tests); what it
    // sounds and looks like is decided above the seam.
    virtual void FraseNumerada(int jugador, int frase, int parametro) = 0;
    virtual void EfectoNumerado(int numero) = 0;
    virtual void MuestraEstado(const std::string& texto) = 0;
    // Shows the information box and returns; the core times and closes it.
    virtual void MuestraInformacion(const std::string& texto) = 0;
    virtual void MuestraMensaje(const std::string& texto) = 0;
    // Modal question of a kind: true for ACEPTAR, false for CANCELAR.
    virtual bool Pregunta(int tipo, const std::string& texto) = 0;
    virtual void DibujaCarta(int jugador, int hueco, int carta, int estado) = 0;
    virtual void MuestraBaraja(int lugar) = 0;
    virtual void PintaTanteo(const MarcadorTanteo& marcador) = 0;
    virtual void MuestraBurbuja(int jugador, const std::string& texto) = 0;
    virtual void MuestraInfoJugador(int jugador, const std::string& texto) = 0;
    virtual void MuestraBotonesSena(bool visible) = 0;
    // The seen-signal panel: eight labels under "Elige una opción".
    virtual void MuestraPanelSenas(bool visible) = 0;
    virtual void MuestraBotonSalvar(bool visible) = 0;

    // The table's background: the pictures of `escena` (0..22), of the furniture
    // style (0..2) and of the characters of seats 1..3 (0 leaves a seat empty),
    // read from carpetaImagenes, stacked and saved as a BMP at ruta. Blocking;
    // false when the file could not be written.
    virtual bool ComponeEscena(const std::string& carpetaImagenes, int escena,
                               const std::array<int, 3>& personajes, int estiloMuebles,
                               const std::string& ruta) = 0;

    // Speech and sound. ReproduceClip starts a wave file and returns at once
    // (a new clip cuts the one playing); false when the player refused it.
    // The bubble of seat 0 hides the choice and signal panels that are up and
    // QuitaBurbuja shows them again.
    virtual bool ReproduceClip(const std::string& ruta) = 0;
    virtual void QuitaBurbuja(int jugador) = 0;
    virtual void DibujaCara(int jugador, const CaraDibujada& cara) = 0;

    // The table window's own pieces, driven by its 100 ms timer. Window state:
    // 0 normal, 1 minimised, 2 maximised. Labels 0..3 are the seats' names,
    // 4 the version. PintaPausa: the pause box up or down, and which picture
    // the pause button and the box show (true: "continue").
    virtual int EstadoVentanaMesa() const = 0;
    virtual void PintaRelojes(const std::string& hora, const std::string& duracion) = 0;
    virtual void PintaLuzActividad(int dibujo) = 0;
    virtual void PintaPausa(bool cajaVisible, bool dibujoContinuar) = 0;
    virtual void PintaColorEtiqueta(int etiqueta, int color) = 0;
    // The information box's progress bar, percent 0..100, and its closing.
    virtual void ProgresoInformacion(int porcentaje) = 0;
    virtual void CierraInformacion() = 0;

    // The human's choice panel. rotulos: the captions shown, top to bottom
    // (at most eight); the panel lowered by `bajada` label heights; the
    // signal-time label and bar shown or hidden. Shown again while visible, it
    // only refreshes: the human is not asked anew.
    virtual void MuestraPanelOpciones(const std::vector<std::string>& rotulos, int bajada,
                                      bool tiempoSenas) = 0;
    // The filling of the signal-time bar, a share 0..1 of its width.
    virtual void PonBarraSenas(double fraccion) = 0;
    virtual void OcultaPanelOpciones() = 0;
    // The "Hecho el descarte" control and its icon.
    virtual void MuestraControlDescarte(bool visible) = 0;
    // The impatience icons: icon i shows picture dibujos[i]; empty hides all.
    virtual void MuestraIconosImpaciencia(const std::vector<int>& dibujos) = 0;
    // The table window: 0 normal, 1 minimised, 2 maximised.
    virtual void PonEstadoVentanaMesa(int estado) = 0;
    virtual void ConectaEntradaMesa(EntradaMesa entrada) = 0;
};
