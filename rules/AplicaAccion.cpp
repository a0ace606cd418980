/*
 * Advances a hand by one action, as a function from one state to the next. Aplica first asks
 * Rechazo whether the action is legal, then Avance changes a copy of the state and appends what
 * happened, in order, to a list of happenings. Avance works as a state machine: fase and turno say
 * who is asked next, vez counts the seats already passed over in the current round, and each
 * handler runs on until some seat has to speak or the hand stops. The mus and discard rounds
 * repeat until someone cuts; then the lances follow one another, each with its own betting.
 */
#include "rules/AplicaAccion.h"

#include <algorithm>
#include <utility>

#include "rules/AccionesLegales.h"
#include "rules/PiedrasDeMano.h"
#include "rules/RecuentoDeMano.h"
#include "rules/RepartoDeMano.h"
#include "rules/TurnosDeMano.h"
#include "rules/ValoresDeMesa.h"

namespace {

// For std::visit: one callable per alternative, the rest by a generic one.
template <class... F>
struct Casos : F... {
    using F::operator()...;
};
// Lets Casos{...} work out its base types from the lambdas it is given.
template <class... F>
Casos(F...) -> Casos<F...>;

std::string NombreAccion(const Accion& a)
{
    // There is no generic case here, so a new alternative in Accion will not compile until it has
    // a name.
    return std::visit(
        Casos{[](const accion::Paso&) { return std::string("Paso"); },
              [](const accion::Envido& e) { return "Envido " + std::to_string(e.piedras); },
              [](const accion::Quiero&) { return std::string("Quiero"); },
              [](const accion::NoQuiero&) { return std::string("No quiero"); },
              [](const accion::Ordago&) { return std::string("Órdago"); },
              [](const accion::Mus&) { return std::string("Mus"); },
              [](const accion::CortaMus&) { return std::string("No hay mus"); },
              [](const accion::Descarta& d) {
                  return "Descarta " + std::to_string(d.cartas.size()) + " cartas";
              },
              [](const accion::PasaSena& s) { return "Pasa seña " + std::to_string(s.tipo); },
              [](const accion::Declara& d) { return "Declara " + std::to_string(d.tipo); }},
        a);
}

std::string Momento(const EstadoDeMano& e)
{
    switch (e.fase) {
        case FaseMano::Mus:
            return "en el mus";
        case FaseMano::Descarte:
            return "en el descarte, que tira de 1 a 4 cartas suyas";
        case FaseMano::Apertura:
            return "al abrir el lance";
        case FaseMano::Respuesta:
            return e.apuestas.EnviteActual >= kOrdago ? "al responder al órdago"
                                                      : "al responder al envite";
        case FaseMano::Terminada:
            break;
    }
    return "con la mano terminada";
}

// Gives the reason an action is refused, or an empty text when it is legal. The seat's range is
// checked first, so the later messages speak of a seat that exists. The last test searches
// AccionesLegales with MismaAccion, so a discard passes whatever the order of its cards.
std::string Rechazo(const EstadoDeMano& e, int asiento, const Accion& accion)
{
    const std::string jug = "Jug" + std::to_string(asiento);
    if (asiento < 0 || asiento >= kNumeroAsientos)
        return "No hay asiento " + std::to_string(asiento);
    if (e.fase == FaseMano::Terminada) return "La mano ha terminado: " + jug + " no puede hablar";
    if (asiento != e.turno)
        return "No le toca hablar al " + jug + ": habla el Jug" + std::to_string(e.turno);
    for (const Accion& legal : AccionesLegales(e, asiento))
        if (MismaAccion(legal, accion)) return {};
    return jug + " no puede decir «" + NombreAccion(accion) + "» " + Momento(e);
}

// Applies a legal action to its own copy of the hand.
class Avance {
  public:
    Avance(EstadoDeMano& e, std::vector<Suceso>& s) : e_(e), s_(s) {}

    void Aplica(int j, const Accion& accion)
    {
        // The action is recorded before its handler runs, so dichos already holds it when the
        // handler moves the hand on.
        e_.dichos.push_back({j, accion});
        switch (e_.fase) {
            case FaseMano::Mus:
                return Mus(j, accion);
            case FaseMano::Descarte:
                // The std::get relies on Rechazo, which lets nothing but a discard through in this
                // phase.
                return Descarte(j, std::get<accion::Descarta>(accion));
            case FaseMano::Apertura:
                return Apertura(j, accion);
            case FaseMano::Respuesta:
                return Respuesta(j, CodigoDe(accion));
            case FaseMano::Terminada:
                return;
        }
    }

  private:
    EstadoDeMano& e_;
    std::vector<Suceso>& s_;

    void Di(CuerpoSuceso que) { s_.push_back({std::move(que), Conocedores::Todos()}); }

