/*
 * Turns the records of the match into values ready to draw: rows of counts, percentages, graph
 * points between 0 and 1, and lines of text. Counts are stored by pair, 0 or 1, and the caller's
 * nosotros decides which goes in the first column. Both graphs read their pointer through
 * Segmentos and Paso, so they agree on how many points there are and how far apart. The functions
 * only read the match, except LineaPiedras, which also caps the stored stones.
 */
#include "shell/Estadisticas.h"

#include <algorithm>
#include <cmath>

#include "base/Juego.h"

namespace {

// The pointer as a count of segments: the ring positions 1..255, anything
// else none (and a step of 1/256, as the window has always drawn).
int Segmentos(std::int16_t puntero)
{
    // Zero or a negative pointer gives 0, which the line functions take as nothing to draw. The
    // upper bound keeps the index inside the arrays.
    return std::clamp<int>(puntero, 0, kPuntosGrafica - 1);
}

double Paso(std::int16_t puntero)
{
    // A pointer of 4 gives a step of 0.25, so points 0 to 4 fall at 0, 0.25, 0.5, 0.75 and 1 and
    // the line fills the width. The separate case below 1 avoids a division by zero.
    return 1.0 / (puntero < 1 ? 256 : Segmentos(puntero));
}

double EnEscala(double valor, double fondo)
{
    return std::clamp(valor / fondo, 0.0, 1.0);
}

}  // namespace

std::array<FilaEstadisticas, 6> FilasEstadisticas(const EstadisticasPartida& e, int nosotros)
{
    // Must be 0 or 1: the other pair is found as 1 - nos, and any other value would index outside
    // the two counts.
    const auto nos = static_cast<std::size_t>(nosotros);
    const auto par = [nos](const std::array<std::int16_t, 2>& v) {
        return std::array<int, 2>{v[nos], v[1 - nos]};
    };
    return {{
        {"Grande (más de 2 reyes sota)", par(e.NumeroGrande)},
        {"Chica (más de 2 pitos 5)", par(e.NumeroChica)},
        {" Medias ", par(e.NumeroMedias)},
        {" Duples ", par(e.NumeroDuples)},
        {"Treinta y una", par(e.Numero31)},
        {" Juego ", par(e.NumeroJuego)},
    }};
}

int SuertePareja(const EstadisticasPartida& e, int pareja)
{
    const auto p = static_cast<std::size_t>(pareja);
    // Weighted sum of the six counts. Two grandes and one duples, for instance, give 2 x 3 + 1 x
    // 10 = 16.
    return e.NumeroGrande[p] * 3 + e.NumeroChica[p] * 1 + e.NumeroMedias[p] * 3 +
           e.NumeroDuples[p] * 10 + e.Numero31[p] * 12 + e.NumeroJuego[p] * 4;
}

std::array<std::string, 2> PorcentajesSuerte(const EstadisticasPartida& e, int nosotros)
{
    const int total = SuertePareja(e, 0) + SuertePareja(e, 1);
    std::array<std::string, 2> textos;
    for (int columna = 0; columna < 2; ++columna) {
        const int p = columna == 0 ? nosotros : 1 - nosotros;
        // Lucks of 30 and 10 give 75 % and 25 %. Each share is rounded on its own, so the two may
        // not add up to 100: 1 and 7 give 12.5 and 87.5, shown as 13 % and 88 %. With no luck on
        // either side the division is skipped.
        const long porcentaje = total <= 0 ? 0 : std::lround(SuertePareja(e, p) * 100.0 / total);
        textos[static_cast<std::size_t>(columna)] = std::to_string(porcentaje) + " %";
    }
    return textos;
}

EscalaGrafica EscalaPuntos(std::int32_t maximo)
{
    // Must stay in ascending order, since the first scale that fits is taken: 400 still uses the
    // first row and 401 moves on to 1000. The labels of a row are the quarters of its fondo, so a
    // new row needs all four worked out to match the guides.
    static constexpr std::array<EscalaGrafica, 8> kEscalas{{
        {400, {"100", "200", "300", "400"}},
        {1000, {"250", "500", "750", "1.000"}},
        {4000, {"1.000", "2.000", "3.000", "4.000"}},
        {10000, {"2.500", "5.000", "7.500", "10.000"}},
        {40000, {"10.000", "20.000", "30.000", "40.000"}},
        {100000, {"25.000", "50.000", "75.000", "100.000"}},
        {400000, {"100.000", "200.000", "300.000", "400.000"}},
        {4000000, {"1.000.000", "2.000.000", "3.000.000", "4.000.000"}},
    }};
    for (const EscalaGrafica& escala : kEscalas)
        if (maximo <= escala.fondo) return escala;
    // Beyond 4,000,000 the largest scale is used, and EnEscala holds the points at its top edge.
    return kEscalas.back();
}

