/*
 * Counts a hand in the order Grande, Chica, Pares, then Juego or Punto, putting stones on the
 * match's score through AnotaPiedras and announcing each step as it happens. Recuento drives one
 * Cuenta, whose lance methods return true once the game is won, and a true stops the count at
 * once. The order matters: the first pair to reach the target wins, even if the other would have
 * passed it in a later lance. The bet of a lance is collected before what the seats hold.
 */
#include "rules/Recuento.h"

#include <string>

#include "base/Juego.h"
#include "base/Registro.h"
#include "rules/Asientos.h"
#include "rules/Lances.h"
#include "rules/PeticionesPersona.h"
#include "rules/Sucesos.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"

namespace {

// Seat prefix of a history line; callers add the rest from the colon on, so seat 2 with ": 3 de
// 31" reads "Jug2: 3 de 31".
std::string Jug(int jugador)
{
    return "Jug" + std::to_string(jugador);
}

class Cuenta {
  public:
    explicit Cuenta(Juego& juego) : juego_(juego) {}

    // Adds stones; true when they won the game, which ends the count.
    bool Anota(int jugador, int piedras)
    {
        AnotaPiedras(juego_, jugador, piedras);
        // AnotaPiedras sets this flag but does not clear it, so it must be false when the count
        // starts; a leftover true would end the count at the first stones.
        return juego_.partida.JuegoTerminado;
    }

    // A collection said, written down, scored and, unless it won the game,
    // explained.
    bool Cobra(const Cobro& cobro, const std::string& linea)
    {
        // Announced before scoring, so a listener still sees the old score; Cobrado follows once
        // the stones are down, and is left out when they won the game.
        Anuncia(juego_, cobro);
        if (HistorialLeido(juego_)) Historial(juego_, Jug(cobro.jugador) + linea);
        if (Anota(cobro.jugador, cobro.piedras)) return true;
        Anuncia(juego_, Cobrado{cobro});
        return false;
    }

    // Grande and Chica share their steps; true when the game is over.
    bool GrandeOChica(int lance)
    {
        const std::string minuscula = lance == kGrande ? "grande" : "chica";
        const int estado = juego_.apuestas.EstadoLance[lance];
        const int w = GanadorLance(juego_, lance);
        if (estado == kLanceEnPaso) {
            return Cobra({lance, false, MotivoCobro::EnPaso, w, 1},
                         ": 1 de " + minuscula + " en paso");
        }
        if (estado == kLanceQuerido) {
            const int envite = juego_.apuestas.EnviteLance[lance];
            return Cobra({lance, false, MotivoCobro::Envite, w, envite},
                         ": " + std::to_string(envite) + "de envite a " + minuscula);
        }
        // States 0 and 1 mean a refused bet, which is scored at the refusal, so no stones are
        // added here and w goes unused.
        if (estado == 0 || estado == 1) Anuncia(juego_, LanceSinCobro{lance, estado});
        return false;
    }

    // Collects an accepted bet, then the pares held by both seats of the winning pair. Unlike
    // Grande and Chica, a lance in paso gives no stone of its own; the holdings are still paid.
    bool Pares()
    {
        const int estado = juego_.apuestas.EstadoLance[kPares];
        const bool rechazado = estado == 0 || estado == 1;
        // After a refusal the state is the winning pair's index, 0 or 1, and serves directly as
        // the first seat; the loop below then adds the seat two places on.
        const int w = rechazado ? estado : GanadorLance(juego_, kPares);
        if (estado == kLanceEnPaso) {
            Anuncia(juego_, LanceSinCobro{kPares, estado});
        } else if (estado == kLanceQuerido) {
            const int envite = juego_.apuestas.EnviteLance[kPares];
            if (Cobra({kPares, false, MotivoCobro::Envite, w, envite},
                      ": " + std::to_string(envite) + "de envite a pares"))
                return true;
        }
        for (const int j : {w, MasAsientos(w, 2)}) {
            // The kind of pares is also its price in stones: a seat with medias and a partner with
            // a single pair bring 2 + 1 = 3.
            const int tipo = juego_.valores.asiento[j].TipoPares;
            static const char* const kLinea[] = {"", ": 1 de par", ": 2 de medias",
                                                 ": 3 de duples"};
            if (tipo >= 1 && tipo <= 3) {
                Anuncia(juego_, Cobro{kPares, false, MotivoCobro::Tenencia, j, tipo});
                if (HistorialLeido(juego_)) Historial(juego_, Jug(j) + kLinea[tipo]);
            }
            // Outside the check on purpose of the flow: a seat without pares also passes through
            // here and its zero stones are announced as PiedrasAnotadas. Cobrado is not sent for
            // pares held.
            if (Anota(j, tipo)) return true;
        }
        return false;
    }

