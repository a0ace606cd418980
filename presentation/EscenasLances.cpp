// The scenes of the lances: their start, the declarations and every word of
// the bets.
#include <string>

#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/Caras.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Efectos.h"
#include "presentation/Escenas.h"
#include "presentation/Habla.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Asientos.h"
#include "rules/Lances.h"

namespace {

// The caller gives the highest level that still sees the text: 0 reaches beginners only, 1 the two
// lowest levels.
void Informa(Juego& juego, int nivelMaximo, const std::string& texto)
{
    if (juego.opciones.NivelJuego <= nivelMaximo) MuestraInformacion(juego, texto);
}

}  // namespace

void Escena(Juego& juego, const EmpiezanLances& s)
{
    // Only level 0 gets the introductions. Each bubble stands for 2 s before its phrase is spoken;
    // both players use the same phrase, so it is the bubble that tells mano from postre.
    if (juego.opciones.NivelJuego == 0) {
        MuestraInformacion(juego, "Ahora se van a identificar los jugadores...");
        MuestraBurbuja(juego, s.mano, "Yo soy el MANO");
        Pausa(juego, 2000);
        Habla(juego, s.mano, Frase::SoyManoOPostre);
        MuestraBurbuja(juego, s.postre, "Yo soy el POSTRE");
        Pausa(juego, 2000);
        Habla(juego, s.postre, Frase::SoyManoOPostre);
    }
    // The three characters start the lances with expression 0, whatever the level; place 0 is left
    // out.
    for (int lugar = 1; lugar <= 3; ++lugar)
        PonExpresion(juego, AsientoDeLugar(juego, lugar), 0);
}

void Escena(Juego& juego, const EmpiezaLance& s)
{
    switch (s.lance) {
        case kGrande:
            Informa(juego, 1, "Se juega la GRANDE, quién tiene más reyes.");
            MuestraEstado(juego, " G R A N D  E");
            break;
        case kChica:
            Informa(juego, 1, "Se juega la CHICA, quién tiene más pitos");
            MuestraEstado(juego, " C H I C A");
            break;
        case kPares:
            // This text stops at level 0, while those of the other lances also reach level 1.
            Informa(juego, 0,
                    "Se juegan los PARES. \r\nPrimero hay que decir si se tienen pares o no.");
            MuestraEstado(juego, " P A R E S");
            break;
        // Whether the punto will be played is not settled yet, so the lance starts as JUEGO; the
        // scene of DisputaDeLance changes the state text if it ends in AlPunto.
        default:
            Informa(juego, 1, "Primero hay que decir si se tiene JUEGO, es decir 31 o más.");
            MuestraEstado(juego, " J U E G O");
            break;
    }
}

void Escena(Juego& juego, const Declaracion& s)
{
    // s.pares says which question is being answered: when false, s.tiene refers to juego.
    const int frase = s.pares ? (s.tiene ? Frase::ParesSi : Frase::ParesNo)
                              : (s.tiene ? Frase::JuegoSi : Frase::JuegoNo);
    Habla(juego, s.jugador, frase);
}

void Escena(Juego& juego, const DisputaDeLance& s)
{
    // Pares are either disputed or not, so anything but SeDisputa gets the second text. Juego has
    // a third way out, AlPunto, and goes through the switch. Where nothing is disputed the state
    // text is left as it was.
    if (s.lance == kPares) {
        if (s.disputa == Disputa::SeDisputa) {
            Informa(juego, 1,
                    "Se pueden disputar los PARES... porque tienen pares equipos distintos");
            MuestraEstado(juego, "Disputando PARES...");
        } else {
            Informa(juego, 1,
                    "No se pueden disputar los PARES \r\nya que nadie tiene pares o sólo tiene "
                    "pares un equipo.");
        }
        return;
    }
    switch (s.disputa) {
        case Disputa::SeDisputa:
            Informa(juego, 1, "Se disputa el JUEGO... ya que tienen juego equipos distintos");
            MuestraEstado(juego, "Disputando JUEGO...");
            break;
        case Disputa::AlPunto:
            Informa(juego, 1,
                    "Nadie tiene JUEGO \r\n(cartas menores o iguales a 30), se disputa el "
                    "PUNTO...");
            MuestraEstado(juego, "Disputando PUNTO...");
            break;
        case Disputa::NoSeDisputa:
            Informa(juego, 1, "No se puede disputar el JUEGO\r\nsólo tiene JUEGO un equipo.");
            break;
    }
}

