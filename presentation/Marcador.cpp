/*
 * Turns a score into the board's plain data, one entry per pair with the person's pair first, and
 * hands it to the table in one call. The version without a score passes on the match's own.
 */
#include "presentation/Marcador.h"

#include "base/Juego.h"
#include "rules/Asientos.h"

void PintaTanteo(Juego& juego)
{
    PintaTanteo(juego, juego.tanteo);
}

void PintaTanteo(Juego& juego, const Tanteo& t)
{
    const int tope = juego.opciones.PiedrasPorJuego;
    // The target divides the stones below, so zero is reported before any drawing.
    if (tope == 0) ErrorCritico(juego, "La partida se juega a PiedrasPorJuego=0");
    Protegido(juego, "PTAN", [&] {
        MarcadorTanteo m;
        const int vacas = juego.opciones.VacasPorPartida;
        m.huecosJuego = vacas == 0 ? 1 : 3;
        m.huecosVaca = vacas == 0 ? 0 : (vacas == 1 ? 1 : 3);
        // "Nosotros" is the person's pair, wherever it sits.
        const int nosotros = ParejaDe(AsientoHumano(juego));
        // Side 0 is the person's pair and side 1 the other, while t is indexed by pair.
        for (int lado = 0; lado < 2; ++lado) {
            const int p = lado == 0 ? nosotros : 1 - nosotros;
            const int piedras = t.Piedras[p];
            MarcadorPareja& mp = m.pareja[lado];
            mp.numero = piedras > tope || piedras < 0 ? tope : piedras;
            const double fraccion = static_cast<double>(piedras) / tope;
            mp.fraccionBarra = fraccion > 1 ? 1 : (fraccion < 0 ? 0 : fraccion);
            // Cross-multiplied to stay in integers: with a target of 40, up to 26 stones keep the
            // pair's colour, 27 to 33 are yellow and 34 or more alert.
            mp.colorBarra = piedras * 3 <= tope * 2   ? ColorMarcador::DeLaPareja
                            : piedras * 6 <= tope * 5 ? ColorMarcador::Amarillo
                                                      : ColorMarcador::Alerta;
            mp.juegos = t.Juegos[p];
            mp.vacas = t.Vacas[p];
        }
        juego.plataforma.mesa.PintaTanteo(m);
    });
}
