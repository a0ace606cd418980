/*
 * Converts a saved match to lines of text and back. LineasPartida writes the keyed values first
 * and then the graph as bare numbers, three to a point; LeePartidaDeBytes applies the keys through
 * a table until it meets DatosGraficas, then hands the same position to LeeGrafica for the rest.
 * That marker must therefore stay the last key written. Whether or not the reading was whole, the
 * score, the mano and the graph pointers are brought into range before returning.
 */
#include "storage/PartidaSalvada.h"

#include <algorithm>
#include <functional>
#include <map>

#include "storage/CamposFichero.h"
#include "storage/FicheroAnsi.h"
#include "storage/NumeroImpreso.h"

namespace {

std::string N(std::int64_t valor)
{
    return NumeroImpreso(valor);
}
std::string B(bool valor)
{
    return BooleanoImpreso(valor);
}

using Asignacion = std::function<bool(DatosPartida&, const std::string&)>;

// Takes a function that returns the field, not a pointer to a member, because the targets lie at
// different depths: in DatosPartida itself, in one of its arrays or inside its options. The field
// is touched only when the value converts.
Asignacion A16(std::function<std::int16_t&(DatosPartida&)> campo)
{
    return [campo](DatosPartida& d, const std::string& v) {
        const auto n = Entero16DeCampo(v);
        if (n) campo(d) = *n;
        return n.has_value();
    };
}

Asignacion ABool(std::function<bool&(DatosPartida&)> campo)
{
    return [campo](DatosPartida& d, const std::string& v) {
        const auto b = BooleanoDeCampo(v);
        if (b) campo(d) = *b;
        return b.has_value();
    };
}

using Pares = std::array<std::int16_t, 2> DatosPartida::*;

void AnadePares(std::map<std::string, Asignacion>& claves, const std::string& nombre, Pares campo)
{
    for (int p = 0; p < 2; ++p) {
        // For NumeroGrande this adds the keys "NumeroGrande(0)" and "NumeroGrande(1)". The member
        // pointer and the index are captured by value because the function outlives this call. The
        // explicit reference type matters too: without it the lambda would return a copy and the
        // field would not be set.
        claves[nombre + "(" + std::to_string(p) + ")"] =
            A16([campo, p](DatosPartida& d) -> std::int16_t& { return (d.*campo)[p]; });
    }
}

const std::map<std::string, Asignacion>& ClavesPartida()
{
    // The lambda runs once, on the first call, to build a table that needs loops and helpers;
    // later calls share the result.
    static const std::map<std::string, Asignacion> claves = [] {
        std::map<std::string, Asignacion> c;
        // This helper may hold c by reference because it runs only during the build. The functions
        // it stores stay in the table afterwards, so they capture their own copies.
        auto tanteo = [&](const char* nombre, Pares campo, int pareja) {
            c[nombre] = A16(
                [campo, pareja](DatosPartida& d) -> std::int16_t& { return (d.*campo)[pareja]; });
        };
        // Index 0 is the human's pair and 1 the machine's, the same order in which LineasPartida
        // writes them.
        tanteo("VacasHumano", &DatosPartida::vacas, 0);
        tanteo("VacasMaquina", &DatosPartida::vacas, 1);
        tanteo("JuegosHumano", &DatosPartida::juegos, 0);
        tanteo("JuegosMaquina", &DatosPartida::juegos, 1);
        tanteo("PiedrasHumano", &DatosPartida::piedras, 0);
        tanteo("PiedrasMaquina", &DatosPartida::piedras, 1);
        c["Mano"] = A16([](DatosPartida& d) -> std::int16_t& { return d.mano; });
        AnadePares(c, "NumeroGrande", &DatosPartida::NumeroGrande);
        AnadePares(c, "NumeroChica", &DatosPartida::NumeroChica);
        AnadePares(c, "NumeroMedias", &DatosPartida::NumeroMedias);
        AnadePares(c, "NumeroDuples", &DatosPartida::NumeroDuples);
        AnadePares(c, "Numero31", &DatosPartida::Numero31);
        AnadePares(c, "NumeroJuego", &DatosPartida::NumeroJuego);
        auto opcion16 = [&](const char* nombre, std::int16_t OpcionesPartida::*campo) {
            c[nombre] =
                A16([campo](DatosPartida& d) -> std::int16_t& { return d.opciones.*campo; });
        };
        auto opcionBool = [&](const char* nombre, bool OpcionesPartida::*campo) {
            c[nombre] = ABool([campo](DatosPartida& d) -> bool& { return d.opciones.*campo; });
        };
        opcion16("LugarDeLaPartida", &OpcionesPartida::LugarDeLaPartida);
        for (int k = 1; k <= 3; ++k) {
            c["JugadorGlobalQueJuega(" + std::to_string(k) + ")"] =
                A16([k](DatosPartida& d) -> std::int16_t& {
                    return d.opciones.JugadorGlobalQueJuega[k];
                });
        }
        opcion16("PiedrasPorJuego", &OpcionesPartida::PiedrasPorJuego);
        opcion16("VacasPorPartida", &OpcionesPartida::VacasPorPartida);
        opcionBool("ReyesPitos4", &OpcionesPartida::ReyesPitos4);
        opcionBool("TreintaYUnaReal", &OpcionesPartida::TreintaYUnaReal);
        opcion16("NivelJuego", &OpcionesPartida::NivelJuego);
        opcionBool("VocesActivadas", &OpcionesPartida::VocesActivadas);
        opcionBool("MusicaActivada", &OpcionesPartida::MusicaActivada);
        opcionBool("LenguajeTaberna", &OpcionesPartida::LenguajeTaberna);
        // Needs 32 bits, since the count may reach kTopeVecesJugado, 100000, beyond the 32767 of
        // the 16-bit helper.
        c["VecesJugadoAlMus"] = [](DatosPartida& d, const std::string& v) {
            const auto n = Entero32DeCampo(v);
            if (n) d.opciones.VecesJugadoAlMus = *n;
            return n.has_value();
        };
        c["NombreJugador"] = [](DatosPartida& d, const std::string& v) {
            d.opciones.NombreJugador = Cp1252AUtf8(v);
            return true;
        };
        c["PunteroGraficaPiedras"] =
            A16([](DatosPartida& d) -> std::int16_t& { return d.PunteroGraficaPiedras; });
        c["PunteroGraficaJuegos"] =
            A16([](DatosPartida& d) -> std::int16_t& { return d.PunteroGraficaJuegos; });
        c["PunteroGraficaVacas"] =
            A16([](DatosPartida& d) -> std::int16_t& { return d.PunteroGraficaVacas; });
        c["PunteroGraficaPuntos"] =
            A16([](DatosPartida& d) -> std::int16_t& { return d.PunteroGraficaPuntos; });
        return c;
    }();
    return claves;
}

// The graph numbers that follow "DatosGraficas"; the damage when they run out
// or one does not convert.
Lectura LeeGrafica(const std::vector<std::string>& campos, std::size_t& i, DatosPartida& d)
{
    for (std::size_t n = 0; n < d.grafica.size(); ++n) {
        PuntoGuardado& punto = d.grafica[n];
        // Asks for a whole triple before touching it. With 100 fields, i = 97 passes and reads 97,
        // 98 and 99, while i = 98 would need field 100 and is reported instead.
        if (i + 3 > campos.size()) {
            return {"sus gráficas se acaban en el punto " + std::to_string(n + 1) + " de " +
                    std::to_string(kPuntosGuardados)};
        }
        const auto nosotros = Entero16DeCampo(campos[i]);
        const auto ellos = Entero16DeCampo(campos[i + 1]);
        const auto puntos = Entero32DeCampo(campos[i + 2]);
        if (!nosotros || !ellos || !puntos) {
            // Points are counted from 1 in the messages, so the player reads "punto 1" for index
            // 0.
            return {"el punto " + std::to_string(n + 1) +
                    " de sus gráficas no es un número que quepa"};
        }
        // Stored only once all three numbers have converted, so a bad point is left as it was and
        // those before it keep what was read.
        punto = {*nosotros, *ellos, *puntos};
        i += 3;
    }
    return {};
}

// Fixes the three types: std::clamp deduces a single one, and a 16-bit field with plain int limits
// would not compile.
std::int16_t EnRango(std::int16_t valor, std::int16_t minimo, std::int16_t maximo)
{
    return std::clamp(valor, minimo, maximo);
}

// Brings the score into what a match can continue from. Negative counters,
// a mano outside 0..3 and graph pointers outside the ring would break the
// match loop, so they are mended here too.
void CorrigeDatosCargados(DatosPartida& d)
{
    for (int p = 0; p < 2; ++p) {
        d.vacas[p] = EnRango(d.vacas[p], 0, 2);
        d.juegos[p] = EnRango(d.juegos[p], 0, 2);
        // A score of 45 in a game of 40 becomes 39. PiedrasPorJuego is used as it was read, so an
        // odd value can push the result below zero: with 0, a score of 5 becomes -1. That is why
        // the check for negatives comes after this one.
        if (d.piedras[p] > d.opciones.PiedrasPorJuego) {
            d.piedras[p] = static_cast<std::int16_t>(d.opciones.PiedrasPorJuego - 1);
        }
        if (d.piedras[p] < 0) d.piedras[p] = 0;
    }
    d.mano = EnRango(d.mano, 0, 3);
    for (std::int16_t* puntero : {&d.PunteroGraficaPiedras, &d.PunteroGraficaJuegos,
                                  &d.PunteroGraficaVacas, &d.PunteroGraficaPuntos}) {
        // A pointer out of range restarts at 1 and is not moved to the nearest end: both 0 and 256
        // give 1.
        if (*puntero < 1 || *puntero > 255) *puntero = 1;
    }
}

}  // namespace