    static int CodigoDe(const Accion& a)
    {
        if (std::holds_alternative<accion::Quiero>(a)) return kQuiero;
        if (std::holds_alternative<accion::Ordago>(a)) return kOrdago;
        if (const auto* e = std::get_if<accion::Envido>(&a)) {
            // Raises offered as legal are 2, 3, 5 and 10, so the default stands for 10.
            switch (e->piedras) {
                case 2:
                    return kDosMas;
                case 3:
                    return kTresMas;
                case 5:
                    return kCincoMas;
                default:
                    return kDiezMas;
            }
        }
        return kNoQuiero;
    }

    // The mus stage.
    void Mus(int j, const Accion& accion)
    {
        // A signal or a declaration leaves vez and turno alone: the same seat is asked again and
        // still owes its word on the mus. AccionesLegales stops offering each one once it is
        // recorded.
        if (const auto* s = std::get_if<accion::PasaSena>(&accion)) {
            e_.senaPasada[j] = s->tipo;
            return;
        }
        if (const auto* d = std::get_if<accion::Declara>(&accion)) {
            e_.declaracion[j] = d->tipo;
            return;
        }
        if (std::holds_alternative<accion::Paso>(accion)) {
            Di(VaBien{j, false});
            SiguienteDelMus();
            return;
        }
        if (std::holds_alternative<accion::Mus>(accion)) {
            Di(MusPedido{j});
            SiguienteDelMus();
            return;
        }
        // Only CortaMus gets this far: it ends the mus and goes straight to the lances.
        Di(MusCortado{j});
        if (e_.musCorrido) {
            // Under musCorrido the seat that cuts becomes mano. This must come before
            // EmpiezanLances, which values the hands and orders the turns from mano.
            e_.mano = j;
            e_.musCorrido = false;
            Di(ManoDelMusCorrido{j});
        } else if (j == e_.reglas.persona && e_.vez % 2 == 0) {
            Di(CorteRespetado{AsientoDelMus(e_, e_.vez + 1)});
        }
        e_.cortaMus = j;
        Di(TiempoDeSenas{false});
        EmpiezanLances();
    }

    void SiguienteDelMus()
    {
        // Both a pass and a request for mus count as one seat done. When every seat has spoken
        // without a cut, vez starts again for the discard round, which begins at mano.
        ++e_.vez;
        if (e_.vez < kNumeroAsientos) {
            e_.turno = AsientoDelMus(e_, e_.vez);
            if (e_.musCorrido) Di(MazoEn{e_.turno});
            return;
        }
        Di(TodosDanMus{});
        e_.fase = FaseMano::Descarte;
        e_.vez = 0;
        e_.turno = e_.mano;
    }

    void Descarte(int j, const accion::Descarta& d)
    {
        auto& fila = e_.manos[j];
        for (const Carta carta : d.cartas) {
            // The search is dereferenced unchecked: the legality test has already matched these
            // cards to the hand. The card goes to the pile and its place is marked empty, so the
            // other cards keep their positions.
            Carta& hueco = *std::find(fila.begin(), fila.end(), carta);
            e_.pila.push_back(hueco);
            hueco = kHuecoVacio;
        }
        // The leading :: names the happening, not this method of the same name; other calls below
        // do the same.
        Di(::Descarte{j, static_cast<int>(d.cartas.size())});
        ++e_.vez;
        if (e_.vez < kNumeroAsientos) {
            e_.turno = EnTurno(e_, e_.vez);
            return;
        }
        ++e_.muses;
        Di(TiempoDeSenas{false});
        // A round of musCorrido without a cut moves mano on one seat, and this happens before the
        // next mus is opened.
        if (e_.musCorrido) e_.mano = MasAsientos(e_.mano, 1);
        RellenaYAbreMus(e_, s_);
    }

    // The lances.
    void EmpiezanLances()
    {
        // The hands are valued once, now that the cards and mano are settled; the declarations,
        // the disputes and an accepted órdago all read these values.
        e_.valores =
            ValoraMesa(e_.manos, e_.mano, e_.reglas.reyesPitos4, e_.reglas.treintaYUnaReal);
        Di(::EmpiezanLances{e_.mano, EnTurno(e_, 3)});
        e_.apuestas.EstadoLance.fill(kLanceAbierto);
        e_.lance = kGrande;
        Di(EmpiezaLance{kGrande});
        EmpiezaApuesta();
    }

