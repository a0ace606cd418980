/*
 * Counts a finished hand using nothing but its EstadoDeMano: stones go into the hand through
 * AnotaEnMano and happenings are appended to sucesos instead of being announced. CuentaMano names
 * each lance and calls the matching method of CuentaDeValores, stopping at the first true, which
 * means a game was won. The order of lances and the stones paid match those of Recuento, so a
 * change made to one alone would make the two counts disagree.
 */
#include "rules/RecuentoDeMano.h"

#include "rules/PiedrasDeMano.h"
#include "rules/ValoresDeMesa.h"

namespace {

// Keeps references, so the hand and the list must outlive it. Scoring changes the tanteo but
// leaves apuestas and valores alone, so reading them between collections is sound.
class CuentaDeValores {
  public:
    CuentaDeValores(EstadoDeMano& e, std::vector<Suceso>& sucesos) : e_(e), sucesos_(sucesos) {}

    bool GrandeOChica(int lance)
    {
        const int estado = e_.apuestas.EstadoLance[lance];
        const int w = Ganador(lance);
        if (estado == kLanceEnPaso) return Cobra({lance, false, MotivoCobro::EnPaso, w, 1});
        if (estado == kLanceQuerido)
            return Cobra({lance, false, MotivoCobro::Envite, w, e_.apuestas.EnviteLance[lance]});
        // A refused bet is noted without stones, since it is scored when refused.
        if (estado == 0 || estado == 1) Di(LanceSinCobro{lance, estado});
        return false;
    }

    bool Pares()
    {
        const int estado = e_.apuestas.EstadoLance[kPares];
        const bool rechazado = estado == 0 || estado == 1;
        // States 0 and 1 name the pair that won by refusal, and the same number works as its first
        // seat.
        const int w = rechazado ? estado : Ganador(kPares);
        if (estado == kLanceEnPaso) {
            Di(LanceSinCobro{kPares, estado});
        } else if (estado == kLanceQuerido) {
            if (Cobra({kPares, false, MotivoCobro::Envite, w, e_.apuestas.EnviteLance[kPares]}))
                return true;
        }
        for (const int j : {w, MasAsientos(w, 2)}) {
            const int tipo = e_.valores.asiento[j].TipoPares;
            if (tipo >= 1) Di(Cobro{kPares, false, MotivoCobro::Tenencia, j, tipo});
            // Runs for kind 0 too, which records a PiedrasAnotadas of zero stones without a Cobro
            // before it.
            if (AnotaEnMano(e_, sucesos_, kPares, j, tipo)) return true;
        }
        return false;
    }

    bool JuegoConJuego()
    {
        const int estado = e_.apuestas.EstadoLance[kJuego];
        const bool rechazado = estado == 0 || estado == 1;
        const int w = rechazado ? estado : Ganador(kJuego);
        if (!rechazado && estado == kLanceEnPaso) Di(LanceSinCobro{kJuego, estado});
        if (estado == kLanceQuerido) {
            if (Cobra({kJuego, false, MotivoCobro::Envite, w, e_.apuestas.EnviteLance[kJuego]}))
                return true;
        }
        for (const int j : {w, MasAsientos(w, 2)}) {
            const int puntos = e_.valores.asiento[j].PuntosJuego;
            if (puntos < 31) continue;
            // Exactly 31 pays 3 stones and anything higher pays 2; lower hands were skipped above.
            if (Cobra({kJuego, false, MotivoCobro::Tenencia, j, puntos == 31 ? 3 : 2})) return true;
        }
        return false;
    }

    bool Punto()
    {
        const int estado = e_.apuestas.EstadoLance[kJuego];
        // A refused Punto adds neither stones nor a happening.
        if (estado == 0 || estado == 1) return false;
        const int w = Ganador(kJuego);
        if (estado == kLanceQuerido)
            return Cobra({kJuego, true, MotivoCobro::Envite, w, e_.apuestas.EnviteLance[kJuego]});
        if (estado == kLanceEnPaso) return Cobra({kJuego, true, MotivoCobro::EnPaso, w, 1});
        return false;
    }

  private:
    EstadoDeMano& e_;
    std::vector<Suceso>& sucesos_;

    int Ganador(int lance) const { return GanadorDeLance(e_.valores, e_.mano, lance); }
    void Di(CuerpoSuceso que) { sucesos_.push_back({std::move(que), Conocedores::Todos()}); }

    bool Cobra(const Cobro& cobro)
    {
        // The list reads Cobro, PiedrasAnotadas, Cobrado; when the stones win the game,
        // JuegoGanado or VacaGanada comes last instead.
        Di(cobro);
        if (AnotaEnMano(e_, sucesos_, cobro.lance, cobro.jugador, cobro.piedras)) return true;
        Di(Cobrado{cobro});
        return false;
    }
};

}  // namespace

void CuentaMano(EstadoDeMano& e, std::vector<Suceso>& sucesos)
{
    sucesos.push_back({EmpiezaRecuento{e.mano}, Conocedores::Todos()});
    CuentaDeValores cuenta(e, sucesos);
    const auto lance = [&](int l) { sucesos.push_back({CuentaDeLance{l}, Conocedores::Todos()}); };
    lance(kGrande);
    if (cuenta.GrandeOChica(kGrande)) return;
    lance(kChica);
    if (cuenta.GrandeOChica(kChica)) return;
    lance(kPares);
    if (cuenta.Pares()) return;
    lance(kJuego);
    if (e.valores.AlPunto ? cuenta.Punto() : cuenta.JuegoConJuego()) return;
    sucesos.push_back({FinDelRecuento{}, Conocedores::Todos()});
    // The early returns need no such line, because AnotaEnMano already set this phase when the
    // game was won. Here juegoTerminado is left as it was.
    e.fase = FaseMano::Terminada;
}