std::vector<std::string> LineasPartida(const DatosPartida& d, const std::string& fecha,
                                       const std::string& hora)
{
    const OpcionesPartida& o = d.opciones;
    std::vector<std::string> l = {
        kTituloPartidaSalvada,
        "Versión 2025-01 Enero 2025",
        std::string(75, '-'),
        "Fecha=" + fecha,
        "Hora=" + hora,
        "VacasHumano=" + N(d.vacas[0]),
        "VacasMaquina=" + N(d.vacas[1]),
        "JuegosHumano=" + N(d.juegos[0]),
        "JuegosMaquina=" + N(d.juegos[1]),
        "PiedrasHumano=" + N(d.piedras[0]),
        "PiedrasMaquina=" + N(d.piedras[1]),
        "Mano=" + N(d.mano),
    };
    // Holds pointers into d, not copies, so the table is good only while d lives; it is used up
    // within this call. Its names must match those given to AnadePares.
    const std::pair<const char*, const std::array<std::int16_t, 2>*> estadisticas[] = {
        {"NumeroGrande", &d.NumeroGrande}, {"NumeroChica", &d.NumeroChica},
        {"NumeroMedias", &d.NumeroMedias}, {"NumeroDuples", &d.NumeroDuples},
        {"Numero31", &d.Numero31},         {"NumeroJuego", &d.NumeroJuego},
    };
    for (const auto& [nombre, pares] : estadisticas) {
        for (int p = 0; p < 2; ++p)
            l.push_back(std::string(nombre) + "(" + std::to_string(p) + ")=" + N((*pares)[p]));
    }
    // A key added here also needs an entry in ClavesPartida, or the reader passes over it in
    // silence. It must go before DatosGraficas, because what follows that line is taken as graph
    // numbers.
    const std::vector<std::string> resto = {
        "LugarDeLaPartida=" + N(o.LugarDeLaPartida),
        "JugadorGlobalQueJuega(1)=" + N(o.JugadorGlobalQueJuega[1]),
        "JugadorGlobalQueJuega(2)=" + N(o.JugadorGlobalQueJuega[2]),
        "JugadorGlobalQueJuega(3)=" + N(o.JugadorGlobalQueJuega[3]),
        "PiedrasPorJuego=" + N(o.PiedrasPorJuego),
        "VacasPorPartida= " + N(o.VacasPorPartida),
        "ReyesPitos4=" + B(o.ReyesPitos4),
        "TreintaYUnaReal=" + B(o.TreintaYUnaReal),
        "NivelJuego=" + N(o.NivelJuego),
        "VocesActivadas=" + B(o.VocesActivadas),
        "MusicaActivada=" + B(o.MusicaActivada),
        "LenguajeTaberna=" + B(o.LenguajeTaberna),
        "VecesJugadoAlMus=" + N(o.VecesJugadoAlMus),
        "NombreJugador=" + o.NombreJugador,
        "PunteroGraficaPiedras=" + N(d.PunteroGraficaPiedras),
        "PunteroGraficaJuegos=" + N(d.PunteroGraficaJuegos),
        "PunteroGraficaVacas=" + N(d.PunteroGraficaVacas),
        "PunteroGraficaPuntos=" + N(d.PunteroGraficaPuntos),
        "DatosGraficas=1",
    };
    l.insert(l.end(), resto.begin(), resto.end());
    // Three lines a point without keys, so the order alone tells them apart; it must match the one
    // in LeeGrafica.
    for (const PuntoGuardado& punto : d.grafica) {
        l.push_back(N(punto.piedrasNosotros));
        l.push_back(N(punto.piedrasEllos));
        l.push_back(N(punto.puntos));
    }
    return l;
}

