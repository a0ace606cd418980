// Hands played by the match flow with seeded random seats, then replayed on
// the hand as a value from the same cards: every decision must be legal
// there, the betting must say the same words and each lance must give the
// same stones.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ComunManoValor.h"
#include "rules/OyenteSucesos.h"
#include "rules/Partida.h"

namespace {

// The index counts the opening's options: 0 passes, 6 is the órdago and 1 to 5 pick a bet from the
// table, so 3 becomes an Envido of 5. The leading 0 of the table is there only so that the index
// needs no shift. An index outside 0 to 6 would read beyond it.
Accion DeApertura(int indice)
{
    static constexpr int kPiedras[] = {0, 2, 3, 5, 10, 15};
    if (indice == 0) return accion::Paso{};
    if (indice == 6) return accion::Ordago{};
    return accion::Envido{kPiedras[indice]};
}

// Three codes have a meaning of their own; every other code is taken as a raise whose stones
// PiedrasDeSubida works out, so a new code without stones needs its own line here.
Accion DeRespuesta(int codigo)
{
    if (codigo == kQuiero) return accion::Quiero{};
    if (codigo == kNoQuiero) return accion::NoQuiero{};
    if (codigo == kOrdago) return accion::Ordago{};
    return accion::Envido{PiedrasDeSubida(codigo)};
}

// The words of the betting as a line each (a pass's stale bet left out).
std::optional<std::string> PalabraDeApuesta(const Suceso& s)
{
    // A space after each number keeps neighbours apart: 1 and 12 must not read like 11 and 2.
    const auto txt = [](auto... n) {
        std::string r;
        ((r += std::to_string(n) + " "), ...);
        return r;
    };
    if (const auto* a = std::get_if<Apertura>(&s.que))
        return "apertura " + txt(a->jugador, a->indice, a->indice == 0 ? 0 : a->envite);
    if (const auto* u = std::get_if<Subida>(&s.que))
        return "subida " + txt(u->jugador, u->codigo, u->piedras);
    if (const auto* r = std::get_if<Respuesta>(&s.que))
        return "respuesta " +
               txt(r->jugador, r->codigo, r->primero, r->alOrdago, r->piedrasDeje, r->bonoPunto);
    if (const auto* n = std::get_if<EnviteNoQuerido>(&s.que))
        return "no querido " + txt(n->pareja, n->piedrasDeje, n->bonoPunto);
    // Events that are not words of the betting give nothing, so the flow's listener and the replay
    // can both pass every event through here and end up with comparable lists.
    return std::nullopt;
}

// Passes every question on and writes down each seat's choice as an action.
class GrabadoraDeJugadas : public DecisionesAsientos {
  public:
    // Keeps only a reference: the seats it wraps must outlive the recorder.
    explicit GrabadoraDeJugadas(DecisionesAsientos& asientos) : asientos_(asientos) {}

    // In the order the flow asked, which is the order the replay needs. The test empties it before
    // each hand.
    std::vector<std::pair<int, Accion>> jugadas;

