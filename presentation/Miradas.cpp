/*
 * Draws at random where each computer seat looks and shows it as a face code. The two steps test
 * SenasPermitidas in opposite ways, so at most one of them acts for a given state.
 */
#include "presentation/Miradas.h"

#include "presentation/Caras.h"
#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Errores.h"

namespace {

double AstuciaDe(const Juego& juego, int asiento)
{
    return juego.jugadores.rasgos[static_cast<std::size_t>(asiento)].Astucia;
}

}  // namespace

bool MiraAlHumano(Juego& juego, int asiento, double astucia)
{
    const int nivel = juego.opciones.NivelJuego;
    const bool companero = LugarDeAsiento(juego, asiento) == kLugarEnfrente;
    const int sorteo = Aleatorio(juego, companero && nivel == 0 ? 19 : 10);
    // Drawn before either test, so the number of draws does not depend on the first result.
    const int segundo = Aleatorio(juego, 10);
    // At level 2 the partner's bound is 7 and an opponent's 3: an opponent with cunning 7 watches
    // on draws 6 and 2, but not on 6 and 3.
    const int tope = companero ? 9 - nivel : nivel + 1;
    return astucia > sorteo && segundo < tope;
}

void MiraSenas(Juego& juego)
{
    if (!juego.mus.SenasPermitidas || juego.mesa.OjosCongelados) return;
    Protegido(juego, "MJAPS", [&] {
        for (const int lugar : {2, 1, 3}) {
            const int asiento = AsientoDeLugar(juego, lugar);
            PonExpresion(juego, asiento,
                         MiraAlHumano(juego, asiento, AstuciaDe(juego, asiento)) ? 11 : 10);
        }
    });
}

void MiraReposo(Juego& juego)
{
    if (juego.mus.SenasPermitidas || juego.mesa.OjosCongelados || !juego.partida.PartidaEnMarcha)
        return;
    Protegido(juego, "MJ", [&] {
        for (int lugar = 1; lugar <= 3; ++lugar) {
            // Both draws are always taken and the stare wins: 9 then 2 gives 12, 9 then 5 gives
            // 10, 4 then 5 gives 11.
            const bool baja = Aleatorio(juego, 10) > 8;
            const bool fija = Aleatorio(juego, 10) < 3;
            PonExpresion(juego, AsientoDeLugar(juego, lugar), fija ? 12 : (baja ? 10 : 11));
        }
    });
}
