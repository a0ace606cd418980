/*
 * Builds the file names of the game's pictures, so that each spelling is kept in one place. A
 * function joins a fixed prefix, often a number or a word looked up in one of the tables, and an
 * ending; none of them touches the disk. TodasLasImagenes calls these same functions over their
 * ranges, so a new kind of picture needs both its function and its entry there. The tables are
 * read by position: their order must match the numbers callers pass.
 */
#include "presentation/NombresImagenes.h"

#include <array>

#include "players/Reparto.h"
#include "presentation/GeometriaPersonajes.h"
#include "storage/OpcionesPartida.h"

namespace {

// "07" for 7: the last two characters of "000" followed by the number.
std::string DosCifras(int n)
{
    // 12 gives "00012" and then "12"; from 100 on the leading digits are lost, so 105 would give
    // "05".
    const std::string texto = "000" + std::to_string(n);
    return texto.substr(texto.size() - 2);
}

std::string SiNo(bool valor)
{
    return valor ? "SI" : "NO";
}

// In the order of CapaPersonaje, from CapaCima to CapaCuerpo. The array takes its size from the
// constant, so an extra name does not compile, but a forgotten one leaves a null pointer at the
// end.
constexpr std::array<const char*, kNumeroCapas> kNombreCapa = {"Cima", "CabezaTronco", "Brazos",
                                                               "Cuerpo"};
constexpr std::array<const char*, kNumeroPiezasMueble> kNombrePieza = {"Izquierda", "Centro",
                                                                       "Derecha", "Mesa"};
// "Firme" and "Triste" also name brow poses; the prefixes "Boca_" and "Ceja_" keep the files
// apart.
constexpr std::array<const char*, kPosesBoca> kNombreBoca = {
    "Reposo", "A", "EI", "O", "U", "Firme", "Triste", "Sena1", "Sena2", "Sena5", "Sena6", "Sena8"};
constexpr std::array<const char*, kPosesOjo> kNombreOjo = {"Abierto", "Cerrado", "Bajo", "Mirada1",
                                                           "Mirada2", "Mirada3", "Fijo"};
constexpr std::array<const char*, kPosesCeja> kNombreCeja = {"Normal", "Alta", "Firme", "Triste"};
// The position is the icon number, so a new icon goes at the end unless the callers' numbers move
// with it.
constexpr std::array<const char*, kIconosBarra> kNombreBarra = {
    "IconoAltavoz", "IconoAltavozNO", "IconoAyudaPantalla", "IconoAyuda",      "IconoEstadisticas",
    "IconoWeb",     "IconoSalvar",    "IconoPausa",         "IconoContinuar",  "IconoMinimizar",
    "IconoCerrar",  "IconoMezclador", "IconoSenaVista1",    "IconoSenaVista3", "IconoDescarte"};
constexpr std::array<const char*, kIconosMenu> kNombreMenu = {
    "MenuPartidaNueva", "MenuCargarPartida", "MenuOpciones",      "MenuAyuda",
    "MenuAcercaDe",     "MenuMejores",       "MenuSistema",       "MenuOcultar",
    "MenuSalir",        "MenuGuardarCerrar", "MenuCerrarVentana", "MenuCopiarFicheros"};
constexpr std::array<const char*, kIconosMensaje> kNombreMensaje = {
    "MensajeInformacion", "MensajeAtencion", "MensajeCruz", "MensajePregunta", "MensajeVisto"};
constexpr std::array<const char*, kColoresBarra> kNombreColorBarra = {
    "Azul", "Cian", "Roja", "Magenta", "Verde", "Amarilla"};
constexpr std::array<const char*, kImagenesTanteo> kNombreTanteo = {
    "TanteoVacio",         "TanteoJuego",      "TanteoVaca",
    "TanteoBarraNosotros", "TanteoBarraEllos", "TanteoBarraAmarilla",
    "TanteoBarraAviso",    "PiedrasNosotros",  "PiedrasEllos"};

}  // namespace

