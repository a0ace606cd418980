/*
 * Works out the signal and declaration each hand merits, and lets seats pass, declare, bluff and
 * catch them. CalculaSena must run for a seat first: TurnoDeSenas calls it itself, while
 * SenaDelHumano only reads the SenaMerecida and Declaracion it left. From there a signal reaches
 * SenaPasada, SenaVista or both, each indexed by the seat that signals, not by the one that knows.
 * SenaVistaPorHumano shows a panel and waits until OpSenaClick leaves an index in OpcionSenaVista,
 * then compares the choice with SenaPasada.
 */
#include "players/Senas.h"

#include <stdexcept>

#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/Efectos.h"
#include "presentation/Habla.h"
#include "presentation/ServiciosMesa.h"

namespace {

std::string Jug(int jugador)
{
    return "Jug" + std::to_string(jugador);
}

// The seen-signal panel's labels in order: the kind, the history's label and
// the refusal.
struct OpcionSenaVista {
    std::int16_t tipo;
    const char* etiqueta;
    const char* rechazo;
};
// The position is the click index that OpSenaClick stores, so the order here must match the
// panel's labels: index 1 is read as duples.
constexpr OpcionSenaVista kOpcionesSenaVista[8] = {
    {kSena31, "31", "No es seña de 31"},
    {kSenaDuples, "Duples", "No es seña de duples"},
    {kSenaSolomillo, "Solomillo", "No es seña de solomillo"},
    {kSenaCiego, "Ciego", "No es seña de ciego"},
    {kSena3Reyes, "3 Reyes", "No es seña de 3 reyes"},
    {kSena3Pitos, "3 Pitos", "No es seña de 3 pitos"},
    {kSena2Reyes, "2 Reyes", "No es seña de 2 reyes"},
    {kSena2Pitos, "2 Pitos", "No es seña de 2 pitos"},
};

// SenaHecha and Mirando stay as they are; callers that need SenaHecha reset do it themselves.
void Borra(SenasJugadores& s, int jugador)
{
    s.SenaPasada[jugador] = kSinSena;
    s.SenaVista[jugador] = kSinSena;
    s.SenaMerecida[jugador] = kSinSena;
    s.Declaracion[jugador] = kSinSena;
}

// Whatever is neither juego nor pares gets the phrase for both, so callers must rule out kSinSena
// first.
int FraseDeclaracion(int declaracion)
{
    return declaracion == kDeclaraJuego   ? Frase::TengoJuego
           : declaracion == kDeclaraPares ? Frase::TengoPares
                                          : Frase::TengoParesYJuego;
}

}  // namespace

std::string NombreSena(int tipo)
{
    switch (tipo) {
        case kSena2Reyes:
            return "2 reyes";
        case kSena3Reyes:
            return "3 reyes";
        case kSenaDuples:
            return "duples";
        case kSena2Pitos:
            return "2 pitos";
        case kSena3Pitos:
            return "3 pitos";
        case kSena31:
            return "31";
        case kSenaSolomillo:
            return "solomillo";
        case kSenaCiego:
            return "ciego";
        // Covers kSinSena too, so a hand without a signal yields an empty name.
        default:
            return "";
    }
}

void BorraSenasJugadores(Juego& juego)
{
    SenasJugadores& s = juego.senas;
    for (int j = 0; j < 4; ++j) {
        Borra(s, j);
        s.SenaHecha[j] = false;
    }
}

std::string CalculaSena(Juego& juego, int jugador)
{
    // Checked before the seat indexes any table; the error is reported and the tables stay
    // untouched.
    if (jugador < 0 || jugador > 3) {
        juego.error = ErrorPendiente{true, "", "", "Jug fuera de rango"};
        ErrorNoCritico(juego, "CS ");
        return "";
    }
    SenasJugadores& s = juego.senas;
    // Clearing comes before the mus corrido test, so during it the seat is left with nothing to
    // pass or declare rather than with the previous hand's values.
    Borra(s, jugador);
    if (juego.mus.MusCorrido) return "";
    const ValorAsiento& v = juego.valores.asiento[jugador];
    std::int16_t declaracion = kSinSena;
    if (v.ValorJuego > 0) declaracion = kDeclaraJuego;
    if (v.TipoPares > 0) declaracion = kDeclaraPares;
    // Must come last: a hand with both would otherwise keep the kDeclaraPares set just above.
    if (v.ValorJuego > 0 && v.TipoPares > 0) declaracion = kDeclaraParesYJuego;
    s.Declaracion[jugador] = declaracion;

    std::int16_t sena = kSinSena;
    // A hand merits one signal at most, and the first match wins, so the order is the priority. A
    // hand with PuntosJuego 31 and TipoPares 3 gives 31, not duples. With TipoPares 1, ValorGrande
    // 40000000 and no juego, the first five tests fail and 2 reyes is chosen. ValorGrande decides
    // for the reyes and ValorChica for the pitos.
    if (v.ValorJuego == 10 && v.ValorGrande >= 57000000) {
        sena = kSenaSolomillo;
    } else if (v.PuntosJuego == 31) {
        sena = kSena31;
    } else if (v.TipoPares == 2 && v.ValorGrande >= 57000000) {
        sena = kSena3Reyes;
    } else if (v.TipoPares == 3) {
        sena = kSenaDuples;
    } else if (v.TipoPares == 2 && v.ValorChica >= 57000000) {
        sena = kSena3Pitos;
    } else if (v.TipoPares == 1 && v.ValorGrande >= 38000000) {
        sena = kSena2Reyes;
    } else if (v.TipoPares == 1 && v.ValorChica >= 38000000) {
        // Reached only by hands no test above took. Having juego without pares, and neither
        // solomillo nor 31, matches nothing and stays kSinSena, though Declaracion still holds
        // kDeclaraJuego.
        sena = kSena2Pitos;
    } else if (v.TipoPares == 0 && v.ValorJuego <= 0) {
        sena = kSenaCiego;
    }
    s.SenaMerecida[jugador] = sena;
    return NombreSena(sena);
}