Lectura LeePartidaDeBytes(std::string_view bytes, DatosPartida& datos)
{
    const auto& claves = ClavesPartida();
    const std::vector<std::string> campos = CamposDelimitados(bytes);
    // Starts out as damaged. Only reaching DatosGraficas replaces this, so a text that ends sooner
    // keeps the message without a separate check.
    Lectura lectura{"se acaba antes de sus gráficas"};
    for (std::size_t i = 0; i < campos.size();) {
        // Advances before the field is examined, so when the marker is found i already points at
        // the first graph number, where LeeGrafica begins.
        const std::string& campo = campos[i++];
        const auto par = SeparaClave(campo, kTopeValorPartida);
        if (!par) continue;
        if (par->clave == "DatosGraficas") {
            lectura = LeeGrafica(campos, i, datos);
            break;
        }
        const auto it = claves.find(par->clave);
        // An unknown key, such as Fecha or Hora, is skipped, but a known one whose value does not
        // convert ends the reading. Values already applied stay, and fields not reached keep what
        // datos held on entry.
        if (it != claves.end() && !it->second(datos, par->valor)) {
            lectura = {"se detuvo en «" + Cp1252AUtf8(campo) + "», un número que no cabe"};
            break;
        }
    }
    // A last number cut from 120 to 12 would still convert, so the line end is the proof that it
    // is complete. An earlier fault is not overwritten, as it explains more.
    if (lectura.Entera() && !bytes.ends_with('\n'))
        lectura = {"se acaba a mitad de su última línea"};
    // Runs after a damaged reading too, since the caller still receives whatever was read.
    CorrigeDatosCargados(datos);
    return lectura;
}