std::string ImagenCarta(int carta)
{
    // A number out of range, negative ones included, becomes the unknown card, so the name stays
    // within those listed by TodasLasImagenes.
    if (carta < 0 || carta > kImagenCartaDesconocida) carta = kImagenCartaDesconocida;
    return "Carta_" + DosCifras(carta) + ".png";
}
std::string ImagenReverso(int diseno)
{
    return "Reverso_" + std::to_string(diseno) + ".png";
}
std::string ImagenBaraja(int diseno)
{
    return "Baraja_" + std::to_string(diseno) + ".png";
}
std::string ImagenCartaMarcada()
{
    return "CartaMarcada.png";
}

// Scenes count from 0, unlike characters, which count from 1.
std::string ImagenEscenario(int escena)
{
    return "Escenario_" + DosCifras(escena) + ".jpg";
}
std::string ImagenMiniaturaEscenario(int escena)
{
    return "Miniatura_" + DosCifras(escena) + ".jpg";
}
std::string ImagenMueble(int estilo, int pieza)
{
    // at() throws std::out_of_range for a piece that has no name; a negative one turns into a huge
    // index and throws as well. Style 1, piece 3 gives "Mueble_1_Mesa.png".
    return "Mueble_" + std::to_string(estilo) + "_" + kNombrePieza.at(pieza) + ".png";
}

std::string ImagenCapaPersonaje(int personaje, int capa)
{
    return "Personaje_" + DosCifras(personaje) + "_" + kNombreCapa.at(capa) + ".png";
}
std::string ImagenRetrato(int personaje)
{
    return "Retrato_" + DosCifras(personaje) + ".jpg";
}

// Here juego is the number of a set of drawings, not the game state: set 0, pose 2 gives
// "Boca_0_EI.png".
std::string ImagenBoca(int juego, int pose)
{
    return "Boca_" + std::to_string(juego) + "_" + kNombreBoca.at(pose) + ".png";
}
std::string ImagenOjo(int juego, int pose, bool derecho)
{
    // Each eye has its own picture: set 1, pose 3, right gives "Ojo_1_Mirada1_D.png", and the left
    // one ends in "_I".
    return "Ojo_" + std::to_string(juego) + "_" + kNombreOjo.at(pose) + (derecho ? "_D" : "_I") +
           ".png";
}
std::string ImagenCeja(int juego, int pose, bool derecha)
{
    return "Ceja_" + std::to_string(juego) + "_" + kNombreCeja.at(pose) + (derecha ? "_D" : "_I") +
           ".png";
}

std::string ImagenIconoBarra(int icono)
{
    // The conversion to std::string comes first because two plain char pointers cannot be added.
    return std::string(kNombreBarra.at(icono)) + ".png";
}
std::string ImagenLuzActividad(int encendida)
{
    // Any value but 0 counts as lit, so 5 gives the same name as 1.
    return "LuzActividad_" + std::to_string(encendida ? 1 : 0) + ".png";
}
std::string ImagenCajaPausa()
{
    return "CajaPausa.png";
}
std::string ImagenCajaContinuar()
{
    return "CajaContinuar.png";
}
std::string ImagenIconoMenu(int icono)
{
    return std::string(kNombreMenu.at(icono)) + ".png";
}

std::string ImagenOpcionPiedras(int piedras)
{
    // There are names for 30 and 40 only; another number falls back to 30.
    return "OpcionPiedras_" + std::to_string(piedras == 40 ? 40 : 30) + ".png";
}
std::string ImagenOpcionDuracion(int vacas)
{
    // 0 and 1 have their own picture and the rest share that of 3, so 2 also gives
    // "OpcionDuracion_3.png".
    return "OpcionDuracion_" + std::to_string(vacas == 0 || vacas == 1 ? vacas : 3) + ".png";
}
std::string ImagenOpcionReyes(bool cuatro)
{
    return cuatro ? "OpcionReyes_4.png" : "OpcionReyes_8.png";
}
std::string ImagenOpcionNivel(int nivel)
{
    return "OpcionNivel_" + std::to_string(nivel) + ".png";
}
std::string ImagenOpcionVoces(bool activadas)
{
    return "OpcionVoces_" + SiNo(activadas) + ".png";
}
std::string ImagenOpcionTaberna(bool activado)
{
    return "OpcionTaberna_" + SiNo(activado) + ".png";
}
std::string ImagenOpcion31Real(bool activada)
{
    return "Opcion31Real_" + SiNo(activada) + ".png";
}

