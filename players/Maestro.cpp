#include "players/Maestro.h"

#include <algorithm>

#include "base/Registro.h"
#include "players/CandidatosMaestro.h"
#include "players/Muestreo.h"
#include "players/ResultadosBusqueda.h"
#include "players/Senas.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Lances.h"

namespace {

// Whole deals tried at random for one sample before drawing among the
// hands that fit: where little is known one of them nearly always fits.
constexpr int kIntentosMuestra = 32;

// Standard errors a choice must win by over the steadiest one, tuned on
// Maestro pairs against the strongest characters: with less, lucky means
// still lead it into órdagos; with more, it stops betting hands it should.
constexpr double kRuidoMaestro = 3;

std::string Jug(int jugador)
{
    return "Jug" + std::to_string(jugador);
}

// Each choice with its mean, best first, the one played and why.
std::string Medias(const std::vector<Maestro::Candidato>& candidatos,
                   const ResultadosBusqueda& resultados, const ResultadosBusqueda::Veredicto& v,
                   double ruido)
{
    std::vector<double> media(candidatos.size());
    std::vector<std::size_t> orden(candidatos.size());
    for (std::size_t i = 0; i < orden.size(); ++i) {
        media[i] = resultados.Media(i);
        orden[i] = i;
    }
    std::stable_sort(orden.begin(), orden.end(),
                     [&](std::size_t a, std::size_t b) { return media[a] > media[b]; });
    std::string texto;
    for (const std::size_t i : orden)
        texto += (texto.empty() ? " " : ", ") + candidatos[i].nombre + Cifra(" %+.2f", media[i]);
    std::vector<std::string> nombres;
    for (const auto& candidato : candidatos)
        nombres.push_back(candidato.nombre);
    return texto + " -> " + candidatos[v.eleccion].nombre + " (" + Porque(v, nombres, ruido) + ")";
}

// The seat's knowledge as far as some deal of the hidden cards agrees with
// it, with the line that says what had to be left out.
bool Restringe(Juego& mesa, const TramoMano& tramo, const Conocimiento& c, MotorMT64& motor,
               Restricciones& r, Juego& juego)
{
    static constexpr Restricciones kOrden[] = {Restricciones::Todas, Restricciones::SinSenas,
                                               Restricciones::SoloCartas};
    static constexpr const char* kSinEllas[] = {
        "", ": ningún reparto encaja con las señas, las deja de lado",
        ": ningún reparto encaja con lo declarado, lo deja de lado"};
    for (int i = 0; i < 3; ++i) {
        RestauraMano(mesa, tramo.inicio);
        if (!RepartoOculto(mesa, c, kOrden[i], motor, kIntentosMuestra)) continue;
        r = kOrden[i];
        if (i > 0) Historial(juego, Jug(c.jugador) + " Maestro" + kSinEllas[i]);
        return true;
    }
    Historial(juego, Jug(c.jugador) + " Maestro: ningún reparto encaja, decide el personaje");
    return false;
}

// The flow leaves seat 0's signals to the person's mus prompt, which a
// Maestro there never sees: it takes its turn of signals before its mus
// word instead, as skilled at them as its partner, having no character.
void SenasDelAsiento0(Juego& juego)
{
    RasgosJugador& propios = juego.jugadores.rasgos[0];
    const RasgosJugador antes = propios;
    const RasgosJugador& companero = juego.jugadores.rasgos[2];
    propios.HabilidadSenas = companero.HabilidadSenas;
    propios.TendenciaFarol = companero.TendenciaFarol;
    TurnoDeSenas(juego, 0);
    propios = antes;
}

}  // namespace

Maestro::Maestro(Plataforma& mesaPropia, const BitacoraMano& bitacora,
                 DecisionesAsientos& personajes, int muestras, std::uint64_t semilla)
    : mesa_(mesaPropia, semilla),
      bitacora_(bitacora),
      personajes_(personajes),
      muestras_(muestras),
      motor_(semilla)
{
    mesa_.registro.historialEnFichero = false;
    // Nobody sees a playout: no speech, faces, drawing or pauses in it.
    mesa_.oyente = nullptr;
    mesa_.peticiones = nullptr;
}

