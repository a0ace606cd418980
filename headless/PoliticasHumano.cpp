/*
 * Three ways of playing seat 0: from a script, at random, and by judging the cards. Each receives
 * the bare option texts and returns a gesture or a set of discard slots, which the table then
 * turns into input. OpcionDeTecla predicts which option a key would pick, so that GestoPara and
 * the script can check a key before it is pressed. The script and the judging player carry state
 * from one question to the next, so their answers depend on the order of the calls.
 */
#include "headless/PoliticasHumano.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "players/JuicioSensato.h"
#include "rules/Asientos.h"

namespace {

// Folds only a to z, byte by byte; other characters come back unchanged, and an empty text gives a
// space.
char Inicial(const std::string& texto)
{
    const char c = texto.empty() ? ' ' : texto.front();
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The option a key would choose, as the table's key handler decides it.
int OpcionDeTecla(const std::vector<std::string>& opciones, int codigo)
{
    if (codigo == ' ') return opciones.empty() ? -1 : 0;
    const char letra = Inicial(std::string(1, static_cast<char>(codigo)));
    for (std::size_t i = 0; i < opciones.size(); ++i)
        if (Inicial(opciones[i]) == letra) return static_cast<int>(i);
    return -1;
}

std::string Lista(const std::vector<std::string>& opciones)
{
    std::string lista;
    for (const auto& o : opciones)
        lista += (lista.empty() ? "\"" : ", \"") + o + "\"";
    return lista;
}

}  // namespace

// With "Paso" and "Pasar", index 1 gives P, which finds index 0 first, so it is answered with a
// click. With "Mus" and "No hay mus", index 1 gives the key n. An index outside the list throws
// from at().
GestoHumano GestoPara(const std::vector<std::string>& opciones, int indice)
{
    if (indice == 0) return {GestoHumano::Tecla, ' '};
    const char letra = Inicial(opciones.at(static_cast<std::size_t>(indice)));
    if (OpcionDeTecla(opciones, letra) == indice) {
        const bool mayuscula = letra >= 'A' && letra <= 'Z';
        return {GestoHumano::Tecla, mayuscula ? letra - 'A' + 'a' : letra};
    }
    return {GestoHumano::Clic, indice};
}

// --- PoliticaGuion ---

std::deque<std::string> PoliticaGuion::LeeGuion(const std::string& texto)
{
    std::deque<std::string> respuestas;
    std::istringstream lector(texto);
    std::string linea;
    while (std::getline(lector, linea)) {
        // Stray blanks and carriage returns would break the exact comparison with the option
        // texts.
        while (!linea.empty() && (linea.back() == '\r' || linea.back() == ' '))
            linea.pop_back();
        const auto inicio = linea.find_first_not_of(' ');
        if (inicio == std::string::npos || linea[inicio] == '#') continue;
        respuestas.push_back(linea.substr(inicio));
    }
    return respuestas;
}

void PoliticaGuion::Falla(const std::string& mensaje)
{
    // Stored before the throw, so Fallo() can still be read once the run has unwound.
    fallo_ = "Guion del humano: " + mensaje;
    std::cerr << fallo_ << '\n';
    throw ProgramaTerminado{3};
}

GestoHumano PoliticaGuion::Responde(const std::vector<std::string>& opciones, int pregunta,
                                    std::int64_t msEsperando)
{
    // Silence lasts while the question number stays the same. The table numbers from 1, so the
    // initial 0 silences nothing.
    if (callada_ == pregunta) return {};
    if (respuestas_.empty()) Falla("se ha acabado; el panel ofrece " + Lista(opciones));
    std::string r = respuestas_.front();
    if (r.starts_with("espera ")) {
        long long ms = 0;
        std::istringstream(r.substr(7)) >> ms;
        // The entry stays at the front until its time comes. Consecutive waits do not add up, as
        // both count from the question: "espera 500" then "espera 800" answers at 800, not at
        // 1300.
        if (msEsperando < ms) return {};
        respuestas_.pop_front();
        return Responde(opciones, pregunta, msEsperando);
    }
    respuestas_.pop_front();
    if (r == "nada") {
        callada_ = pregunta;
        return {};
    }
    if (r.starts_with("tecla ")) {
        const std::string tecla = r.substr(6);
        const int codigo = tecla == "espacio" ? ' ' : (tecla.size() == 1 ? tecla[0] : -1);
        // A key that picks no option stops the run here, with the options in the message.
        if (codigo < 0 || OpcionDeTecla(opciones, codigo) < 0)
            Falla("la tecla \"" + tecla + "\" no elige nada entre " + Lista(opciones));
        return {GestoHumano::Tecla, codigo};
    }
    const auto it = std::find(opciones.begin(), opciones.end(), r);
    if (it == opciones.end()) Falla("\"" + r + "\" no está entre " + Lista(opciones));
    return {GestoHumano::Clic, static_cast<int>(it - opciones.begin())};
}

std::optional<std::vector<int>> PoliticaGuion::Descarta(std::int64_t)
{
    if (respuestas_.empty()) Falla("se ha acabado; se esperaba un descarte");
    const std::string r = respuestas_.front();
    respuestas_.pop_front();
    std::istringstream lector(r);
    std::string palabra;
    lector >> palabra;
    std::vector<int> huecos;
    bool valido = palabra == "tira";
    int hueco = 0;
    while (valido && lector >> hueco) {
        // Slots run from 0 to 3 and none may repeat.
        valido = hueco >= 0 && hueco <= 3 &&
                 std::find(huecos.begin(), huecos.end(), hueco) == huecos.end();
        huecos.push_back(hueco);
    }
    // The loop also stops at text that is not a number, and eof tells the two apart: "tira 0 3"
    // reaches the end, "tira 0 x" does not. An "espera" entry is refused here too.
    if (!valido || huecos.empty() || !lector.eof())
        Falla("se esperaba un descarte (\"tira 0 3\") y dice \"" + r + "\"");
    return huecos;
}

// --- PoliticaAzar ---

int PoliticaAzar::Sorteo(int n)
{
    // Gives 0 to n-1, and n must be above zero. The plain remainder makes a seed repeat its draws
    // with any standard library, which a distribution object would not promise.
    return static_cast<int>(motor_() % static_cast<std::uint64_t>(n));
}

GestoHumano PoliticaAzar::Responde(const std::vector<std::string>& opciones, int, std::int64_t)
{
    const int indice = Sorteo(static_cast<int>(opciones.size()));
    switch (Sorteo(3)) {
        case 0:
            return {GestoHumano::Clic, indice};
        case 1:
            // The initial is pressed unchecked, so an option above with the same letter may be the
            // one chosen.
            return {GestoHumano::Tecla, indice == 0 ? ' ' : Inicial(opciones[indice])};
        default:
            return GestoPara(opciones, indice);
    }
}

std::optional<std::vector<int>> PoliticaAzar::Descarta(std::int64_t)
{
    // From 1 to 15, so at least one slot goes: 5 is binary 0101 and discards slots 0 and 2.
    const int mascara = 1 + Sorteo(15);
    std::vector<int> huecos;
    for (int h = 0; h < 4; ++h)
        if (mascara & (1 << h)) huecos.push_back(h);
    return huecos;
}

// --- PoliticaJugador ---

int PoliticaJugador::Fuerza(int lance) const
{
    return FuerzaSensata(juego_, AsientoHumano(juego_), lance);
}

bool PoliticaJugador::CortaElMus() const
{
    return CortaSensato(juego_, AsientoHumano(juego_));
}

// The first option's text tells which question this is, and the result is an index into
// `opciones`. An unrecognised panel gets its first option.
int PoliticaJugador::Eleccion(const std::vector<std::string>& opciones)
{
    const std::string& primera = opciones.front();
    if (primera == "Mus" || primera == "Prefiero MUS") {
        // At most two "Pasar" answers in a row: the third such question is decided by the cards,
        // and the count starts again. Any other kind of question also resets it.
        if (opciones.size() > 2 && opciones[2].starts_with("Pasar") && intentosSena_ < 2) {
            ++intentosSena_;
            return 2;
        }
        intentosSena_ = 0;
        return CortaElMus() ? 1 : 0;
    }
    intentosSena_ = 0;
    const int lance = LanceEnJuego(juego_);
    if (primera == "Paso") return AperturaSensata(juego_, AsientoHumano(juego_), lance);
    if (primera == "Prefiero NO QUERER")
        return QuiereOrdagoSensato(juego_, AsientoHumano(juego_), lance) ? 1 : 0;
    if (primera == "Yo no quiero" || primera == "No quiero")
        return RespuestaSensata(juego_, AsientoHumano(juego_), lance);
    return 0;
}

GestoHumano PoliticaJugador::Responde(const std::vector<std::string>& opciones, int, std::int64_t)
{
    // Eleccion reads the first option, so an empty list must stop here.
    if (opciones.empty()) return {};
    return GestoPara(opciones, Eleccion(opciones));
}

std::optional<std::vector<int>> PoliticaJugador::Descarta(std::int64_t)
{
    return DescarteSensato(juego_, AsientoHumano(juego_));
}