    void BorraSenas(Juego& j) override { asientos_.BorraSenas(j); }
    int SenaMerecida(Juego& j, int s) override { return asientos_.SenaMerecida(j, s); }
    void TurnoDeSenas(Juego& j, int s) override { asientos_.TurnoDeSenas(j, s); }
    // A refusal is written as CortaMus until the next question shows otherwise. If seat 2 refuses
    // and seat 0 is then asked, the mus was not cut: the entry {2, CortaMus} turns into {2, Paso}
    // before seat 0's own choice is added.
    bool DecideMus(Juego& j, int s) override
    {
        const bool mus = asientos_.DecideMus(j, s);
        // The person's partner that refused and still left the word to it.
        if (s == 0 && !jugadas.empty() && jugadas.back().first == 2 &&
            std::holds_alternative<accion::CortaMus>(jugadas.back().second))
            jugadas.back().second = accion::Paso{};
        jugadas.push_back({s, mus ? Accion{accion::Mus{}} : Accion{accion::CortaMus{}}});
        return mus;
    }
    // The flags mark positions of the hand while the action names cards, so they are looked up
    // here, before the flow gets the answer. Flags set at 0 and 3 record the first and the last
    // card.
    std::array<bool, 4> EligeDescarte(Juego& j, int s) override
    {
        const auto tira = asientos_.EligeDescarte(j, s);
        accion::Descarta d;
        for (int h = 0; h < 4; ++h)
            if (tira[h]) d.cartas.push_back(j.cartas.CartasJugador[s][h]);
        jugadas.push_back({s, d});
        return tira;
    }
    void DescarteHumano(Juego& j, int s) override
    {
        // Taken before asking: this choice returns nothing and shows only as kHuecoVacio in the
        // slots thrown, where the cards can no longer be read.
        const auto antes = j.cartas.CartasJugador[s];
        asientos_.DescarteHumano(j, s);
        accion::Descarta d;
        for (int h = 0; h < 4; ++h)
            if (j.cartas.CartasJugador[s][h] == kHuecoVacio) d.cartas.push_back(antes[h]);
        jugadas.push_back({s, d});
    }
    int EligeApertura(Juego& j, int lance, int s) override
    {
        const int indice = asientos_.EligeApertura(j, lance, s);
        jugadas.push_back({s, DeApertura(indice)});
        return indice;
    }
    // The lance and the turn are not written down, as Aplica takes just the seat and the action;
    // the state being replayed has to know which question is open.
    int EligeRespuesta(Juego& j, int lance, int s, bool primero) override
    {
        const int codigo = asientos_.EligeRespuesta(j, lance, s, primero);
        jugadas.push_back({s, DeRespuesta(codigo)});
        return codigo;
    }
    int EligeRespuestaOrdago(Juego& j, int lance, int s, bool primero) override
    {
        const int codigo = asientos_.EligeRespuestaOrdago(j, lance, s, primero);
        jugadas.push_back({s, DeRespuesta(codigo)});
        return codigo;
    }
    void EchaBronca(Juego& j, int ganador) override { asientos_.EchaBronca(j, ganador); }

  private:
    DecisionesAsientos& asientos_;
};

// Takes the table as the first mus stage opens, and the stones of each lance.
class TestigoDeMano : public OyenteSucesos {
  public:
    // Filled once, at the first EmpiezaMus. Later mus rounds of the same hand must not replace it,
    // because the replay starts from the first deal.
    std::optional<EstadoDeMano> inicio;
    // Shuffles before the snapshot do not count, since the cards taken there already include their
    // result.
    int barajeos = 0;
    // By lance and then by pair, the same shape as piedrasDeLance in the value, so the two compare
    // whole.
    std::array<std::array<int, 2>, 4> piedras{};
    std::vector<std::string> apuestas;

    void Oye(Juego& j, const Suceso& s) override
    {
        if (std::holds_alternative<EmpiezaMus>(s.que) && !inicio) inicio = Toma(j);
        if (inicio && std::holds_alternative<SeBaraja>(s.que)) ++barajeos;
        // The stones are booked to the lance last named, by its betting or by its count. Both
        // events must update lance_ before PiedrasAnotadas is looked at: 2 stones for pair 0 after
        // lance 2 is named go to piedras[2][0].
        if (const auto* l = std::get_if<EmpiezaLance>(&s.que)) lance_ = l->lance;
        if (const auto* l = std::get_if<CuentaDeLance>(&s.que)) lance_ = l->lance;
        if (auto palabra = PalabraDeApuesta(s)) apuestas.push_back(*palabra);
        if (const auto* p = std::get_if<PiedrasAnotadas>(&s.que))
            if (lance_ >= 0) piedras[lance_][p->pareja] += p->piedras;
    }

  private:
    // No lance named yet; stones noted while it is negative are left out instead of indexing the
    // array.
    int lance_ = -1;

