// The scenes of the deal, the mus stage and the discards.
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Efectos.h"
#include "presentation/Escenas.h"
#include "presentation/Habla.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Asientos.h"

namespace {

// Level 0 alone. Notes meant for level 1 as well have to test NivelJuego themselves, as the first
// one of the mus corrido does.
bool Principiante(const Juego& juego)
{
    return juego.opciones.NivelJuego == 0;
}

// Only the seat and the slot are passed on, so the cards shown are those the match holds at that
// moment: a change to the hand must be made before this call.
void DibujaAsiento(Juego& juego, int jugador)
{
    for (int h = 0; h < 4; ++h)
        DibujaCarta(juego, jugador, h);
}

}  // namespace

void Escena(Juego& juego, const EmpiezaMusCorrido&)
{
    // Level 0 reads both notes, level 1 only this one, and higher levels go straight to the call.
    if (juego.opciones.NivelJuego <= 1) {
        MuestraInformacion(
            juego,
            "Al comenzar una partida se dice que es MUS CORRIDO. \r\nSerá mano quien diga "
            "NO HAY MUS. El mano irá rotando en sentido contrario a las agujas del reloj "
            "en lo sucesivo.");
    }
    if (Principiante(juego))
        MuestraInformacion(juego, "Durante el MUS CORRIDO, no se pueden pasar señas.");
    // There is no mano yet, since whoever cuts the mus will be it, so seat 0 makes the
    // announcement.
    Habla(juego, 0, Frase::MusCorrido);
    MuestraEstado(juego, "Mus corrido");
}

void Escena(Juego& juego, const MesaRecogida&)
{
    for (int j = 0; j < kNumeroAsientos; ++j)
        DibujaAsiento(juego, j);
}

void Escena(Juego& juego, const SeBaraja& s)
{
    MuestraEstado(juego, "BARAJANDO");
    // The order matters: an effect asked for while another runs is dropped, so the sound of the
    // deal waits until the shuffle and the phrase have had their turn.
    EfectoSonido(juego, Efecto::Baraja);
    Habla(juego, s.quien, Frase::EstoyBarajando);
    EfectoSonido(juego, Efecto::Reparto);
}

void Escena(Juego& juego, const MazoEn& s)
{
    MuestraBaraja(juego, s.lugar);
}

void Escena(Juego& juego, const EmpiezaReparto& s)
{
    MuestraEstado(juego, "Repartiendo cartas");
    // The state text is for everybody, the explanation for beginners. s.primero tells the deal
    // that opens a hand, one card at a time, from the one after a mus, which hands out the missing
    // cards in groups.
    if (!Principiante(juego)) return;
    MuestraInformacion(juego, s.primero
                                  ? "Se van a repartir las cartas al comienzo de cada baza, el "
                                    "jugador postre reparte una a una las cartas a cada jugador, "
                                    "comenzando por el jugador mano."
                                  : "Tras mus de todos los jugadores, se van a repartir las "
                                    "cartas, el jugador postre reparte en grupos las cartas "
                                    "faltantes a cada jugador, comenzando por el jugador mano.");
}

void Escena(Juego& juego, const CartaRepartida& s)
{
    DibujaCarta(juego, s.jugador, s.hueco);
    EfectoSonido(juego, Efecto::CartaRepartida);
    // Slows down the opening deal for beginners: 250 ms a card make 4 s for the 16 cards. Cards
    // dealt after a mus go without this wait.
    if (s.primerReparto && Principiante(juego)) Pausa(juego, 250);
}

void Escena(Juego& juego, const ManoOrdenada& s)
{
    // Sorting can move a card to any slot, so the whole hand is drawn again.
    DibujaAsiento(juego, s.jugador);
}

void Escena(Juego& juego, const TiempoDeSenas& s)
{
    // The match decides here whether the buttons show; the scene of DescarteEsperado hides them
    // without asking.
    MuestraBotonesSena(juego, s.abierto);
}

void Escena(Juego& juego, const EmpiezaMus&)
{
    MuestraEstado(juego, "Decidiendo MUS");
}

void Escena(Juego& juego, const MusPedido& s)
{
    Habla(juego, s.jugador, Frase::Mus);
}

void Escena(Juego& juego, const MusCortado& s)
{
    Habla(juego, s.jugador, Frase::NoHayMus);
}

void Escena(Juego& juego, const VaBien& s)
{
    Habla(juego, s.jugador, Frase::VoyBien);
    // The rule is told only when this answer closes the mus, and after the player has spoken. In
    // the scene of CorteRespetado the explanation goes first and the phrase follows.
    if (s.cierraElMus && Principiante(juego)) {
        MuestraInformacion(juego,
                           "Si el jugador mano dice que va bien, el jugador postre debe respetarlo "
                           "diciendo NO HAY MUS.");
    }
}

void Escena(Juego& juego, const ManoDelMusCorrido& s)
{
    // The mus corrido has just settled who is mano, so the deck is shown again for that player.
    MuestraBaraja(juego, s.mano);
    if (Principiante(juego)) {
        MuestraInformacion(juego,
                           "El jugador que ha dicho NO HAY MUS es el mano y se comienzan a "
                           "disputar las bazas de Grande, Chica, Pares y Juego");
    }
}

void Escena(Juego& juego, const CorteRespetado& s)
{
    if (Principiante(juego)) {
        MuestraInformacion(juego,
                           "El jugador mano ha dicho NO HAY MUS. El jugador postre debe "
                           "respetarlo diciendo NO HAY MUS.");
    }
    Habla(juego, s.jugador, Frase::NoHayMus);
}

void Escena(Juego& juego, const TodosDanMus&)
{
    if (Principiante(juego)) {
        MuestraInformacion(juego,
                           "Todos los jugadores han dicho MUS, ahora cada uno puede "
                           "descartarse de 1 a 4 cartas.");
    }
}

void Escena(Juego& juego, const DescarteEsperado&)
{
    // No signs while the discard is awaited: the buttons stay hidden until a TiempoDeSenas with
    // abierto set brings them back.
    MuestraBotonesSena(juego, false);
}

void Escena(Juego& juego, const DescartePedido&)
{
    EfectoSonido(juego, Efecto::Pulsacion);
}

void Escena(Juego& juego, const DescarteVacio&)
{
    // Shown at every level, unlike the explanations of this stage: it answers something the person
    // did, and the discard needs at least one card.
    MuestraInformacion(juego, PrimerNombre(juego.opciones.NombreJugador) +
                                  ", no puedes quedarte con todas las cartas. \r\nDebes "
                                  "tirar al menos 1.");
}

void Escena(Juego& juego, const CartasTiradas& s)
{
    for (int h = 0; h < 4; ++h)
        if (s.huecos[h]) DibujaCarta(juego, s.jugador, h);
}

void Escena(Juego& juego, const Descarte& s)
{
    DibujaAsiento(juego, s.jugador);
    // The phrase gives the cards kept, not those thrown: after throwing 1 the player keeps 3,
    // after throwing all 4 the number is 0.
    Habla(juego, s.jugador, Frase::MeQuedo, 4 - s.tiradas);
}
