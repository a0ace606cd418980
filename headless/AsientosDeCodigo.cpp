/*
 * Plays the seats from code. The base class sends each decision of the flow to a virtual chooser,
 * writes the outcome to the history and returns it in the form the flow expects. One derived class
 * takes its choices from a queue of texts per seat and throws at the first that does not fit; the
 * other draws them with fixed weights from its own generator. An opening travels as an index from
 * 0 to 6 and an answer as a code, and parallel arrays tie both to their texts.
 */
#include "headless/AsientosDeCodigo.h"

#include <iostream>
#include <sstream>

#include "base/Juego.h"
#include "base/Registro.h"
#include "human/Bronca.h"
#include "rules/Cartas.h"
#include "rules/Lances.h"
#include "rules/Mus.h"

namespace {

// The position is the opening index itself, shared with kGuionApertura and with the weights in
// IndiceApertura, so an entry moved here must move there too.
const std::array<std::string, 7> kTextosApertura = {"Paso",    "Envido",  "Meto 3", "Meto 5",
                                                    "Meto 10", "Meto 15", "Ordago"};
// Answers have codes of their own, so position i links the code to its panel text, its script text
// and its weight in CodigoRespuesta.
const std::array<int, 7> kCodigosRespuesta = {kNoQuiero, kQuiero,  kDosMas, kTresMas,
                                              kCincoMas, kDiezMas, kOrdago};
const std::array<std::string, 7> kTextosRespuesta = {"No quiero", "Quiero", "2 más", "3 más",
                                                     "5 más",     "10 más", "Ordago"};
// The same options as a script writes them, without accents.
const std::array<std::string, 7> kGuionApertura = {"paso",    "envido",  "meto 3", "meto 5",
                                                   "meto 10", "meto 15", "ordago"};
const std::array<std::string, 7> kGuionRespuesta = {"no quiero", "quiero", "2 mas", "3 mas",
                                                    "5 mas",     "10 mas", "ordago"};

// Seat 2 opening with index 1 is written as "Jug2: Envido".
void AnotaEleccion(Juego& juego, int jugador, const std::string& texto)
{
    Historial(juego, "Jug" + std::to_string(jugador) + ": " + texto);
}

}  // namespace

const std::string& TextoApertura(int indice)
{
    // A negative index turns into a huge unsigned one, so at() throws for it as it does for 7.
    return kTextosApertura.at(static_cast<std::size_t>(indice));
}

const std::string& TextoRespuesta(int codigo)
{
    for (std::size_t i = 0; i < kCodigosRespuesta.size(); ++i)
        if (kCodigosRespuesta[i] == codigo) return kTextosRespuesta[i];
    throw std::out_of_range("Código de respuesta " + std::to_string(codigo));
}

bool AsientosDeCodigo::DecideMus(Juego& juego, int jugador)
{
    const bool mus = EligeMus(juego, jugador);
    Historial(juego, "Jug" + std::to_string(jugador) + (mus ? " = Mus" : " = No mus"));
    return mus;
}

void AsientosDeCodigo::DescarteHumano(Juego& juego, int jugador)
{
    // Slots not chosen keep the state they had: marks are only set here, and CompruebaDescarte
    // runs once the whole choice is marked.
    const auto tira = EligeDescarte(juego, jugador);
    for (int h = 0; h < 4; ++h)
        if (tira[h])
            juego.cartas.EstadoCarta.at(static_cast<std::size_t>(jugador))[h] = kCartaMarcada;
    CompruebaDescarte(juego);
}

// The lance is not passed on, so a chooser decides from the table and the seat alone.
int AsientosDeCodigo::EligeApertura(Juego& juego, int, int jugador)
{
    const int indice = IndiceApertura(juego, jugador);
    AnotaEleccion(juego, jugador, TextoApertura(indice));
    return indice;
}

int AsientosDeCodigo::EligeRespuesta(Juego& juego, int, int jugador, bool)
{
    const int codigo = CodigoRespuesta(juego, jugador);
    AnotaEleccion(juego, jugador, TextoRespuesta(codigo));
    return codigo;
}

int AsientosDeCodigo::EligeRespuestaOrdago(Juego& juego, int, int jugador, bool)
{
    // The yes or no becomes one of two codes that are also in kCodigosRespuesta, so TextoRespuesta
    // finds a text for it.
    const int codigo = QuiereElOrdago(juego, jugador) ? kQuiero : kNoQuiero;
    AnotaEleccion(juego, jugador, TextoRespuesta(codigo));
    return codigo;
}

// The :: in the body picks the free function; without it the method would call itself without end.
void AsientosDeCodigo::EchaBronca(Juego& juego, int ganador)
{
    ::EchaBronca(juego, ganador);
}

AsientosGuionados::AsientosGuionados(std::array<std::deque<std::string>, 4> guion)
    : guion_(std::move(guion))
{
}

