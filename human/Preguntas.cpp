/*
 * Asks the person at the table for each decision of a hand and turns the choice into what the game
 * flow works with: a bool for mus, an index for an opening, a code for an answer. Each prompt
 * writes caption and action pairs into the slots of juego.panel.Opciones, waits in EligeOpcion,
 * and translates the action that comes back, so captions can change without touching the results.
 * The state shared between prompts lives in Juego: a refused mus stores the person's seat in
 * CortaMus, which the opening prompt later reads to choose its advice. At low levels an
 * explanatory box comes before the panel, and another can follow an answer.
 */
#include "human/Preguntas.h"

#include <optional>
#include <string>
#include <variant>

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "human/PanelOpciones.h"
#include "players/Senas.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Lances.h"
#include "rules/ValoresMano.h"

namespace {

// For std::visit: one callable per alternative, the rest by a generic one.
template <class... F>
struct Casos : F... {
    using F::operator()...;
};
// Deduces the callables' types from the braces, so no visit has to name them. Overload resolution
// prefers a lambda taking the exact alternative to the generic auto one, which therefore gets just
// the leftovers.
template <class... F>
Casos(F...) -> Casos<F...>;  // clang 14 does not deduce aggregates yet

// Fills the slots from the top in list order. The list must not be longer than Opciones, since i
// is not checked against its size while copying; the longest lists here have seven entries.
void PonOpciones(Juego& juego, std::initializer_list<OpcionPanel> opciones)
{
    auto& o = juego.panel.Opciones;
    std::size_t i = 0;
    for (const OpcionPanel& opcion : opciones)
        o[i++] = opcion;
    // Empties the remaining slots; otherwise a two-option prompt shown after a seven-option one
    // would keep five old choices below its own.
    for (; i < o.size(); ++i)
        o[i] = {};
}

// Without the signal time the wait ends only with a choice.
OpcionPanel Elige(Juego& juego)
{
    return EligeOpcion(juego).elegida;
}

// The person's seat as the history names it.
std::string JugHumano(const Juego& juego)
{
    // Seat 0 gives "Jug0".
    return "Jug" + std::to_string(AsientoHumano(juego));
}

bool Nivel01(const Juego& juego)
{
    return juego.opciones.NivelJuego <= 1;
}

// The slot for the declaration the person's cards allow; the action carries the same code that
// selected the caption.
OpcionPanel OpcionDeclaracion(int declaracion)
{
    switch (declaracion) {
        case kDeclaraJuego:
            return {"Decir 'Tengo JUEGO'", accion::Declara{kDeclaraJuego}};
        case kDeclaraPares:
            return {"Decir 'Tengo PARES'", accion::Declara{kDeclaraPares}};
        case kDeclaraParesYJuego:
            return {"Decir 'Tengo pares y juego'", accion::Declara{kDeclaraParesYJuego}};
        // No declaration still fills its slot, so that "VOY CIEGO" keeps its place at index 4,
        // where MusConSenas retires it.
        default:
            return {"---", std::nullopt};
    }
}

// A slot that stays in the panel but carries no action. It differs from an empty {}, which takes
// the options below it off the panel too.
const OpcionPanel kNada = {"---", std::nullopt};

// The normal mus prompt, with the signal time open until the mus choice or
// its 200 ticks; true for mus.
bool MusConSenas(Juego& juego)
{
    PanelOpciones& p = juego.panel;
    p.InicioTiempoSenas = juego.mesa.ticks;
    // The window is measured in table ticks, not milliseconds: opened at tick 1000, it ends at
    // tick 1200.
    p.FinTiempoSenas = p.InicioTiempoSenas + kTicksTiempoSenas;
    p.TiempoSenasAbierto = true;
    const int humano = AsientoHumano(juego);
    const auto h = static_cast<std::size_t>(humano);
    // Places 1 to 3 are the other players as seen from the person. Mirando is indexed by seat, so
    // each place is converted first.
    for (int lugar = 1; lugar < 4; ++lugar)
        juego.senas.Mirando[static_cast<std::size_t>(AsientoDeLugar(juego, lugar))] = false;
    // Must come before SenaMerecida and Declaracion are read below. An empty name means there is
    // no signal to offer.
    const std::string nombre = CalculaSena(juego, humano);
    // Goes into an option only when nombre is not empty.
    const auto merecida = static_cast<TipoSena>(juego.senas.SenaMerecida[h]);
    const OrdenJugadores& o = juego.orden;
    // Third and last to speak are the second voices of their pairs. Speaking after the partner,
    // the person settles the matter and reads "Mus"; speaking before, the person only states a
    // preference. The actions behind the captions are the same either way.
    const bool hablaSegundo = o.Tercero == humano || o.Postre == humano;
    auto& op = p.Opciones;
    PonOpciones(
        juego,
        {{hablaSegundo ? "Mus" : "Prefiero MUS", accion::Mus{}},
         {hablaSegundo ? "No hay mus" : "Prefiero NO MUS", accion::CortaMus{}},
         nombre.empty() ? kNada : OpcionPanel{"Pasar seña " + nombre, accion::PasaSena{merecida}},
         OpcionDeclaracion(juego.senas.Declaracion[h]),
         {"Decir 'VOY CIEGO'", accion::Declara{kSenaCiego}}});
    // Stays empty until mus or no mus is chosen. Passing a signal or declaring leaves it empty, so
    // the loop asks again with the slots as updated through op.
    std::optional<bool> mus;
    while (!mus) {
        const RespuestaPanel r = EligeOpcion(juego);
        // The end of the signal time is not an answer: it withdraws the signal options and the
        // wait for the mus choice goes on.
        if (r.tiempoAgotado) {
            op[2] = {};  // hides the declaration and "Voy ciego" with it
            continue;
        }
        // A used-up offer is a "---" that chooses nothing: ask again.
        if (!r.elegida.valor) continue;
        std::visit(Casos{[&](accion::Mus) { mus = true; }, [&](accion::CortaMus) { mus = false; },
                         [&](accion::PasaSena) {
                             juego.mesa.OjosCongelados = true;  // who looks now is who sees it
                             // The offer is retired only when the call reports true; on false it
                             // stays and can be chosen again.
                             if (SenaDelHumano(juego, AccionSenaHumano::Pasar)) op[2] = kNada;
                         },
                         [&](accion::Declara d) {
                             // "VOY CIEGO" travels as a Declara too, so its code is what tells it
                             // from a declaration of pares or juego.
                             SenaDelHumano(juego, d.tipo == kSenaCiego
                                                      ? AccionSenaHumano::VoyCiego
                                                      : AccionSenaHumano::Declarar);
                             // Declaring and going blind exclude each other: using either one
                             // retires both slots.
                             op[3] = kNada;
                             op[4] = kNada;
                         },
                         [](auto) {}},
                   *r.elegida.valor);
    }
    // Reached only with a mus choice made, so the signal time may also close before its last tick.
    p.TiempoSenasAbierto = false;
    return *mus;
}

// What the flow takes for an opening: 0 Paso, 1 Envido, 2..5 Meto 3/5/10/15,
// 6 Ordago; -1 for anything else.
int IndiceApertura(const Accion& a)
{
    // The results match the slot order in PreguntaApertura: "Meto 10" sits in slot 4, carries
    // Envido{10} and gives 4. A new amount needs a case here as well as a slot there.
    return std::visit(Casos{[](accion::Paso) { return 0; },
                            [](accion::Envido e) {
                                switch (e.piedras) {
                                    case 2:
                                        return 1;
                                    case 3:
                                        return 2;
                                    case 5:
                                        return 3;
                                    case 10:
                                        return 4;
                                    case 15:
                                        return 5;
                                    default:
                                        return -1;
                                }
                            },
                            [](accion::Ordago) { return 6; }, [](auto) { return -1; }},
                      a);
}

// The bet code of an answer; -1, which the flow refuses, for anything else.
int CodigoRespuesta(const Accion& a)
{
    // std::visit demands one return type from all callables, hence int{} around the codes. Envido
    // here means a raise: "5 más" carries Envido{5} and gives kCincoMas, while 15, a valid
    // opening, gives -1.
    return std::visit(Casos{[](accion::NoQuiero) { return int{kNoQuiero}; },
                            [](accion::Quiero) { return int{kQuiero}; },
                            [](accion::Envido e) {
                                switch (e.piedras) {
                                    case 2:
                                        return int{kDosMas};
                                    case 3:
                                        return int{kTresMas};
                                    case 5:
                                        return int{kCincoMas};
                                    case 10:
                                        return int{kDiezMas};
                                    default:
                                        return -1;
                                }
                            },
                            [](accion::Ordago) { return int{kOrdago}; }, [](auto) { return -1; }},
                      a);
}

}  // namespace