    void EmpiezaApuesta()
    {
        EstadoApuestas& a = e_.apuestas;
        a.PasosRespuesta = 0;
        // One stone is what refusing an opening costs; Sube replaces it after a raise. BonoPunto
        // adds one more when the last lance is played al punto, so an opening refused there is
        // worth 1 + 1 = 2.
        a.PiedrasDeje = 1;
        a.BonoPunto = e_.lance == kJuego && e_.valores.AlPunto ? 1 : 0;
        a.EstadoLance[e_.lance] = kLanceAbierto;
        e_.apostador = -1;
        e_.vez = 0;
        SiguienteAbridor();
    }

    void SiguienteAbridor()
    {
        // Goes on from vez, skipping seats that may not open this lance, and stops at the first
        // that may. When none is left, the lance stays passed and the next one begins.
        for (; e_.vez < kNumeroAsientos; ++e_.vez) {
            if (PuedeAbrir(e_, e_.lance, EnTurno(e_, e_.vez))) {
                e_.fase = FaseMano::Apertura;
                e_.turno = EnTurno(e_, e_.vez);
                return;
            }
        }
        e_.apuestas.EstadoLance[e_.lance] = kLanceEnPaso;
        SiguienteLance();
    }

    void Apertura(int j, const Accion& accion)
    {
        EstadoApuestas& a = e_.apuestas;
        if (std::holds_alternative<accion::Paso>(accion)) {
            Di(::Apertura{j, 0, a.EnviteActual});
            ++e_.vez;
            SiguienteAbridor();
            return;
        }
        // The opening's place among the panel's words (1 Envido .. 5 Meto 15,
        // 6 Ordago), which the happening carries.
        static constexpr int kPiedras[] = {0, 2, 3, 5, 10, 15};
        // With no Envido the action is an órdago: the loop is skipped and the index stays 6. An
        // Envido of 5 stones matches kPiedras[3], so its index is 3.
        const auto* envido = std::get_if<accion::Envido>(&accion);
        const int piedras = envido ? envido->piedras : kOrdago;
        int indice = 6;
        for (int i = 1; envido && i <= 5; ++i)
            if (kPiedras[i] == piedras) indice = i;
        a.EnviteActual = static_cast<std::int16_t>(piedras);
        Di(::Apertura{j, indice, piedras});
        e_.apostador = j;
        PideRespuesta(1 - ParejaDe(j));
    }

    void PideRespuesta(int pareja)
    {
        // The answering pair starts afresh: -1 means that its first seat has not spoken. If that
        // seat has no say in this lance, the second is asked directly.
        ++e_.apuestas.PasosRespuesta;
        e_.parejaResponde = pareja;
        e_.primeraRespuesta = -1;
        const Respondedores r = QuienesRespondenEn(e_, e_.lance, pareja);
        e_.fase = FaseMano::Respuesta;
        e_.turno = r.primeroHabla ? r.primero : r.segundo;
    }

    void Respuesta(int j, int codigo)
    {
        const EstadoApuestas& a = e_.apuestas;
        const bool alOrdago = a.EnviteActual >= kOrdago;
        const Respondedores r = QuienesRespondenEn(e_, e_.lance, e_.parejaResponde);
        const auto dice = [&](int quien, int que, bool primero) {
            Di(::Respuesta{quien, que, primero, alOrdago, a.PiedrasDeje, a.BonoPunto});
        };
        // The first seat's yes or no is kept while its partner is asked. A raise does not wait: it
        // speaks for the pair at once and sends the question back to the other side.
        if (r.primeroHabla && j == r.primero && e_.primeraRespuesta < 0) {
            if (!alOrdago && codigo != kQuiero && codigo != kNoQuiero) return Sube(j, codigo);
            dice(j, codigo, true);
            e_.primeraRespuesta = codigo;
            e_.turno = r.segundo;
            return;
        }
        // The second word settles the pair's answer, unless the first's is
        // stronger; the person's own word is always the pair's.
        const int primera = e_.primeraRespuesta < 0 ? int{kNoQuiero} : e_.primeraRespuesta;
        const bool propia = j == e_.reglas.persona;
        // std::max takes the codes' numeric order as their strength, so renumbering them would
        // change who prevails. If the first said yes and the second is the person and says no, the
        // answer is no.
        int final = propia ? codigo : std::max(primera, codigo);
        // Facing an órdago, one yes from either partner accepts it for both.
        if (alOrdago && !propia)
            final = primera == kQuiero || codigo == kQuiero ? kQuiero : kNoQuiero;
        if (final != kQuiero && final != kNoQuiero) return Sube(j, final);
        dice(j, final, false);
        if (final == kQuiero) {
            Querido();
        } else {
            NoQuerido();
        }
    }