std::string ImagenOpcionMaestro(bool activado)
{
    return "OpcionMaestro_" + SiNo(activado) + ".png";
}

std::string ImagenIconoMensaje(int icono)
{
    return std::string(kNombreMensaje.at(icono)) + ".png";
}
std::string ImagenFondoBarra()
{
    return "BarraFondo.png";
}
std::string ImagenBarraProgreso(int color)
{
    return std::string("Barra") + kNombreColorBarra.at(color) + ".png";
}
std::string ImagenDigitoReloj(int digito)
{
    // The list runs to 11, so two pictures follow those of the ten digits.
    return "Reloj_" + DosCifras(digito) + ".png";
}
std::string ImagenColaBocadillo(int asiento)
{
    return "Cola_" + std::to_string(asiento) + ".png";
}
std::string ImagenTanteoPieza(int pieza)
{
    return std::string(kNombreTanteo.at(pieza)) + ".png";
}

std::string ImagenComidaBebida(int indice)
{
    return "ComidaBebida_" + DosCifras(indice) + ".png";
}
// Returns a list because the count differs: character 12 has three pictures, 5 and 10 share one
// file, and 1, 2 and 8 fall to the default with none. The caller must cope with an empty list.
std::vector<std::string> ImagenesComidaPersonaje(int personaje)
{
    auto propia = [](const std::string& cual) { return "ComidaPersonaje_" + cual + ".png"; };
    switch (personaje) {
        case 3:
            return {propia("03")};
        case 4:
            return {propia("04")};
        case 5:
        case 10:
            return {propia("05_10")};
        case 6:
            return {propia("06")};
        case 7:
            return {propia("07")};
        case 9:
            return {propia("09")};
        case 11:
            return {propia("11")};
        case 12:
            return {propia("12a"), propia("12b"), propia("12c")};
        default:
            return {};
    }
}

std::string ImagenImpaciencia(int indice)
{
    return "Impaciencia_" + std::to_string(indice) + ".png";
}
std::string ImagenPlanta(int indice)
{
    return "Planta_" + std::to_string(indice) + ".png";
}
std::string ImagenEmpujon(int indice)
{
    return "Empujon_" + std::to_string(indice) + ".png";
}
std::string ImagenBanner()
{
    return "Banner.jpg";
}
std::string ImagenCursorMano()
{
    return "CursorMano.png";
}
std::string ImagenIconoPrograma()
{
    return "Borinda.png";
}
std::string ImagenAcercaDe(int indice)
{
    return "AcercaDe_" + std::to_string(indice) + ".jpg";
}