std::vector<PuntoGrafica> LineaPiedras(GraficasPartida& g, int pareja)
{
    const auto p = static_cast<std::size_t>(pareja);
    const int n = Segmentos(g.PunteroGraficaPiedras);
    const double paso = Paso(g.PunteroGraficaPiedras);
    std::vector<PuntoGrafica> linea;
    // A pointer of n gives n + 1 points, as point 0 counts too. The n > 0 test returns an empty
    // line instead of a lone point.
    for (int i = 0; i <= n && n > 0; ++i) {
        // Taken by reference so that the cap reaches the record: a stored 47 becomes 40 for good.
        // A negative value is drawn at 0 but stays as it is in the record.
        std::int16_t& piedras = g.GraficaPiedras[static_cast<std::size_t>(i)][p];
        piedras = std::min<std::int16_t>(piedras, kTopePiedrasGrafica);
        linea.push_back({i * paso, EnEscala(piedras, kTopePiedrasGrafica)});
    }
    return linea;
}

LineaDePuntos LineaPuntos(const GraficasPartida& g)
{
    const int n = Segmentos(g.PunteroGraficaPuntos);
    // Starting from 1 keeps the maximum positive when all the points are zero or negative; they
    // then get the 400 scale. This loop looks at point 0 even when n is 0, so a scale is chosen
    // although the list of points stays empty.
    std::int32_t maximo = 1;
    for (int i = 0; i <= n; ++i)
        maximo = std::max(maximo, g.GraficaPuntos[static_cast<std::size_t>(i)]);
    LineaDePuntos linea{EscalaPuntos(maximo), {}};
    const double paso = Paso(g.PunteroGraficaPuntos);
    for (int i = 0; i <= n && n > 0; ++i)
        linea.puntos.push_back(
            {i * paso, EnEscala(g.GraficaPuntos[static_cast<std::size_t>(i)], linea.escala.fondo)});
    return linea;
}

std::vector<std::string> LineasConfiguracion(Juego& juego)
{
    const OpcionesPartida& o = juego.opciones;
    std::vector<std::string> lineas = {
        o.ReyesPitos4 ? "* Se juega con 4 reyes y 4 pitos" : "* Se juega con 8 reyes y 8 pitos",
        o.TreintaYUnaReal ? "* La 31 real (3 sietes+figura) está activada"
                          : "* No existe la 31 real (3 sietes+figura)",
        o.PiedrasPorJuego == 30 ? "* Cada juego es de 30 piedras (6 amarracos)"
                                : "* Cada juego es de 40 piedras (8 amarracos)",
    };
    // Only 0, 1 and 3 have a sentence; with any other value the list simply has no line about the
    // length of the match.
    if (o.VacasPorPartida == 0) lineas.push_back("* La partida dura un solo Juego");
    if (o.VacasPorPartida == 1) lineas.push_back("* La partida dura una Vaca de 3 Juegos");
    if (o.VacasPorPartida == 3) lineas.push_back("* La partida dura 3 Vacas de 3 Juegos");
    lineas.push_back("* Tu nivel de juego es " + juego.jugadores.NombreNivel);
    lineas.push_back(o.LenguajeTaberna ? "* El lenguaje del juego puede tener palabras malsonantes"
                                       : "* El lenguaje del juego no tiene palabras malsonantes");
    if (juego.maestro.RivalesMaestros)
        lineas.push_back("* El Maestro decide por la pareja contraria");
    if (juego.maestro.CompaneroMaestro) lineas.push_back("* El Maestro decide por tu compañero");
    // No line for zero requests; one reads "una vez", and from two on the number is written, as in
    // "3 veces".
    if (const int veces = juego.estadisticas.ConsejosPedidos; veces > 0)
        lineas.push_back("* Has pedido consejo al Maestro " +
                         (veces == 1 ? std::string("una vez") : std::to_string(veces) + " veces"));
    return lineas;
}
