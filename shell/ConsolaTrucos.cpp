/*
 * Runs a console of typed commands on top of a window whose boxes return at once. Espera turns
 * each box into a blocking question: it clears the answer in EstadoConsolaTrucos, shows the box
 * and polls until RespondeConsola, called by the window, marks it answered. ConsolaTrucos asks
 * first for the phrase and then for a command, which OrdenConsola looks up in a table of lambdas
 * that act directly on Juego. The state object is shared by both sides, so it must outlive the run
 * and serve one box at a time.
 */
#include "shell/ConsolaTrucos.h"

#include <cctype>
#include <exception>
#include <functional>
#include <map>

#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/ComidaBebida.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Habla.h"
#include "presentation/Marcador.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Tanteo.h"
#include "shell/TituloPrograma.h"

namespace {

// Time between looks at the answer flag, so a reply is noticed up to about 100 ms late.
constexpr int kMsSondeo = 100;
constexpr int kFrasesHabladas = 61;

// The phrase is kept scrambled so that it does not read in the program's
// bytes: each byte flipped by this mask.
constexpr unsigned char kMascara = 0x2A;
// Changing the phrase means flipping each new byte with kMascara. It must be in lower case,
// because only the typed answer is lowered before comparing. It cannot contain the character 0x2A
// either: that would become a zero byte and end the string there.
constexpr const char kFraseCifrada[] = "\x5e\x52\x45\x41\x45";

std::string Titulo()
{
    return std::string("Trucos del ") + kTituloPrograma;
}

// Shows a box and waits for its answer; the window hands it back.
std::optional<std::string> Espera(Juego& juego, EstadoConsolaTrucos& estado,
                                  const std::function<void()>& muestra)
{
    // Cleared before the box is shown: a flag left over from the previous box would end the wait
    // at once, and clearing it afterwards would lose an answer given while muestra is still
    // running.
    estado.respondido = false;
    estado.respuesta.reset();
    muestra();
    while (!estado.respondido)
        Pausa(juego, kMsSondeo);
    return estado.respuesta;
}

std::optional<std::string> PideTexto(Juego& juego, VistaConsolaTrucos& vista,
                                     EstadoConsolaTrucos& estado, const std::string& pregunta)
{
    return Espera(juego, estado, [&] { vista.PideTexto(Titulo(), pregunta); });
}

// Waits like an input box but drops the answer, so a command that speaks first acts only after the
// box is dismissed.
void Mensaje(Juego& juego, VistaConsolaTrucos& vista, EstadoConsolaTrucos& estado,
             const std::string& texto)
{
    Espera(juego, estado, [&] { vista.MuestraMensaje(kTituloPrograma, texto); });
}

std::string EnMinusculas(std::string texto)
{
    // Works byte by byte; the cast to unsigned char is needed because std::tolower is undefined
    // for negative values other than EOF.
    for (char& c : texto)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texto;
}

void RedibujaCartas(Juego& juego, int jugadores)
{
    for (int j = 0; j < jugadores; ++j)
        for (int h = 0; h < 4; ++h)
            DibujaCarta(juego, j, h);
}

// The human's four slots get these cards.
void DaMano(Juego& juego, std::array<Carta, 4> cartas)
{
    for (std::size_t h = 0; h < cartas.size(); ++h)
        juego.cartas.CartasJugador[0][h] = cartas[h];
    RedibujaCartas(juego, 1);
}

// The dealable cards still in the deck, by rank, the last to come first.
std::string CartasDeLaBaraja(Juego& juego)
{
    const MesaCartas& c = juego.cartas;
    std::string texto = "Cartas =";
    // Goes down from the last dealable card to the next one to be dealt. With CartasDisponibles 40
    // and SiguienteCarta 16 it lists indexes 39 to 16, 24 ranks; with none left the text is just
    // "Cartas =". The test against 0 stops the walk if SiguienteCarta is negative.
    for (int i = c.CartasDisponibles - 1; i >= c.SiguienteCarta && i >= 0; --i)
        texto +=
            " " + std::to_string(RangoCarta(juego, c.CartasBaraja.at(static_cast<std::size_t>(i))));
    return texto;
}

void DaJuego(Juego& juego, int pareja)
{
    // Awards a whole game's worth of stones in one go through the normal scoring call, instead of
    // altering the count of games, and then repaints the score.
    AnotaPiedras(juego, pareja, juego.opciones.PiedrasPorJuego);
    PintaTanteo(juego);
}

}  // namespace