bool PreguntaMusHumano(Juego& juego)
{
    return Protegido(
        juego, "MSDH",
        [&] {
            bool mus = true;
            // In the mus corrido the prompt is two plain options, with no signal time.
            if (juego.mus.MusCorrido) {
                PonOpciones(juego, {{"Mus", accion::Mus{}}, {"No hay mus", accion::CortaMus{}}});
                const auto valor = Elige(juego).valor;
                // Only an explicit "No hay mus" cuts; a choice without an action counts as mus.
                mus = !(valor && std::holds_alternative<accion::CortaMus>(*valor));
            } else {
                mus = MusConSenas(juego);
            }
            if (mus) return true;
            // PreguntaApertura compares this seat's pair with the person's to tell who cut.
            // Choosing mus leaves the field untouched.
            juego.mus.CortaMus = static_cast<std::int16_t>(AsientoHumano(juego));
            return false;
        },
        false);
}

bool DecideMusHumano(Juego& juego)
{
    // This hint is for level 0 alone, unlike the other boxes, which Nivel01 also shows at level 1.
    if (juego.opciones.NivelJuego == 0) {
        MuestraInformacion(
            juego,
            "Decide MUS o NO MUS. \r\nDí MUS si tienes malas cartas y quieres descartarte (si "
            "todos los demás han dicho MUS). Dí  NO MUS si tienes buenas cartas y se comenzarán a "
            "jugar las bazas de GRANDE, CHICA, PARESy JUEGO.");
    }
    const bool mus = PreguntaMusHumano(juego);
    Historial(juego, JugHumano(juego) + (mus ? " = Mus" : " = No mus"));
    return mus;
}

