#include "rules/Recuento.h"

#include <string>

#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Efectos.h"
#include "presentation/Habla.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Asientos.h"
#include "rules/Lances.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"

namespace {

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
        return juego_.partida.JuegoTerminado;
    }

    void Informa(const std::string& texto)
    {
        if (juego_.opciones.NivelJuego <= 1) MuestraInformacion(juego_, texto);
    }

    void Pausa() { ::Pausa(juego_, 900 - 300 * juego_.opciones.NivelJuego); }

    // Grande and Chica share their steps; true when the game is over.
    bool GrandeOChica(int lance)
    {
        const bool grande = lance == kGrande;
        const std::string nombre = grande ? "GRANDE" : "CHICA";
        const std::string minuscula = grande ? "grande" : "chica";
        const int estado = juego_.apuestas.EstadoLance[lance];
        const int w = GanadorLance(juego_, lance);
        if (estado == kLanceEnPaso) {
            Habla(juego_, w, grande ? Frase::GrandeEnPaso : Frase::ChicaEnPaso);
            Historial(juego_, Jug(w) + ": 1 de " + minuscula + " en paso");
            if (Anota(w, 1)) return true;
            Informa("La " + nombre + " quedó en paso \r\ny se anota una piedra " +
                    NombreAsiento(juego_, w));
        } else if (estado == kLanceQuerido) {
            const int envite = juego_.apuestas.EnviteLance[lance];
            Habla(juego_, w, grande ? Frase::EnviteAGrande : Frase::EnviteAChica, envite);
            Historial(juego_, Jug(w) + ": " + std::to_string(envite) + "de envite a " + minuscula);
            if (Anota(w, envite)) return true;
            Informa("La " + nombre + " quedó envidada, \r\nel ganador del envite es " +
                    NombreAsiento(juego_, w) + ". Se anota " + std::to_string(envite) + " piedras");
        } else if (estado == 0 || estado == 1) {
            Informa("La " + nombre + " fue envidada y no querida. \r\nYa está anotada la " +
                    nombre + (grande ? "." : ""));
        }
        return false;
    }

    bool Pares()
    {
        const int estado = juego_.apuestas.EstadoLance[kPares];
        const bool rechazado = estado == 0 || estado == 1;
        const int w = rechazado ? estado : GanadorLance(juego_, kPares);
        if (estado == kLanceEnPaso) {
            Informa("Los PARES quedaron en paso. \r\nSe anota los pares la pareja que gane.");
        } else if (estado == kLanceQuerido) {
            const int envite = juego_.apuestas.EnviteLance[kPares];
            Habla(juego_, w, Frase::EnviteAPares, envite);
            Historial(juego_, Jug(w) + ": " + std::to_string(envite) + "de envite a pares");
            if (Anota(w, envite)) return true;
            Informa("Los PARES quedaron envidados, \r\nel ganador del envite es " +
                    NombreAsiento(juego_, w) + ". Se anota " + std::to_string(envite) +
                    " piedras. Él y su compañero se anotan los PARES que tengan.");
        }
        for (const int j : {w, MasAsientos(w, 2)}) {
            const int tipo = juego_.valores.asiento[j].TipoPares;
            static constexpr int kFrase[] = {0, Frase::UnoDePar, Frase::DosDeMedias,
                                             Frase::TresDeDuples};
            static const char* const kLinea[] = {"", ": 1 de par", ": 2 de medias",
                                                 ": 3 de duples"};
            static const char* const kInfo[] = {
                "", "Por tener PARES (una pareja), te anotas 1 piedra.",
                "Por tener MEDIAS (3 iguales), te anotas 2 piedras.",
                "Por tener DUPLES (4 iguales o doble pareja), te anotas 3 piedras."};
            if (tipo >= 1 && tipo <= 3) {
                Habla(juego_, j, kFrase[tipo]);
                Historial(juego_, Jug(j) + kLinea[tipo]);
                if (j == AsientoHumano(juego_)) Informa(kInfo[tipo]);
            }
            if (Anota(j, tipo)) return true;
        }
        return false;
    }

    bool JuegoConJuego()
    {
        const int estado = juego_.apuestas.EstadoLance[kJuego];
        const bool rechazado = estado == 0 || estado == 1;
        int w = estado;
        if (!rechazado) {
            w = GanadorLance(juego_, kJuego);
            if (DecideTreintaYUnaReal(juego_, kJuego)) {
                Historial(juego_, Jug(w) + ": Gana órdago por tener 31 real");
                Aviso(juego_, TipoMensaje::Atencion,
                      "El jugador " + NombreAsiento(juego_, w) +
                          " tiene 31 real (3 sietes + figura) y gana el "
                          "juego aunque no sea mano.");
            }
            if (estado == kLanceEnPaso) {
                Informa("El JUEGO ha quedado en paso. \r\nSe anota el JUEGO la pareja que gane.");
            }
        }
        if (estado == kLanceQuerido) {
            const int envite = juego_.apuestas.EnviteLance[kJuego];
            Habla(juego_, w, Frase::EnviteAJuego, envite);
            Historial(juego_, Jug(w) + ": " + std::to_string(envite) + " de envite a juego");
            if (Anota(w, envite)) return true;
            Informa("El JUEGO quedó envidado, \r\nel ganador del envite es " +
                    NombreAsiento(juego_, w) + ". Se anota " + std::to_string(envite) +
                    " piedras. Él y su compañero se anotan el JUEGO que tengan.");
        }
        for (const int j : {w, MasAsientos(w, 2)}) {
            const int puntos = juego_.valores.asiento[j].PuntosJuego;
            if (puntos == 31) {
                Habla(juego_, j, Frase::TresDeTreintaYUna);
                Historial(juego_, Jug(j) + ": 3 de 31");
                if (Anota(j, 3)) return true;
                if (j == AsientoHumano(juego_)) {
                    Informa(
                        "Por tener JUEGO de 31 \r\n(suma de los valores de las cartas igual a "
                        "31), te anotas 3 piedras.");
                }
            } else if (puntos >= 32) {
                Habla(juego_, j, Frase::DosDeJuego);
                Historial(juego_, Jug(j) + ": 2 de juego");
                if (Anota(j, 2)) return true;
                if (j == AsientoHumano(juego_)) {
                    Informa(
                        "Por tener JUEGO (suma de los valores de las cartas mayor o igual que "
                        "32), \r\nte anotas 2 piedras.");
                }
            }
        }
        return false;
    }

    bool Punto()
    {
        const int estado = juego_.apuestas.EstadoLance[kJuego];
        if (estado == 0 || estado == 1) return false;
        const int w = GanadorLance(juego_, kJuego);
        if (estado == kLanceQuerido) {
            const int envite = juego_.apuestas.EnviteLance[kJuego];
            Habla(juego_, w, Frase::EnviteAlPunto, envite);
            Historial(juego_, Jug(w) + ": " + std::to_string(envite) + "de envite al punto");
            if (Anota(w, envite)) return true;
            Informa("El PUNTO quedó envidado, \r\nel ganador del envite es " +
                    NombreAsiento(juego_, w) + ". Se anota " + std::to_string(envite) +
                    " piedras.");
        } else if (estado == kLanceEnPaso) {
            Habla(juego_, w, Frase::PuntoEnPaso);
            Historial(juego_, Jug(w) + ": punto en paso");
            if (Anota(w, 1)) return true;
            Informa(
                "El PUNTO (suma de los valores de las cartas menor o igual que 30) ha "
                "quedado en paso. \r\nSe anota 1 de PUNTO en PASO la pareja que gana.");
        }
        return false;
    }

  private:
    Juego& juego_;
};

}  // namespace