    void Sube(int j, int codigo)
    {
        EstadoApuestas& a = e_.apuestas;
        // Must come before EnviteActual changes: refusing a raise costs what was already on the
        // table. An opening of 2 raised by 3 leaves PiedrasDeje at 2 and EnviteActual at 5; a
        // further raise of 5 makes them 5 and 10.
        a.PiedrasDeje = a.EnviteActual;
        const int n = codigo == kOrdago ? 0 : PiedrasDeSubida(codigo);
        a.EnviteActual = codigo == kOrdago ? std::int16_t{kOrdago}
                                           : static_cast<std::int16_t>(a.EnviteActual + n);
        Di(Subida{j, codigo, n});
        e_.apostador = j;
        // The question goes to the pair that was not answering, so the two sides alternate until
        // someone accepts or refuses.
        PideRespuesta(1 - e_.parejaResponde);
    }

    void Querido()
    {
        EstadoApuestas& a = e_.apuestas;
        const int l = e_.lance;
        // An accepted bet is only stored here, with its bonus, and play goes on without scoring
        // it. An accepted órdago is settled at once from the hands' values, and no further lance
        // is opened.
        a.EnviteLance[l] = static_cast<std::int16_t>(a.EnviteActual + a.BonoPunto);
        if (a.EnviteActual < kOrdago) {
            a.EstadoLance[l] = kLanceQuerido;
            return SiguienteLance();
        }
        a.EstadoLance[l] = kLanceOrdago;
        const int ganador = GanadorDeLance(e_.valores, e_.mano, l);
        Di(CartasALaVista{});
        Di(OrdagoGanado{ganador});
        Di(OrdagoAbucheado{});
        AnotaEnMano(e_, s_, l, ganador, kOrdago);
        Di(OrdagoAnotado{});
    }

    void NoQuerido()
    {
        EstadoApuestas& a = e_.apuestas;
        const int pareja = 1 - e_.parejaResponde;
        // A refused lance stores the number of the pair that bet, 0 or 1, as its state.
        a.EstadoLance[e_.lance] = static_cast<std::int16_t>(pareja);
        const bool gana = AnotaEnMano(e_, s_, e_.lance, pareja, a.PiedrasDeje + a.BonoPunto);
        Di(EnviteNoQuerido{pareja, a.PiedrasDeje, a.BonoPunto});
        // The next lance starts only if these stones did not win, as AnotaEnMano reports.
        if (!gana) SiguienteLance();
    }

    void Declaran(bool pares)
    {
        for (int k = 0; k < kNumeroAsientos; ++k) {
            const int j = EnTurno(e_, k);
            const ValorAsiento& v = e_.valores.asiento[j];
            // Seats are not asked: what each declares is read from its valued hand, in turn order
            // from mano, and kept in row 0 for pares or row 1 for juego.
            const bool tiene = pares ? v.TipoPares != 0 : v.ValorJuego >= 1;
            e_.declaraTiene[pares ? 0 : 1][j] = tiene;
            Di(Declaracion{j, pares, tiene});
        }
    }

    void SiguienteLance()
    {
        const int l = ++e_.lance;
        // Past the last lance the index is put back to kJuego, so it still names a real lance
        // while the hand is counted.
        if (l > kJuego) {
            e_.lance = kJuego;
            return CuentaMano(e_, s_);
        }
        Di(EmpiezaLance{l});
        if (l == kChica) return EmpiezaApuesta();
        // Marked as passed beforehand, so a lance nobody disputes is left that way; EmpiezaApuesta
        // opens it again if there is betting.
        e_.apuestas.EstadoLance[l] = kLanceEnPaso;
        Declaran(l == kPares);
        const ValoresMano& v = e_.valores;
        // Pares is either disputed or not. The last lance has a third outcome, al punto, which is
        // bet on like a disputed one.
        const Disputa disputa = l == kPares
                                    ? (v.SeJueganPares ? Disputa::SeDisputa : Disputa::NoSeDisputa)
                                : v.SeJuegaJuego && !v.AlPunto ? Disputa::SeDisputa
                                : v.AlPunto                    ? Disputa::AlPunto
                                                               : Disputa::NoSeDisputa;
        Di(DisputaDeLance{l, disputa});
        if (disputa == Disputa::NoSeDisputa) return SiguienteLance();
        EmpiezaApuesta();
    }
};

}  // namespace

ResultadoAplica Aplica(const EstadoDeMano& estado, int asiento, const Accion& accion)
{
    // The result starts as a copy of the state, so a refused action returns the hand unchanged,
    // with its reason and no happenings.
    ResultadoAplica r{estado, {}, Rechazo(estado, asiento, accion)};
    if (!r.Aplicada()) return r;
    Avance(r.estado, r.sucesos).Aplica(asiento, accion);
    // Checked once after the whole advance, so the end of the hand is the last happening whichever
    // path led to it.
    if (r.estado.fase == FaseMano::Terminada)
        r.sucesos.push_back({ManoTerminada{}, Conocedores::Todos()});
    return r;
}