// The lance affects only the advice; the options and the index returned are the same for every
// lance.
int PreguntaApertura(Juego& juego, int lance)
{
    if (Nivel01(juego)) {
        const int humano = AsientoHumano(juego);
        // A negative value, meaning no seat, gets the advice for a cut by the other pair, and is
        // tested before ParejaDe is called with it.
        const int corta = juego.mus.CortaMus;
        // Who is mano, counted from the person's seat.
        const int mano = LugarDeAsiento(juego, juego.orden.Mano);
        // Tested first, so chica gets its own advice whichever pair cut the mus.
        if (lance == kChica) {
            MuestraInformacion(juego,
                               "Es recomendable dejar la CHICA en paso. \r\nYa se tendrá la "
                               "oportunidad de meter más piedras si alguien envida y tenemos "
                               "buenas cartas.");
        } else if (corta < 0 || ParejaDe(corta) != ParejaDe(humano)) {
            MuestraInformacion(juego,
                               "La pareja contraria ha cortado el MUS. Siempre PASA, \r\naunque "
                               "tengas buenas cartas, ya tendrás la oportunidad de meter MAS u "
                               "ORDAGO.");
        } else {
            MuestraInformacion(juego, "Habéis cortado el MUS.");
            // With mano at place 1 the turns run 1, 2, 3, 0, so the partner at place 2 speaks
            // before the person; the same holds with mano at 2. With mano at 0 or 3 the person
            // speaks first.
            if (mano == 1 || mano == 2) {
                MuestraInformacion(juego,
                                   "Como eres POSTRE y hablas en último (dentro de tu pareja), "
                                   "\r\ntu compañero ha pasado para que ENVIDES.");
            } else {
                MuestraInformacion(juego,
                                   "Como eres MANO y tu compañero habla después de tí, \r\ndi "
                                   "PASO, que tu compañero ENVIDARA.");
            }
        }
    }
    PonOpciones(juego, {{"Paso", accion::Paso{}},
                        {"Envido", accion::Envido{2}},
                        {"Meto 3", accion::Envido{3}},
                        {"Meto 5", accion::Envido{5}},
                        {"Meto 10", accion::Envido{10}},
                        {"Meto 15", accion::Envido{15}},
                        {"Ordago", accion::Ordago{}}});
    const OpcionPanel elegida = Elige(juego);
    const int indice = elegida.valor ? IndiceApertura(*elegida.valor) : -1;
    // A choice that gives no opening returns -1 and leaves no line in the history.
    if (indice >= 0) Historial(juego, JugHumano(juego) + ": " + elegida.texto);
    return indice;
}