void AsientosGuionados::Falla(int jugador, const std::string& mensaje)
{
    // Kept before the throw, because the exception carries only the code 3 and Fallo() must still
    // give the reason to whoever catches it.
    fallo_ = "Guion del Jug" + std::to_string(jugador) + ": " + mensaje;
    std::cerr << fallo_ << '\n';
    throw ProgramaTerminado{3};
}

std::string AsientosGuionados::Siguiente(int jugador, const char* esperado)
{
    auto& cola = guion_.at(static_cast<std::size_t>(jugador));
    if (cola.empty()) Falla(jugador, std::string("se ha acabado; se esperaba ") + esperado);
    // Copied before pop_front, which destroys the element that front() refers to.
    std::string eleccion = cola.front();
    cola.pop_front();
    return eleccion;
}

bool AsientosGuionados::EligeMus(Juego&, int jugador)
{
    const std::string e = Siguiente(jugador, "mus o no mus");
    if (e == "mus") return true;
    if (e == "no mus") return false;
    Falla(jugador, "se esperaba mus o no mus y dice \"" + e + "\"");
}

std::array<bool, 4> AsientosGuionados::EligeDescarte(Juego&, int jugador)
{
    const std::string e = Siguiente(jugador, "un descarte");
    std::istringstream lector(e);
    std::string palabra;
    lector >> palabra;
    std::array<bool, 4> tira{};
    int hueco = 0;
    int cuantas = 0;
    // For "tira 0 3" the loop marks slots 0 and 3, then fails at the end of the text, which sets
    // eof. A word such as "x" also stops it, but without eof, and the choice is refused below.
    while (lector >> hueco) {
        if (hueco < 0 || hueco > 3) break;
        tira[static_cast<std::size_t>(hueco)] = true;
        ++cuantas;
    }
    if (palabra != "tira" || cuantas == 0 || !lector.eof())
        Falla(jugador, "se esperaba un descarte (\"tira 0 3\") y dice \"" + e + "\"");
    return tira;
}

int AsientosGuionados::IndiceApertura(Juego&, int jugador)
{
    const std::string e = Siguiente(jugador, "una apertura");
    for (std::size_t i = 0; i < kGuionApertura.size(); ++i)
        if (kGuionApertura[i] == e) return static_cast<int>(i);
    Falla(jugador, "se esperaba una apertura y dice \"" + e + "\"");
}

int AsientosGuionados::CodigoRespuesta(Juego&, int jugador)
{
    const std::string e = Siguiente(jugador, "una respuesta");
    for (std::size_t i = 0; i < kGuionRespuesta.size(); ++i)
        if (kGuionRespuesta[i] == e) return kCodigosRespuesta[i];
    Falla(jugador, "se esperaba una respuesta y dice \"" + e + "\"");
}

bool AsientosGuionados::QuiereElOrdago(Juego&, int jugador)
{
    const std::string e = Siguiente(jugador, "quiero o no quiero");
    if (e == "quiero") return true;
    if (e == "no quiero") return false;
    Falla(jugador, "se esperaba quiero o no quiero al órdago y dice \"" + e + "\"");
}

int AsientosAlAzar::Sorteo(int n)
{
    // Gives 0 to n - 1, and n must be above zero. The standard fixes the generator's sequence, so
    // a plain remainder repeats the same choices for a seed with any library.
    return static_cast<int>(motor_() % static_cast<std::uint64_t>(n));
}

// Weights per option: every legal choice stays possible, but órdagos are
// rare enough that most games are decided by the count.
int AsientosAlAzar::Ponderado(const std::array<int, 7>& pesos)
{
    int total = 0;
    for (const int p : pesos)
        total += p;
    int sorteo = Sorteo(total);
    // With the opening weights the total is 200: a draw of 120 passes the first 100, leaves 20,
    // and 20 is below 40, so index 1 comes out.
    for (std::size_t i = 0; i < pesos.size(); ++i) {
        if (sorteo < pesos[i]) return static_cast<int>(i);
        sorteo -= pesos[i];
    }
    return 0;
}

bool AsientosAlAzar::EligeMus(Juego&, int)
{
    return Sorteo(10) < 7;
}

std::array<bool, 4> AsientosAlAzar::EligeDescarte(Juego&, int)
{
    // From 1 to 15, so at least one bit is set and the discard is not empty; 9 throws slots 0 and
    // 3.
    const int mascara = 1 + Sorteo(15);
    return {(mascara & 1) != 0, (mascara & 2) != 0, (mascara & 4) != 0, (mascara & 8) != 0};
}

int AsientosAlAzar::IndiceApertura(Juego&, int)
{
    return Ponderado({100, 40, 15, 15, 10, 10, 10});
}

int AsientosAlAzar::CodigoRespuesta(Juego&, int)
{
    return kCodigosRespuesta[static_cast<std::size_t>(Ponderado({70, 70, 15, 15, 10, 10, 10}))];
}

bool AsientosAlAzar::QuiereElOrdago(Juego&, int)
{
    return Sorteo(2) == 0;
}