    // Pays the accepted bet and then the juego of both seats of the winning pair, with the same
    // reading of states 0 and 1 as in Pares. A seat with 31 brings 3 stones, 32 or more brings 2,
    // and less than 31 brings none, so partners with 31 and 40 add 3 + 2 = 5.
    bool JuegoConJuego()
    {
        const int estado = juego_.apuestas.EstadoLance[kJuego];
        const bool rechazado = estado == 0 || estado == 1;
        int w = estado;
        if (!rechazado) {
            w = GanadorLance(juego_, kJuego);
            if (DecideTreintaYUnaReal(juego_, kJuego)) {
                Historial(juego_, Jug(w) + ": Gana órdago por tener 31 real");
                // With a person at the table this waits until the alert is read, so the unusual
                // winner is explained before the stones of this lance are scored below.
                AvisaPersona(juego_, TipoMensaje::Atencion,
                             "El jugador " + NombreAsiento(juego_, w) +
                                 " tiene 31 real (3 sietes + figura) y gana el "
                                 "juego aunque no sea mano.");
            }
            if (estado == kLanceEnPaso) Anuncia(juego_, LanceSinCobro{kJuego, estado});
        }
        if (estado == kLanceQuerido) {
            const int envite = juego_.apuestas.EnviteLance[kJuego];
            if (Cobra({kJuego, false, MotivoCobro::Envite, w, envite},
                      ": " + std::to_string(envite) + " de envite a juego"))
                return true;
        }
        for (const int j : {w, MasAsientos(w, 2)}) {
            const int puntos = juego_.valores.asiento[j].PuntosJuego;
            if (puntos == 31) {
                if (Cobra({kJuego, false, MotivoCobro::Tenencia, j, 3}, ": 3 de 31")) return true;
            } else if (puntos >= 32) {
                if (Cobra({kJuego, false, MotivoCobro::Tenencia, j, 2}, ": 2 de juego"))
                    return true;
            }
        }
        return false;
    }

    // Nobody holds juego here, so there is at most one collection: the accepted bet, or 1 stone in
    // paso. The Cobro keeps lance kJuego and is told apart by its punto field.
    bool Punto()
    {
        const int estado = juego_.apuestas.EstadoLance[kJuego];
        // A refused Punto ends without a LanceSinCobro, unlike a refused Grande or Chica.
        if (estado == 0 || estado == 1) return false;
        const int w = GanadorLance(juego_, kJuego);
        if (estado == kLanceQuerido) {
            const int envite = juego_.apuestas.EnviteLance[kJuego];
            return Cobra({kJuego, true, MotivoCobro::Envite, w, envite},
                         ": " + std::to_string(envite) + "de envite al punto");
        }
        if (estado == kLanceEnPaso)
            return Cobra({kJuego, true, MotivoCobro::EnPaso, w, 1}, ": punto en paso");
        return false;
    }

  private:
    Juego& juego_;
};

}  // namespace

void Recuento(Juego& juego)
{
    Protegido(juego, "R", [&] {
        Historial(juego, " ");
        Historial(juego, "---Recuento ---\"");
        MesaCartas& m = juego.cartas;
        // The cards are turned before EmpiezaRecuento is announced, because listeners act during
        // the announcement and may look at the hands.
        for (int j = 0; j < kNumeroAsientos; ++j)
            for (int h = 0; h < 4; ++h)
                m.EstadoCarta[j][h] = kCartaBocaArriba;
        Anuncia(juego, EmpiezaRecuento{juego.orden.Mano});
        Cuenta cuenta(juego);
        Anuncia(juego, CuentaDeLance{kGrande});
        // These returns leave the lambda, which is what ends the count.
        if (cuenta.GrandeOChica(kGrande)) return;
        Anuncia(juego, CuentaDeLance{kChica});
        if (cuenta.GrandeOChica(kChica)) return;
        Anuncia(juego, CuentaDeLance{kPares});
        if (cuenta.Pares()) return;
        Anuncia(juego, CuentaDeLance{kJuego});
        if (juego.valores.AlPunto ? cuenta.Punto() : cuenta.JuegoConJuego()) return;
        // Reached when no stone of the count won the game; a won game ends without this happening.
        Anuncia(juego, FinDelRecuento{});
    });
}