// With primero the person speaks before the partner, so some captions read as recommendations; the
// code returned does not depend on it.
int PreguntaRespuesta(Juego& juego, bool primero)
{
    if (Nivel01(juego)) {
        MuestraInformacion(juego,
                           primero ? "La pareja contraria ha ENVIDADO o metido MAS piedras. "
                                     "\r\nComo eres MANO indica a tu compañero que prefieres según "
                                     "tus cartas..."
                                   : "Tu compañero te ha hecho una recomendación según sus "
                                     "cartas. \r\nDebes tomar una decisión teniendo en cuenta tus "
                                     "cartas y la recomendación de tu compañero...");
    }
    PonOpciones(juego, {{primero ? "Yo no quiero" : "No quiero", accion::NoQuiero{}},
                        {primero ? "Por mi quiero" : "Quiero", accion::Quiero{}},
                        {"2 más", accion::Envido{2}},
                        {"3 más", accion::Envido{3}},
                        {"5 más", accion::Envido{5}},
                        {primero ? "10 mas" : "10 más", accion::Envido{10}},
                        {"Ordago", accion::Ordago{}}});
    const OpcionPanel elegida = Elige(juego);
    // An option without an action gives -1, like an action that is no answer.
    return elegida.valor ? CodigoRespuesta(*elegida.valor) : -1;
}

int PreguntaOrdago(Juego& juego, bool primero)
{
    if (Nivel01(juego)) {
        MuestraInformacion(
            juego, primero ? "La pareja contraria ha metido ORDAGO. \r\nComo eres MANO indica a tu "
                             "compañero que prefieres según tus cartas..."
                           : "La situación es delicada ya que se juega un ORDAGO. \r\nTu "
                             "compañero te ha hecho una recomendación según sus cartas. Debes "
                             "tomar una decisión teniendo en cuenta la recomendación de tu "
                             "compañero...");
    }
    PonOpciones(
        juego, {{"Prefiero NO QUERER", accion::NoQuiero{}}, {"Prefiero QUERER", accion::Quiero{}}});
    const auto valor = Elige(juego).valor;
    // Only an explicit NoQuiero refuses; any other outcome, an empty choice included, gives
    // kQuiero. There is no -1 here, unlike in PreguntaRespuesta.
    return valor && std::holds_alternative<accion::NoQuiero>(*valor) ? kNoQuiero : kQuiero;
}

// Only reports: it reads juego.apuestas and changes nothing there, so the bets must already
// reflect the answer when it is called.
void AvisoRespuesta(Juego& juego, int codigo)
{
    if (!Nivel01(juego)) return;
    const EstadoApuestas& a = juego.apuestas;
    // Shared by the four raise messages; it begins with its own line break.
    const std::string total =
        "\r\nEl total de piedras envidadas es " + std::to_string(a.EnviteActual) + " piedras.";
    std::string texto;
    switch (codigo) {
        case kNoQuiero:
            // With PiedrasDeje 1 and BonoPunto 1 the box says 2 piedras.
            texto = "Como NO SE QUIERE la otra pareja se ha anotado " +
                    std::to_string(a.PiedrasDeje + a.BonoPunto) + " piedras";
            break;
        case kQuiero:
            texto = "Como SE QUIERE, en el recuento se anotará las piedras quien gane.";
            break;
        case kDosMas:
            texto = "Se ha incrementado el ENVITE en 2 piedras más. " + total;
            break;
        case kTresMas:
            texto = "Se ha incrementado el ENVITE e 3 piedras más. " + total;
            break;
        case kCincoMas:
            texto = "Se ha incrementado el ENVITE en 5 piedras más. " + total;
            break;
        case kDiezMas:
            texto = "Se ha incrementado el ENVITE en 10 piedras más. " + total;
            break;
        case kOrdago:
            texto = "Se ha metido ORDAGO. \r\nSi no se quiere, la pareja contraria se lleva " +
                    std::to_string(a.PiedrasDeje) + " piedras.";
            break;
        // A code without a message, such as -1, shows no box.
        default:
            return;
    }
    MuestraInformacion(juego, texto);
}