void TurnoDeSenas(Juego& juego, int jugador)
{
    Protegido(juego, "PSM", [&] {
        // Thrown before the first table access, and inside Protegido so that it is handled under
        // this routine's tag.
        if (jugador < 0 || jugador > 3) throw std::out_of_range("TurnoDeSenas de " + Jug(jugador));
        SenasJugadores& s = juego.senas;
        s.SenaHecha[jugador] = false;
        const std::string nombre = CalculaSena(juego, jugador);
        if (juego.mus.MusCorrido) return;
        const RasgosJugador& r = juego.jugadores.rasgos[jugador];
        const OrdenJugadores& o = juego.orden;
        // Only these two seats of the order may speak; the others go straight to the face signal
        // below.
        if (jugador == o.Mano || jugador == o.Segundo) {
            const int declaracion = s.Declaracion[jugador];
            // The draw comes before the test for a declaration, so it is consumed even when there
            // is none; swapping them would shift the later random draws. A seat that fails either
            // test may still bluff in the next branch.
            if (Aleatorio(juego, 10) < r.HabilidadSenas && declaracion != kSinSena) {
                Habla(juego, jugador, FraseDeclaracion(declaracion));
                static const char* const kDice[] = {" dice: Tengo pares", " dice: Tengo juego",
                                                    " dice: Tengo pares y juego"};
                // The index needs the three kinds to be consecutive in the order pares, juego,
                // both: kDeclaraPares gives 0 and kDeclaraParesYJuego gives 2.
                Historial(juego, Jug(jugador) + kDice[declaracion - kDeclaraPares]);
                s.SenaVista[jugador] = static_cast<std::int16_t>(declaracion);
            } else if (Aleatorio(juego, 10) < r.TendenciaFarol) {
                Habla(juego, jugador, Frase::VoyCiego);
                Historial(juego, Jug(jugador) + " dice: Voy ciego (es farol)");
                s.SenaVista[jugador] = kSenaCiego;
            }
        }
        const int tipo = s.SenaMerecida[jugador];
        if (Aleatorio(juego, 10) < r.HabilidadSenas && tipo != kSinSena) {
            s.SenaHecha[jugador] = true;
            // Recorded before the face is shown, because PonExpresion holds the pose with a pause
            // and returns only afterwards.
            s.SenaPasada[jugador] = static_cast<std::int16_t>(tipo);
            PonExpresion(juego, jugador, tipo);
            Historial(juego, Jug(jugador) + " pasada seña: " + nombre);
            // The person watches the faces itself; its partner watches for it.
            const int humano = AsientoHumano(juego);
            // By default the human's partner watches, which fits a signal from the other pair. For
            // a signal from the human's own pair, one of the two opponents is drawn instead, the
            // seat at +3 somewhat more often than the one at +1.
            int observador = MasAsientos(humano, 2);
            if (ParejaDe(jugador) == ParejaDe(humano))
                observador = MasAsientos(humano, Aleatorio(juego, 10) < 6 ? 3 : 1);
            // The skill is measured against a draw of 20 here and of 10 when passing, so for equal
            // skill up to 10 a signal is caught about half as often as it is passed.
            if (Aleatorio(juego, 20) < juego.jugadores.rasgos[observador].HabilidadSenas) {
                // Replaces a declaration or bluff stored above: the opponents' table keeps one
                // entry per seat, the latest.
                s.SenaVista[jugador] = static_cast<std::int16_t>(tipo);
                Habla(juego, observador, Frase::HeVistoSena, tipo);
                Habla(juego, observador, Frase::AMiDerechaOIzquierda, jugador);
                Historial(juego,
                          Jug(jugador) + " seña de " + nombre + " vista por " + Jug(observador));
            }
        }
    });
}

