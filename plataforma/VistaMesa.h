// The table window as the game drives it: cards, deck, score board, faces,
// bubbles, labels, clocks, the pause box, the human's choice panel and the
// controls around it, the window's state, and where its clicks and keys go.
// It knows places about the table, not seats: 0 at the bottom (the person),
// 1 at its right, 2 across, 3 at its left; the game turns one into the other.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The table window's state, as the game reads and sets it.
enum class EstadoVentana : int { Normal = 0, Minimizada = 1, Maximizada = 2 };

// Where MuestraBaraja puts the deck: a place 0..3, or nowhere.
inline constexpr int kBarajaOculta = 100;

// The finished look of a card image and of the deck (MesaDibujada.h).
struct CartaEnMesa;
struct BarajaEnMesa;

// The colour of a pair's bar on the score board.
enum class ColorMarcador : int { DeLaPareja = 0, Amarillo = 1, Alerta = 2 };

// The score board as the game asks it drawn: per pair the number shown, the
// bar's share of its full width and its colour, and the won games and cows.
struct MarcadorPareja {
    int numero = 0;
    double fraccionBarra = 0;
    ColorMarcador colorBarra = ColorMarcador::DeLaPareja;
    int juegos = 0;
    int vacas = 0;
    bool operator==(const MarcadorPareja&) const = default;
};
struct MarcadorTanteo {
    int huecosJuego = 3;  // game markers shown per pair
    int huecosVaca = 1;   // cow markers shown per pair
    MarcadorPareja pareja[2];
    bool operator==(const MarcadorTanteo&) const = default;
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

// Pieces of the table shown and hidden on their own: the help demonstrations
// blink them and the trick console puts out the plants. All but the plants
// show until told otherwise. The toolbar groups: sound, music, mixer, help and
// statistics on the left; save, pause, hide and close on the right, whose
// hide icon also goes on its own.
enum class PiezaMesa : int {
    IconosSonidoYAyuda = 0,
    IconosPartida,
    RelojPartida,
    IconoOcultar,
    ContadoresPiedras,
    DibujosJuegos,  // the three game pictures of each pair
    DibujosVacas,   // the three cow pictures of each pair
    Plantas,        // eight plant pictures about the table
};
inline constexpr int kPiezasMesa = 8;

// Where the table's clicks and keys go: the platform calls these from
// ProcesaEventos, as a window calls its handlers.
struct EntradaMesa {
    std::function<void(int)> clicOpcion;  // an option label of the choice panel, 0..7
    std::function<void(int)> tecla;       // a key, by character code
    // The option that clicOpcion or tecla pressed is let go: it answers. A
    // window gives it right after the press; a person's hand takes a moment.
    std::function<void()> sueltaOpcion;
    std::function<void(int)> clicCarta;        // one of the human's four cards, slot 0..3
    std::function<void()> hechoDescarte;       // the "Hecho el descarte" control
    std::function<void()> clicComida;          // any of the food and drink pictures
    std::function<void()> clicVoces;           // the speaker icon or a computer player's mouth
    std::function<void(int)> clicBotonSena;    // "He visto seña" beside seat 1 or 3
    std::function<void(int)> clicOpcionSena;   // a label of the seen-signal panel, 0..7
    std::function<void(int)> clicInfoJugador;  // the picture of seat 1..3
    std::function<void()> clicPausa;           // the pause button, or the pause box
    std::function<void()> clicMinimizar;       // the minimise icon, before the window goes
    std::function<void()> clicSalvar;          // the save-match button
    std::function<void()> clicCerrar;          // the close button of the toolbar
    std::function<void()> clicEstadisticas;    // score board, status caption, statistics icon
    std::function<void(int)> clicAyuda;        // 0 this screen, 1 the program, 2 the web page
    std::function<void()> clicConsejo;         // the Maestro's advice: its key or its icon
};

class VistaMesa {
  public:
    virtual ~VistaMesa() = default;

    // The composed scene's picture file as the background (loaded once per
    // match); a file that is missing leaves the design's colour.
    virtual void PonFondo(const std::string& ruta) = 0;
    virtual void MuestraEstado(const std::string& texto) = 0;
    // Paints what it is given: the core has decided picture, place and size.
    virtual void DibujaCarta(int jugador, int hueco, const CartaEnMesa& carta) = 0;
    virtual void MuestraBaraja(const BarajaEnMesa& baraja) = 0;
    virtual void PintaTanteo(const MarcadorTanteo& marcador) = 0;
    // The bubble of seat 0 hides the choice and signal panels that are up and
    // QuitaBurbuja shows them again.
    virtual void MuestraBurbuja(int jugador, const std::string& texto) = 0;
    virtual void QuitaBurbuja(int jugador) = 0;
    virtual void DibujaCara(int jugador, const CaraDibujada& cara) = 0;
    virtual void MuestraInfoJugador(int jugador, const std::string& texto) = 0;
    // The food and drink picture in front of seat 1..3.
    virtual void MuestraComidaBebida(int jugador, const std::string& imagen) = 0;
    virtual void MuestraBotonesSena(bool visible) = 0;
    // The seen-signal panel: eight labels under "Elige una opción".
    virtual void MuestraPanelSenas(bool visible) = 0;
    virtual void MuestraBotonSalvar(bool visible) = 0;

    // The window's own pieces, driven by its 100 ms timer. Labels 0..3 are
    // the seats' names, 4 the version. PintaPausa: the pause box up or down,
    // and which picture the pause button and the box show (true: "continue").
    virtual EstadoVentana EstadoVentanaMesa() const = 0;
    virtual void PonEstadoVentanaMesa(EstadoVentana estado) = 0;
    virtual void PintaRelojes(const std::string& hora, const std::string& duracion) = 0;
    virtual void PintaLuzActividad(int dibujo) = 0;
    // The speaker picture of the left toolbar: voices and sounds on or off.
    virtual void PintaAltavoz(bool activado) = 0;
    virtual void PintaPausa(bool cajaVisible, bool dibujoContinuar) = 0;
    virtual void PintaColorEtiqueta(int etiqueta, int color) = 0;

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
    virtual void MuestraPieza(PiezaMesa pieza, bool visible) = 0;
    // The impatience icons: icon i shows picture dibujos[i]; empty hides all.
    virtual void MuestraIconosImpaciencia(const std::vector<int>& dibujos) = 0;
    // The Maestro's advice beside the person's cards: its icon offered or
    // not, and the lines of its panel, title first (none: the panel is down).
    virtual void MuestraConsejo(bool icono, const std::vector<std::string>& lineas) = 0;
    virtual void ConectaEntradaMesa(EntradaMesa entrada) = 0;
};