void Recuento(Juego& juego)
{
    Protegido(juego, "R", [&] {
        MuestraEstado(juego, "RECUENTO");
        Historial(juego, " ");
        Historial(juego, "---Recuento ---\"");
        MesaCartas& m = juego.cartas;
        for (int j = 0; j < kNumeroAsientos; ++j) {
            for (int h = 0; h < 4; ++h) {
                m.EstadoCarta[j][h] = kCartaBocaArriba;
                DibujaCarta(juego, j, h);
            }
        }
        if (juego.opciones.NivelJuego != 3) Habla(juego, juego.orden.Mano, Frase::AVerLasCartas);
        Cuenta cuenta(juego);
        cuenta.Informa(
            "Ahora se hace el recuento de las cartas. \r\nSe sigue el mismo orden, "
            "GRANDE, CHICA, PARES y JUEGO.");
        cuenta.Pausa();
        if (cuenta.GrandeOChica(kGrande)) return;
        cuenta.Pausa();
        if (cuenta.GrandeOChica(kChica)) return;
        cuenta.Pausa();
        if (cuenta.Pares()) return;
        cuenta.Pausa();
        if (juego.valores.AlPunto ? cuenta.Punto() : cuenta.JuegoConJuego()) return;
        EfectoSonido(juego, Efecto::FinRecuento);
        MuestraEstado(juego, "  ");
    });
}