    // NuevaMano gives a complete state with the score, the mano and the run of mus; then the
    // hands, the deck and the discards are overwritten with the table's.
    static EstadoDeMano Toma(const Juego& j)
    {
        ReglasMano reglas;
        reglas.reyesPitos4 = j.opciones.ReyesPitos4;
        reglas.treintaYUnaReal = j.opciones.TreintaYUnaReal;
        reglas.piedrasPorJuego = j.opciones.PiedrasPorJuego;
        std::vector<Suceso> sucesos;
        // Any seed will do: the cards are replaced below, and the hands that reshuffle are not
        // compared.
        EstadoDeMano e =
            NuevaMano(reglas, j.tanteo, j.orden.Mano, j.mus.MusCorrido, MotorMT64{1}, sucesos);
        const MesaCartas& m = j.cartas;
        for (int s = 0; s < 4; ++s)
            for (int h = 0; h < 4; ++h)
                e.manos[s][h] = m.CartasJugador[s][h];
        // Only the first CartasDisponibles entries belong to the deck, and siguiente is a position
        // in that same stretch. The discards are cut in the same way by NumDescartes.
        e.mazo.assign(m.CartasBaraja.begin(), m.CartasBaraja.begin() + m.CartasDisponibles);
        e.siguiente = static_cast<std::size_t>(m.SiguienteCarta);
        e.pila.assign(m.Descartes.begin(), m.Descartes.begin() + m.NumDescartes);
        // Has to come after the hands are copied, or the values would be those of the cards
        // NuevaMano left.
        e.valores = ValoraMesa(e.manos, e.mano, reglas.reyesPitos4, reglas.treintaYUnaReal);
        return e;
    }
};

TEST(ManoContraFlujo, LasMismasJugadasDanLasMismasPiedrasPorLance)
{
    int comparadas = 0;
    // At most 40 matches of 12 hands, 480 in all; the seed fixes both the table and the seats, so
    // a failure can be repeated from its trace.
    for (std::uint64_t semilla = 1; semilla <= 40; ++semilla) {
        MesaDePrueba mesa({2025, 1, 5, 12, 0, 0, 0}, semilla);
        Juego& juego = mesa.juego;
        AsientosAlAzar azar(semilla);
        GrabadoraDeJugadas grabadora(azar);
        juego.decisiones = &grabadora;
        juego.peticiones = nullptr;
        juego.registro.historialEnFichero = false;
        ReiniciaPartida(juego);
        juego.partida.PartidaEnMarcha = true;
        juego.orden.Mano = 3;
        NuevoJuego(juego);
        for (int mano = 0; mano < 12 && juego.partida.PartidaEnMarcha; ++mano) {
            SCOPED_TRACE("semilla " + std::to_string(semilla) + ", mano " + std::to_string(mano));
            // The new game opens before the listener is set, so its events are not taken as part
            // of the hand.
            if (juego.partida.JuegoTerminado) NuevoJuego(juego);
            TestigoDeMano testigo;
            juego.oyente = &testigo;
            grabadora.jugadas.clear();
            JuegaMano(juego);
            // The witness dies with this turn of the loop; the table must not keep pointing to it.
            juego.oyente = nullptr;
            ASSERT_TRUE(testigo.inicio);
            // A reshuffled pile draws from the table's own generator, which the
            // show shares: the value's engine cannot follow it.
            if (testigo.barajeos > 0) continue;
            EstadoDeMano e = *testigo.inicio;
            std::vector<std::string> apuestas;
            for (const auto& [asiento, accion] : grabadora.jugadas) {
                // Each decision is applied to the state the one before it left. A rejected one
                // stops the test, as the rest would answer other questions.
                ResultadoAplica r = Aplica(e, asiento, accion);
                ASSERT_TRUE(r.Aplicada()) << r.rechazo;
                for (const Suceso& s : r.sucesos)
                    if (auto palabra = PalabraDeApuesta(s)) apuestas.push_back(*palabra);
                e = std::move(r.estado);
            }
            // Recorded decisions that ran out too soon would leave the hand in an earlier phase.
            EXPECT_EQ(e.fase, FaseMano::Terminada);
            EXPECT_EQ(e.piedrasDeLance, testigo.piedras);
            EXPECT_EQ(apuestas, testigo.apuestas);
            ++comparadas;
        }
    }
    RecordProperty("comparadas", comparadas);
    // Skipped hands are not counted, so this keeps the test from passing with hardly anything
    // compared.
    EXPECT_GT(comparadas, 200);
}

}  // namespace