void Escena(Juego& juego, const Apertura& s)
{
    // Index 0 passes and 6 is the órdago; every other index is an envite. Index 1 sends 0 instead
    // of the amount, the rest send s.envite.
    if (s.indice == 0) {
        Habla(juego, s.jugador, Frase::Paso);
    } else if (s.indice == 6) {
        Habla(juego, s.jugador, Frase::Ordago);
    } else {
        Habla(juego, s.jugador, Frase::Envido, s.indice == 1 ? 0 : s.envite);
    }
}

void Escena(Juego& juego, const Subida& s)
{
    // An órdago stakes no number of stones, so its phrase goes without one; a normal raise carries
    // s.piedras.
    if (s.codigo == kOrdago) {
        Habla(juego, s.jugador, Frase::Ordago);
    } else {
        Habla(juego, s.jugador, Frase::Mas, s.piedras);
    }
}

void Escena(Juego& juego, const Respuesta& s)
{
    const bool quiere = s.codigo == kQuiero;
    // The first to answer speaks only for himself, with the "por mí" phrases, and the scene ends
    // there. The phrases further down give the answer of the pair.
    if (s.primero) {
        // A computer opponent's refusal is only sometimes said aloud.
        const bool deLaPersona = ParejaDe(s.jugador) == ParejaDe(AsientoHumano(juego));
        // Accepting is always said. Refusing is always said to an órdago or by the person's pair;
        // otherwise it depends on the draw, which is made only when those two conditions fail.
        if (quiere) {
            Habla(juego, s.jugador, Frase::PorMiQuiero);
        } else if (s.alOrdago || deLaPersona || Aleatorio(juego, 10) < 2) {
            Habla(juego, s.jugador, Frase::PorMiNoQuiero);
        }
        return;
    }
    if (quiere) {
        Habla(juego, s.jugador, Frase::Veo);
        return;
    }
    Habla(juego, s.jugador, Frase::NoQueremos);
    // The stones left to the other pair include the punto's bonus, but the test for naming them
    // differs: an envite looks at the sum, an órdago at piedrasDeje alone. With 1 left and a bonus
    // of 1, an envite gives "Llevate" with 2, and an órdago gives nothing.
    const int dejadas = s.piedrasDeje + s.bonoPunto;
    if ((s.alOrdago ? s.piedrasDeje : dejadas) > 1)
        Habla(juego, s.jugador, Frase::Llevate, dejadas);
}

void Escena(Juego& juego, const EnviteNoQuerido& s)
{
    // Without the punto's bonus the winners add nothing to what the refusal already said.
    if (s.bonoPunto != 1) return;
    // The bonus is known to be 1 here, hence the + 1 below: with 1 stone left the pair says
    // PuntoYMiedo, with 2 left it says it takes 3.
    if (s.piedrasDeje < 2) {
        Habla(juego, s.pareja, Frase::PuntoYMiedo);
    } else {
        Habla(juego, s.pareja, Frase::NosLlevamos, s.piedrasDeje + 1);
    }
}

void Escena(Juego& juego, const CartasALaVista&)
{
    // Each slot of each seat is drawn again, so no hand keeps its earlier picture once the cards
    // are to be seen.
    for (int j = 0; j < kNumeroAsientos; ++j)
        for (int h = 0; h < 4; ++h)
            DibujaCarta(juego, j, h);
}

void Escena(Juego& juego, const OrdagoGanado& s)
{
    Habla(juego, s.ganador, Frase::Gano);
}

void Escena(Juego& juego, const OrdagoAbucheado&)
{
    EfectoSonido(juego, Efecto::AbucheoOrdago);
}

void Escena(Juego& juego, const OrdagoAnotado&)
{
    // 1500 ms at level 0, then 1000, 500 and none at level 3.
    Pausa(juego, 1500 - 500 * juego.opciones.NivelJuego);
}
