#include "human/Preguntas.h"

#include <array>
#include <string>

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "human/PanelOpciones.h"
#include "players/Senas.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Lances.h"
#include "rules/ValoresMano.h"

namespace {

constexpr std::array<int, 7> kCodigosRespuesta = {kNoQuiero, kQuiero,  kDosMas, kTresMas,
                                                  kCincoMas, kDiezMas, kOrdago};

void PonOpciones(Juego& juego, std::initializer_list<const char*> textos)
{
    auto& t = juego.panel.TextosOpcion;
    std::size_t i = 0;
    for (const char* texto : textos)
        t[i++] = texto;
    for (; i < t.size(); ++i)
        t[i].clear();
}

// Without the signal time the wait ends only with a choice; a failed wait
// (reported by EligeOpcion) counts as the yellow option.
int Elige(Juego& juego)
{
    EligeOpcion(juego);
    return juego.panel.OpcionElegida < 0 ? 0 : juego.panel.OpcionElegida;
}

// The person's seat as the history names it.
std::string JugHumano(const Juego& juego)
{
    return "Jug" + std::to_string(AsientoHumano(juego));
}

bool Nivel01(const Juego& juego)
{
    return juego.opciones.NivelJuego <= 1;
}

const char* TextoDeclaracion(int declaracion)
{
    switch (declaracion) {
        case kDeclaraJuego:
            return "Decir 'Tengo JUEGO'";
        case kDeclaraPares:
            return "Decir 'Tengo PARES'";
        case kDeclaraParesYJuego:
            return "Decir 'Tengo pares y juego'";
        default:
            return "---";
    }
}

// The normal mus prompt, with the signal time open until the mus choice or
// its 200 ticks; returns the slot chosen, 0 or 1.
int MusConSenas(Juego& juego)
{
    PanelOpciones& p = juego.panel;
    p.InicioTiempoSenas = juego.mesa.ticks;
    p.FinTiempoSenas = p.InicioTiempoSenas + kTicksTiempoSenas;
    p.TiempoSenasAbierto = true;
    const int humano = AsientoHumano(juego);
    for (int lugar = 1; lugar < 4; ++lugar)
        juego.senas.Mirando[static_cast<std::size_t>(AsientoDeLugar(juego, lugar))] = false;
    const std::string nombre = CalculaSena(juego, humano);
    const int declaracion = juego.senas.Declaracion[static_cast<std::size_t>(humano)];
    const OrdenJugadores& o = juego.orden;
    const bool hablaSegundo = o.Tercero == humano || o.Postre == humano;
    auto& t = p.TextosOpcion;
    t[0] = hablaSegundo ? "Mus" : "Prefiero MUS";
    t[1] = hablaSegundo ? "No hay mus" : "Prefiero NO MUS";
    t[2] = nombre.empty() ? "---" : "Pasar seña " + nombre;
    t[3] = TextoDeclaracion(declaracion);
    t[4] = "Decir 'VOY CIEGO'";
    for (std::size_t i = 5; i < t.size(); ++i)
        t[i].clear();
    bool declarado = false;
    int eleccion = -1;
    while (true) {
        const bool abierto = p.TiempoSenasAbierto;
        EligeOpcion(juego);
        eleccion = p.OpcionElegida;
        if (eleccion == 0 || eleccion == 1) break;
        if (eleccion == -1 && !abierto) {
            eleccion = 0;  // a failed wait, reported by EligeOpcion
            break;
        }
        if (eleccion == -1) {
            t[2].clear();  // hides the declaration and "Voy ciego" with it
        } else if (eleccion == 2 && t[2].starts_with("Pasar")) {
            juego.mesa.OjosCongelados = true;  // who looks now is who sees it
            if (SenaDelHumano(juego, AccionSenaHumano::Pasar)) t[2] = "---";
        } else if ((eleccion == 3 && declaracion != 0 && !declarado) ||
                   (eleccion == 4 && !declarado)) {
            SenaDelHumano(juego,
                          eleccion == 3 ? AccionSenaHumano::Declarar : AccionSenaHumano::VoyCiego);
            t[3] = "---";
            t[4] = "---";
            declarado = true;
        }
    }
    p.TiempoSenasAbierto = false;
    return eleccion;
}

}  // namespace

bool PreguntaMusHumano(Juego& juego)
{
    return Protegido(
        juego, "MSDH",
        [&] {
            int eleccion = 0;
            if (juego.mus.MusCorrido) {
                PonOpciones(juego, {"Mus", "No hay mus"});
                eleccion = Elige(juego);
            } else {
                eleccion = MusConSenas(juego);
            }
            if (eleccion != 1) return true;
            juego.mus.CortaMus = static_cast<std::int16_t>(AsientoHumano(juego));
            return false;
        },
        false);
}

bool DecideMusHumano(Juego& juego)
{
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

int PreguntaApertura(Juego& juego, int lance)
{
    if (Nivel01(juego)) {
        const int humano = AsientoHumano(juego);
        const int corta = juego.mus.CortaMus;
        // Who is mano, counted from the person's seat.
        const int mano = MasAsientos(juego.orden.Mano, kNumeroAsientos - humano);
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
    PonOpciones(juego, {"Paso", "Envido", "Meto 3", "Meto 5", "Meto 10", "Meto 15", "Ordago"});
    const int indice = Elige(juego);
    if (indice >= 0 && indice <= 6)
        Historial(juego, JugHumano(juego) + ": " +
                             juego.panel.TextosOpcion[static_cast<std::size_t>(indice)]);
    return indice;
}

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
    if (primero) {
        PonOpciones(juego, {"Yo no quiero", "Por mi quiero", "2 más", "3 más", "5 más", "10 mas",
                            "Ordago"});
    } else {
        PonOpciones(juego, {"No quiero", "Quiero", "2 más", "3 más", "5 más", "10 más", "Ordago"});
    }
    const int indice = Elige(juego);
    if (indice < 0 || indice > 6) {
        Historial(juego, "*** ERROR ***  QuieroNoquieroMasOrdago, OpcionElegida=" +
                             std::to_string(indice) + " fuera de rango");
        return kNoQuiero;
    }
    return kCodigosRespuesta[static_cast<std::size_t>(indice)];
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
    PonOpciones(juego, {"Prefiero NO QUERER", "Prefiero QUERER"});
    return Elige(juego) == 0 ? kNoQuiero : kQuiero;
}

void AvisoRespuesta(Juego& juego, int codigo)
{
    if (!Nivel01(juego)) return;
    const EstadoApuestas& a = juego.apuestas;
    const std::string total =
        "\r\nEl total de piedras envidadas es " + std::to_string(a.EnviteActual) + " piedras.";
    std::string texto;
    switch (codigo) {
        case kNoQuiero:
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
        default:
            return;
    }
    MuestraInformacion(juego, texto);
}