int Maestro::Busca(Juego& juego, TipoDecision tipo, int jugador,
                   const std::vector<Candidato>& candidatos)
{
    const TramoMano* tramo = bitacora_.Tramo();
    if (!tramo || tramo->corrido) return -1;
    PreparaMesa(mesa_, juego);
    // The seat's own later words in a playout must come from what it can
    // know: its character's cunning reads the hidden cards.
    mesa_.jugadores.rasgos[jugador].Astucia = 0;
    const Conocimiento c = QueSabe(*tramo, bitacora_, jugador);
    Restricciones r = Restricciones::Todas;
    if (!Restringe(mesa_, *tramo, c, motor_, r, juego)) return -1;

    // Every choice is played on the same deals with the same seed, so that
    // what separates them is the choice, not the luck.
    ResultadosBusqueda resultados(candidatos.size());
    for (int s = 0; s < muestras_; ++s) {
        MotorMT64 motorReparto(motor_());
        const std::uint64_t semillaJugada = motor_();
        RestauraMano(mesa_, tramo->inicio);
        if (!RepartoOculto(mesa_, c, r, motorReparto, kIntentosMuestra)) continue;
        const EstadoMano reparto = CapturaMano(mesa_);
        // Seeded once and copied: seeding and the first block cost as much
        // as a good part of a playout.
        azarJugada_.SiembraParaCopias(semillaJugada);
        mesa_.azar = azarJugada_;
        const double pesoIndicios =
            PesoDeIndicios(mesa_, reparto.cartas, bitacora_.Indicios(), jugador);
        // The replay before the choice is the same for every choice: a deal
        // that leaves the noted path leaves it for all, and weighs the same.
        std::vector<double> valores(candidatos.size());
        bool valida = true;
        for (std::size_t i = 0; i < candidatos.size() && valida; ++i) {
            RestauraMano(mesa_, reparto);
            mesa_.azar = azarJugada_;
            asientosJugada_.Prepara(*tramo, {tipo, jugador, candidatos[i].valor});
            const auto valor = JuegaResto(mesa_, asientosJugada_, *tramo, ParejaDe(jugador));
            valida = valor.has_value();
            ++jugadas_.jugadas;
            if (valida) {
                ++jugadas_.validas;
                valores[i] = *valor;
            }
        }
        if (valida) resultados.Anota(pesoIndicios * asientosJugada_.Peso(), std::move(valores));
    }
    if (resultados.Vacios()) {
        Historial(juego,
                  Jug(jugador) + " Maestro: ninguna jugada siguió lo anotado, decide el personaje");
        return -1;
    }
    const ResultadosBusqueda::Veredicto veredicto = resultados.Juicio(kRuidoMaestro);
    const std::string medias = Medias(candidatos, resultados, veredicto, kRuidoMaestro);
    explicacion_ = {{}, veredicto.eleccion, medias};
    for (std::size_t i = 0; i < candidatos.size(); ++i)
        explicacion_.medias.push_back(resultados.Media(i));
    Historial(juego, Jug(jugador) + " Maestro:" + medias);
    // The trick console's reasoning label shows the same figures.
    if (juego.jugadores.MostrarInfoJugador) MuestraInfoJugador(juego, jugador, "Maestro:" + medias);
    return static_cast<int>(veredicto.eleccion);
}

void Maestro::BorraSenas(Juego& juego)
{
    personajes_.BorraSenas(juego);
}

int Maestro::SenaMerecida(Juego& juego, int jugador)
{
    return personajes_.SenaMerecida(juego, jugador);
}

void Maestro::TurnoDeSenas(Juego& juego, int jugador)
{
    personajes_.TurnoDeSenas(juego, jugador);
}

bool Maestro::DecideMus(Juego& juego, int jugador)
{
    // A seat after its pair's first takes its turn of signals only when the
    // first wanted mus; seat 0 also speaks when its partner cut without it.
    const TramoMano* tramo = bitacora_.Tramo();
    const bool companeroSinMus =
        tramo && !tramo->decisiones.empty() && tramo->decisiones.back().tipo == TipoDecision::Mus &&
        tramo->decisiones.back().jugador == 2 && tramo->decisiones.back().valor == 0;
    if (jugador == 0 && !companeroSinMus) SenasDelAsiento0(juego);
    const int i = Busca(juego, TipoDecision::Mus, jugador,
                        CandidatosMaestro(juego, TipoDecision::Mus, jugador));
    if (i < 0 && jugador != 0) return personajes_.DecideMus(juego, jugador);
    // Seat 0's rule writes no line of its own.
    const bool mus = i < 0 ? ReglaMus(juego, 0) : i == 0;
    Historial(juego, Jug(jugador) + (mus ? " = Mus" : " = No mus"));
    return mus;
}

std::array<bool, 4> Maestro::EligeDescarte(Juego& juego, int jugador)
{
    const std::vector<Candidato> candidatos =
        CandidatosMaestro(juego, TipoDecision::Descarte, jugador);
    const int i = Busca(juego, TipoDecision::Descarte, jugador, candidatos);
    if (i < 0)
        return jugador == 0 ? ReglaDescarte(juego, 0) : personajes_.EligeDescarte(juego, jugador);
    return SlotsDeDescarte(candidatos[static_cast<std::size_t>(i)].valor);
}

void Maestro::DescarteHumano(Juego& juego, int jugador)
{
    MarcaYDescarta(juego, EligeDescarte(juego, jugador));
}

int Maestro::EligeApertura(Juego& juego, int lance, int jugador)
{
    const std::vector<Candidato> aperturas =
        CandidatosMaestro(juego, TipoDecision::Apertura, jugador);
    const int i = Busca(juego, TipoDecision::Apertura, jugador, aperturas);
    if (i >= 0) return aperturas[static_cast<std::size_t>(i)].valor;
    if (jugador == 0) return ReglaApertura(juego, lance, 0);
    return personajes_.EligeApertura(juego, lance, jugador);
}

int Maestro::EligeRespuesta(Juego& juego, int lance, int jugador, bool primero)
{
    const std::vector<Candidato> respuestas =
        CandidatosMaestro(juego, TipoDecision::Respuesta, jugador);
    const int i = Busca(juego, TipoDecision::Respuesta, jugador, respuestas);
    if (i >= 0) return respuestas[static_cast<std::size_t>(i)].valor;
    if (jugador == 0) return ReglaRespuesta(juego, lance, 0);
    return personajes_.EligeRespuesta(juego, lance, jugador, primero);
}

int Maestro::EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero)
{
    const std::vector<Candidato> respuestas =
        CandidatosMaestro(juego, TipoDecision::RespuestaOrdago, jugador);
    const int i = Busca(juego, TipoDecision::RespuestaOrdago, jugador, respuestas);
    if (i >= 0) return respuestas[static_cast<std::size_t>(i)].valor;
    if (jugador == 0) return ReglaRespuestaOrdago(juego, lance, 0);
    return personajes_.EligeRespuestaOrdago(juego, lance, jugador, primero);
}

void Maestro::EchaBronca(Juego& juego, int ganador)
{
    personajes_.EchaBronca(juego, ganador);
}