// Walks each naming function over its range, with bounds taken from shared constants where the
// code has them. A range written here as a plain number, such as the 12 clock pictures, has to be
// changed by hand when the pictures change.
std::vector<std::string> TodasLasImagenes()
{
    std::vector<std::string> t;
    // Up to and including the unknown card, which has a picture of its own.
    for (int c = 0; c <= kImagenCartaDesconocida; ++c)
        t.push_back(ImagenCarta(c));
    for (int d = 0; d < kDisenosReverso; ++d) {
        t.push_back(ImagenReverso(d));
        t.push_back(ImagenBaraja(d));
    }
    t.push_back(ImagenCartaMarcada());
    for (int e = 0; e < kNumeroEscenarios; ++e) {
        t.push_back(ImagenEscenario(e));
        t.push_back(ImagenMiniaturaEscenario(e));
    }
    for (int s = 0; s < kEstilosMuebles; ++s)
        for (int p = 0; p < kNumeroPiezasMueble; ++p)
            t.push_back(ImagenMueble(s, p));
    // Characters count from 1, so the upper bound is included.
    for (int p = 1; p <= kNumeroPersonajes; ++p) {
        for (int c = 0; c < kNumeroCapas; ++c)
            t.push_back(ImagenCapaPersonaje(p, c));
        t.push_back(ImagenRetrato(p));
        for (const auto& comida : ImagenesComidaPersonaje(p))
            if (p != 10) t.push_back(comida);  // 10 shares the picture of 5
    }
    for (int j = 0; j < kJuegosBocas; ++j)
        for (int p = 0; p < kPosesBoca; ++p)
            t.push_back(ImagenBoca(j, p));
    // Both sides of each pose are listed, left first and then right.
    for (int j = 0; j < kJuegosOjos; ++j)
        for (int p = 0; p < kPosesOjo; ++p)
            for (bool d : {false, true})
                t.push_back(ImagenOjo(j, p, d));
    for (int j = 0; j < kJuegosCejas; ++j)
        for (int p = 0; p < kPosesCeja; ++p)
            for (bool d : {false, true})
                t.push_back(ImagenCeja(j, p, d));
    for (int i = 0; i < kIconosBarra; ++i)
        t.push_back(ImagenIconoBarra(i));
    for (int i = 0; i < 2; ++i)
        t.push_back(ImagenLuzActividad(i));
    t.push_back(ImagenCajaPausa());
    t.push_back(ImagenCajaContinuar());
    for (int i = 0; i < kIconosMenu; ++i)
        t.push_back(ImagenIconoMenu(i));
    // Goes over the values that have a picture, not over a run of numbers: in the next loop, a 2
    // would only repeat the name for 3.
    for (int v : {30, 40})
        t.push_back(ImagenOpcionPiedras(v));
    for (int v : {0, 1, 3})
        t.push_back(ImagenOpcionDuracion(v));
    for (int v = 0; v < 4; ++v)
        t.push_back(ImagenOpcionNivel(v));
    // One pass for each state of the two-way options; for the kings, true is four and false is
    // eight.
    for (bool v : {true, false}) {
        t.push_back(ImagenOpcionReyes(v));
        t.push_back(ImagenOpcionVoces(v));
        t.push_back(ImagenOpcionTaberna(v));
        t.push_back(ImagenOpcion31Real(v));
        t.push_back(ImagenOpcionMaestro(v));
    }
    for (int i = 0; i < kIconosMensaje; ++i)
        t.push_back(ImagenIconoMensaje(i));
    t.push_back(ImagenFondoBarra());
    for (int i = 0; i < kColoresBarra; ++i)
        t.push_back(ImagenBarraProgreso(i));
    for (int i = 0; i < 12; ++i)
        t.push_back(ImagenDigitoReloj(i));
    for (int i = 0; i < 4; ++i)
        t.push_back(ImagenColaBocadillo(i));
    for (int i = 0; i < kImagenesTanteo; ++i)
        t.push_back(ImagenTanteoPieza(i));
    for (int i = 0; i < kComidasBebidas; ++i)
        t.push_back(ImagenComidaBebida(i));
    for (int i = 0; i < kIconosImpaciencia; ++i)
        t.push_back(ImagenImpaciencia(i));
    for (int i = 0; i < kPlantas; ++i)
        t.push_back(ImagenPlanta(i));
    for (int i = 0; i < kEmpujones; ++i)
        t.push_back(ImagenEmpujon(i));
    t.push_back(ImagenBanner());
    t.push_back(ImagenCursorMano());
    t.push_back(ImagenIconoPrograma());
    for (int i = 0; i < 2; ++i)
        t.push_back(ImagenAcercaDe(i));
    return t;
}
