// The name of every picture the game shows, by role. The pictures live in the
// installation folder's "Imagenes/"; the generator makes exactly the names of
// TodasLasImagenes, and the game asks only for names made here.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kCarpetaImagenes = "Imagenes/";

// Cards: 0..39 faces, 40 the picture for a number outside the deck.
std::string ImagenCarta(int carta);
inline constexpr int kImagenCartaDesconocida = 40;
inline constexpr int kDisenosReverso = 6;
std::string ImagenReverso(int diseno);
std::string ImagenBaraja(int diseno);
std::string ImagenCartaMarcada();

// Scenes 0..22 ("Escenario_05.jpg"), their thumbnails and the furniture.
std::string ImagenEscenario(int escena);
std::string ImagenMiniaturaEscenario(int escena);
std::string ImagenMueble(int estilo, int pieza);  // pieza: PiezaMueble

// Characters 1..12: body layers (CapaPersonaje) and the portrait of the menus.
std::string ImagenCapaPersonaje(int personaje, int capa);
std::string ImagenRetrato(int personaje);

// Face parts, by set and by the pose that the expressions name.
enum PoseBoca : int {
    BocaReposo,
    BocaA,
    BocaEI,
    BocaO,
    BocaU,
    BocaFirme,
    BocaTriste,
    BocaSena1,  // biting the lower lip
    BocaSena2,  // lip twisted to a side
    BocaSena5,  // tongue out
    BocaSena6,  // tongue out to a side
    BocaSena8,  // a kiss
    kPosesBoca
};
enum PoseOjo : int {
    OjoAbierto,
    OjoCerrado,
    OjoBajo,
    OjoMirada1,
    OjoMirada2,
    OjoMirada3,
    OjoFijo,
    kPosesOjo
};
enum PoseCeja : int { CejaNormal, CejaAlta, CejaFirme, CejaTriste, kPosesCeja };
inline constexpr int kJuegosBocas = 5;
inline constexpr int kJuegosOjos = 5;
inline constexpr int kJuegosCejas = 3;
std::string ImagenBoca(int juego, int pose);
std::string ImagenOjo(int juego, int pose, bool derecho);
std::string ImagenCeja(int juego, int pose, bool derecha);

// Icons of the table's toolbars, the activity light and the pause box.
enum IconoBarra : int {
    IconoAltavoz,
    IconoAltavozNO,
    IconoAyudaPantalla,
    IconoAyudaPrograma,
    IconoEstadisticas,
    IconoWeb,
    IconoSalvar,
    IconoPausa,
    IconoContinuar,
    IconoMinimizar,
    IconoCerrar,
    IconoMezclador,
    IconoSenaVista1,
    IconoSenaVista3,
    IconoDescarte,
    kIconosBarra
};
std::string ImagenIconoBarra(int icono);
std::string ImagenLuzActividad(int encendida);  // 0 or 1
// The pause box's two pictures, swapped while the match is paused.
std::string ImagenCajaPausa();
std::string ImagenCajaContinuar();

// The commands of the main menu and the other windows.
enum IconoMenu : int {
    MenuPartidaNueva,
    MenuCargarPartida,
    MenuOpciones,
    MenuAyuda,
    MenuAcercaDe,
    MenuMejores,
    MenuSistema,
    MenuOcultar,
    MenuSalir,
    MenuGuardarCerrar,
    MenuCerrarVentana,
    MenuCopiarFicheros,
    kIconosMenu
};
std::string ImagenIconoMenu(int icono);

// One icon per option value. Values as the options record holds them.
std::string ImagenOpcionPiedras(int piedras);  // 30, 40
std::string ImagenOpcionDuracion(int vacas);   // 0, 1, 3 (2 shows the 3-cows picture)
std::string ImagenOpcionReyes(bool cuatro);
std::string ImagenOpcionNivel(int nivel);  // 0..3
std::string ImagenOpcionVoces(bool activadas);
std::string ImagenOpcionTaberna(bool activado);
std::string ImagenOpcion31Real(bool activada);
std::string ImagenOpcionMaestro(bool activado);

// Message boxes: the kind's picture and the two buttons.
enum IconoMensaje : int {
    MensajeInformacion,
    MensajeAtencion,
    MensajeCruz,
    MensajePregunta,
    MensajeVisto,
    kIconosMensaje
};
std::string ImagenIconoMensaje(int icono);

// Progress bars: the background and the six fill colours.
enum ColorBarra : int {
    BarraAzul,
    BarraCian,
    BarraRoja,
    BarraMagenta,
    BarraVerde,
    BarraAmarillaProgreso,
    kColoresBarra
};
std::string ImagenFondoBarra();
std::string ImagenBarraProgreso(int color);

// The digital clock: digits 0..9, 10 and 11 the colon of even and odd seconds.
std::string ImagenDigitoReloj(int digito);

// Speech-bubble tails of seats 0..3.
std::string ImagenColaBocadillo(int asiento);

// The score board.
enum ImagenTanteo : int {
    TanteoVacio,
    TanteoJuegoGanado,
    TanteoVacaGanada,
    TanteoBarraNosotros,
    TanteoBarraEllos,
    TanteoBarraAmarilla,
    TanteoBarraAviso,
    TanteoPiedrasNosotros,
    TanteoPiedrasEllos,
    kImagenesTanteo
};
std::string ImagenTanteoPieza(int pieza);

// Food and drink: ten for anybody, and the ones some characters bring.
inline constexpr int kComidasBebidas = 10;
std::string ImagenComidaBebida(int indice);
// The special pictures of a character, in the order its tests draw them;
// empty for characters who have none. Characters 5 and 10 share theirs.
std::vector<std::string> ImagenesComidaPersonaje(int personaje);

inline constexpr int kIconosImpaciencia = 8;
inline constexpr int kPlantas = 8;
inline constexpr int kEmpujones = 4;
std::string ImagenImpaciencia(int indice);
std::string ImagenPlanta(int indice);
std::string ImagenEmpujon(int indice);  // the nudges that point at the human's cards

std::string ImagenBanner();
std::string ImagenCursorMano();
std::string ImagenIconoPrograma();
std::string ImagenAcercaDe(int indice);  // 0, 1

// Every name above, each once.
std::vector<std::string> TodasLasImagenes();