bool SenaDelHumano(Juego& juego, AccionSenaHumano accion)
{
    SenasJugadores& s = juego.senas;
    const int humano = AsientoHumano(juego);
    const auto yo = static_cast<std::size_t>(humano);
    switch (accion) {
        case AccionSenaHumano::Pasar: {
            const int tipo = s.SenaMerecida[yo];
            if (tipo == kSinSena) return false;
            const std::string nombre = NombreSena(tipo);
            bool usada = false;
            // The partner and the opponents are tested separately, so one signal can be passed and
            // caught at once, or be missed by the partner and still be caught.
            if (s.Mirando[MasAsientos(humano, 2)]) {
                s.SenaPasada[yo] = static_cast<std::int16_t>(tipo);
                Historial(juego, Jug(humano) + ": pasada seña de" + nombre);
                MuestraInformacion(juego, "Pasada seña de " + nombre + " a su compañero");
                usada = true;
            } else {
                Historial(juego, Jug(humano) + ": El compañero no vió la seña");
                MuestraMensaje(juego, "Su compañero NO vió seña de " + nombre);
            }
            const int izquierda = MasAsientos(humano, 3);
            const int derecha = MasAsientos(humano, 1);
            if (s.Mirando[static_cast<std::size_t>(izquierda)] ||
                s.Mirando[static_cast<std::size_t>(derecha)]) {
                s.SenaVista[yo] = static_cast<std::int16_t>(tipo);
                // When both opponents are looking, the left one reports it; SenaVista is the same
                // either way.
                const int observador =
                    s.Mirando[static_cast<std::size_t>(izquierda)] ? izquierda : derecha;
                Historial(juego, Jug(humano) + ": le han visto seña de " + nombre);
                Habla(juego, observador, Frase::HeVistoSena, tipo);
                Habla(juego, observador, Frase::AMiDerechaOIzquierda, humano);
                usada = true;
            }
            // False only when none of the three was looking, which lets the human try again.
            return usada;
        }
        case AccionSenaHumano::Declarar: {
            const int declaracion = s.Declaracion[yo];
            if (declaracion == kSinSena) return false;
            Habla(juego, humano, FraseDeclaracion(declaracion));
            static const char* const kDice[] = {": dice tengo pares", ": dice tengo juego",
                                                ": dice tengo pares y juego"};
            Historial(juego, Jug(humano) + kDice[declaracion - kDeclaraPares]);
            s.SenaVista[yo] = static_cast<std::int16_t>(declaracion);
            return true;
        }
        case AccionSenaHumano::VoyCiego:
            Habla(juego, humano, Frase::VoyCiego);
            // Stored whatever the hand merits, so the human can bluff with it; SenaMerecida keeps
            // the true kind.
            s.SenaVista[yo] = kSenaCiego;
            Historial(juego, Jug(humano) + ": dice voy ciego");
            return true;
    }
    return false;
}

void SenaVistaPorHumano(Juego& juego, int jugador)
{
    const int humano = AsientoHumano(juego);
    // Only a seat of the opposing pair can be reported; the human's own seat and his partner's are
    // refused as errors.
    if (jugador < 0 || jugador > 3 || ParejaDe(jugador) == ParejaDe(humano)) {
        juego.error = ErrorPendiente{true, "", "", std::to_string(jugador) + " No existe "};
        ErrorNoCritico(juego, "BSVP ");
        return;
    }
    Protegido(juego, "BSVP ", [&] {
        SenasJugadores& s = juego.senas;
        MuestraBotonesSena(juego, false);
        MuestraInformacion(juego, PrimerNombre(juego.opciones.NombreJugador) +
                                      ", crees que has visto una seña. \r\nDí la seña que has "
                                      "visto...");
        // OpSenaClick stores an index whether or not the panel is up, so an earlier click must be
        // dropped before waiting.
        s.OpcionSenaVista = -1;
        juego.plataforma.mesa.MuestraPanelSenas(true);
        // Only a click handled during Pausa can end this loop, so Pausa has to let the table's
        // events through.
        while (s.OpcionSenaVista < 0)
            Pausa(juego, 250);
        juego.plataforma.mesa.MuestraPanelSenas(false);
        MuestraBotonesSena(juego, false);
        // Copied by reference to the constant table, so resetting OpcionSenaVista on the next line
        // does not affect it.
        const OpcionSenaVista& op = kOpcionesSenaVista[s.OpcionSenaVista % 8];
        s.OpcionSenaVista = -1;
        Habla(juego, humano, Frase::HeVistoSena, op.tipo);
        Habla(juego, humano, Frase::AMiDerechaOIzquierda, jugador);
        // The kind must be the one the seat passed; a wrong guess leaves SenaVista as it was. A
        // seat that has passed nothing holds kSinSena, which matches no entry of the panel.
        if (s.SenaPasada[jugador] == op.tipo) {
            s.SenaVista[jugador] = op.tipo;
            MuestraInformacion(juego, "Muy bien");
            Historial(juego, Jug(humano) + ": VistaSeña de " + op.etiqueta + " a Jug" +
                                 std::to_string(jugador));
        } else {
            MuestraInformacion(juego, op.rechazo);
        }
        MuestraBotonesSena(juego, false);
    });
}

void OpSenaClick(Juego& juego, int indice)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    // An index outside the panel is ignored, so the waiting loop keeps waiting.
    if (indice >= 0 && indice < 8) juego.senas.OpcionSenaVista = indice;
}