std::string FraseClavePorDefecto()
{
    std::string frase(kFraseCifrada);
    // Flipping with the same mask twice gives the original byte, so this one pass undoes the
    // scrambling.
    for (char& c : frase)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ kMascara);
    return frase;
}

void RespondeConsola(EstadoConsolaTrucos& estado, std::optional<std::string> texto)
{
    // The answer goes in before the flag, because Espera returns whatever is stored once it sees
    // respondido.
    estado.respuesta = std::move(texto);
    estado.respondido = true;
}

void OrdenConsola(Juego& juego, VistaConsolaTrucos& vista, EstadoConsolaTrucos& estado,
                  const std::string& orden)
{
    const auto dice = [&](const char* texto) { Mensaje(juego, vista, estado, texto); };
    // Rebuilt on each call because the lambdas capture this call's parameters by reference; the
    // table must not be kept beyond it.
    const std::map<std::string, std::function<void()>> ordenes{
        {"ver baraja", [&] { Mensaje(juego, vista, estado, CartasDeLaBaraja(juego)); }},
        {"ver cartas",
         [&] {
             dice("Las cartas se ven");
             // The flag changes before the redraw, so the cards of all four seats are drawn under
             // the new setting.
             juego.dibujoCartas.VerTodasLasCartas = true;
             RedibujaCartas(juego, 4);
         }},
        {"no ver cartas",
         [&] {
             dice("Las cartas se ocultan");
             juego.dibujoCartas.VerTodasLasCartas = false;
             RedibujaCartas(juego, 4);
         }},
        {"todas las voces",
         [&] {
             dice("Se van a emitir todas las voces");
             for (int frase = 1; frase <= kFrasesHabladas; ++frase) {
                 Habla(juego, 2, frase, 3);
                 Habla(juego, 3, frase, 4);
             }
         }},
        {"pensamiento",
         [&] {
             dice("Se ve el pensamiento de los jugadores");
             juego.jugadores.MostrarInfoJugador = true;
         }},
        {"no pensamiento",
         [&] {
             dice("Se quita el pensamiento");
             juego.jugadores.MostrarInfoJugador = false;
             // Seats 1 to 3 are the computer players; their texts are emptied here so that none
             // stays on the table once the flag is off.
             for (int j = 1; j < 4; ++j)
                 MuestraInfoJugador(juego, j, "");
         }},
        {"aperitivos",
         [&] {
             dice("Se ponene los aperitivos nuevos");
             CambiaComidaBebida(juego);
         }},
        {"plantas",
         [&] {
             dice("Pone plantitas");
             juego.plataforma.mesa.MuestraPieza(PiezaMesa::Plantas, true);
         }},
        {"juego nosotros",
         [&] {
             dice("Un juegos para nosotros");
             DaJuego(juego, 0);
         }},
        {"juego ellos",
         [&] {
             dice("Un juegos para ellos");
             DaJuego(juego, 1);
         }},
        {"duples",
         [&] {
             // Card numbers run ten to a suit. The solomillo below is three kings and an ace, so 0
             // is an ace and 19, 29 and 39 are kings; 9, on the same step of ten, makes the fourth
             // king here.
             DaMano(juego, {9, 19, 29, 39});
         }},
        {"solomillo",
         [&] {
             DaMano(juego, {0, 19, 29, 39});
         }},
    };
    // The command is not lowered as the phrase is: "Ver cartas" with a capital finds nothing.
    const auto o = ordenes.find(orden);
    if (o == ordenes.end())
        dice("Nada de nada");
    else
        o->second();
}

void ConsolaTrucos(Juego& juego, VistaConsolaTrucos& vista, EstadoConsolaTrucos& estado)
{
    // The waits let the window go on working, so a second opening can arrive in the middle of the
    // first. It would reset the answer that the first is waiting for.
    if (estado.abierta) return;
    estado.abierta = true;
    const RetencionPartida retencion(juego);
    // Each step goes on past its own failure; none reaches the window that opened it.
    try {
        const auto frase =
            PideTexto(juego, vista, estado,
                      "Introduce la frase clave\r\n\r\n" + estado.fraseClave.substr(0, 2) + "..");
        // A cancelled box gives an empty optional, which must be tested before it is dereferenced.
        if (frase && EnMinusculas(*frase) == estado.fraseClave) {
            const auto orden = PideTexto(juego, vista, estado, kOrdenesConsola);
            if (orden) OrdenConsola(juego, vista, estado, *orden);
        }
    } catch (const std::exception&) {
    }
    // Cancelled, refused, finished and failed runs all come through here. If abierta stayed true,
    // the console could not be opened again.
    vista.Cierra();
    estado.abierta = false;
}
