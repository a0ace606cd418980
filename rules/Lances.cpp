#include "rules/Lances.h"

#include <string>

#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Efectos.h"
#include "presentation/Habla.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Apuestas.h"
#include "rules/Asientos.h"
#include "rules/DecisionesAsientos.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"

namespace {

bool EsApuesta(int codigo)
{
    return (codigo >= kEnvido && codigo <= kMeto15) || PiedrasDeSubida(codigo) > 0;
}

void Informa(Juego& juego, int nivelMaximo, const std::string& texto)
{
    if (juego.opciones.NivelJuego <= nivelMaximo) MuestraInformacion(juego, texto);
}

// Declarations in turn from the mano: line and history per seat.
void Declara(Juego& juego, bool pares)
{
    for (const int j : TurnoDesdeMano(juego)) {
        const ValorAsiento& v = juego.valores.asiento[j];
        const bool tiene = pares ? v.TipoPares != 0 : v.ValorJuego >= 1;
        const int frase = pares ? (tiene ? Frase::ParesSi : Frase::ParesNo)
                                : (tiene ? Frase::JuegoSi : Frase::JuegoNo);
        Habla(juego, j, frase);
        Historial(juego, "   ->Jug" + std::to_string(j) + (tiene ? ": si" : ": no"));
    }
}

void JuegaPares(Juego& juego)
{
    Historial(juego, " ");
    Historial(juego, "<<< Pares >>>");
    Informa(juego, 0, "Se juegan los PARES. \r\nPrimero hay que decir si se tienen pares o no.");
    MuestraEstado(juego, " P A R E S");
    juego.apuestas.EstadoLance[kPares] = kLanceEnPaso;
    Declara(juego, true);
    if (juego.valores.SeJueganPares) {
        Historial(juego, "Se disputan los pares");
        Informa(juego, 1, "Se pueden disputar los PARES... porque tienen pares equipos distintos");
        MuestraEstado(juego, "Disputando PARES...");
        ApuestaLance(juego, kPares);
    } else {
        Historial(juego, "No se disputan los pares");
        Informa(juego, 1,
                "No se pueden disputar los PARES \r\nya que nadie tiene pares o sólo tiene pares "
                "un equipo.");
    }
}

void JuegaJuego(Juego& juego)
{
    Historial(juego, " ");
    Historial(juego, "<<< Juego >>>");
    Informa(juego, 1, "Primero hay que decir si se tiene JUEGO, es decir 31 o más.");
    MuestraEstado(juego, " J U E G O");
    juego.apuestas.EstadoLance[kJuego] = kLanceEnPaso;
    Declara(juego, false);
    const ValoresMano& v = juego.valores;
    if (v.SeJuegaJuego && !v.AlPunto) {
        Historial(juego, "Se disputa el juego");
        Informa(juego, 1, "Se disputa el JUEGO... ya que tienen juego equipos distintos");
        MuestraEstado(juego, "Disputando JUEGO...");
        ApuestaLance(juego, kJuego);
    } else if (v.AlPunto) {
        Historial(juego, "Se disputa el punto");
        Informa(juego, 1,
                "Nadie tiene JUEGO \r\n(cartas menores o iguales a 30), se disputa el PUNTO...");
        MuestraEstado(juego, "Disputando PUNTO...");
        ApuestaLance(juego, kJuego);
    } else {
        Historial(juego, "No se diputa ni juego ni punto");
        Informa(juego, 1, "No se puede disputar el JUEGO\r\nsólo tiene JUEGO un equipo.");
    }
}

}  // namespace

int PiedrasDeSubida(int codigo)
{
    switch (codigo) {
        case kDosMas:
            return 2;
        case kTresMas:
            return 3;
        case kCincoMas:
            return 5;
        case kDiezMas:
            return 10;
        default:
            return 0;
    }
}

void JuegaLances(Juego& juego)
{
    if (!juego.partida.PartidaEnMarcha) return;
    Protegido(juego, "JB", [&] {
        AsignaOrden(juego, 0);
        const OrdenJugadores& o = juego.orden;
        if (juego.opciones.NivelJuego == 0) {
            MuestraInformacion(juego, "Ahora se van a identificar los jugadores...");
            MuestraBurbuja(juego, o.Mano, "Yo soy el MANO");
            Pausa(juego, 2000);
            Habla(juego, o.Mano, Frase::SoyManoOPostre);
            MuestraBurbuja(juego, o.Postre, "Yo soy el POSTRE");
            Pausa(juego, 2000);
            Habla(juego, o.Postre, Frase::SoyManoOPostre);
        }
        for (int lugar = 1; lugar <= 3; ++lugar)
            PonExpresion(juego, AsientoDeLugar(juego, lugar), 0);
        juego.apuestas.EstadoLance.fill(kLanceAbierto);

        JuegaLancesDesde(juego, kGrande);
    });
}

void JuegaLancesDesde(Juego& juego, int lance)
{
    if (lance <= kGrande) {
        Historial(juego, " ");
        Historial(juego, "<<< Grande >>>");
        Informa(juego, 1, "Se juega la GRANDE, quién tiene más reyes.");
        MuestraEstado(juego, " G R A N D  E");
        ApuestaLance(juego, kGrande);
        if (juego.partida.JuegoTerminado) return;
    }
    if (lance <= kChica) {
        Historial(juego, " ");
        Historial(juego, "<<< Chica >>>");
        Informa(juego, 1, "Se juega la CHICA, quién tiene más pitos");
        MuestraEstado(juego, " C H I C A");
        ApuestaLance(juego, kChica);
        if (juego.partida.JuegoTerminado) return;
    }
    if (lance <= kPares) {
        JuegaPares(juego);
        if (juego.partida.JuegoTerminado) return;
    }
    JuegaJuego(juego);
}

void ApuestaLance(Juego& juego, int lance)
{
    if (!juego.partida.PartidaEnMarcha) return;
    Protegido(juego, "APUES", [&] {
        EstadoApuestas& a = juego.apuestas;
        a.PasosRespuesta = 0;
        a.PiedrasDeje = 1;
        a.BonoPunto = lance == kJuego && juego.valores.AlPunto ? 1 : 0;
        a.EstadoLance[lance] = kLanceAbierto;
        int apostador = -1;
        int ultima = kPaso;
        for (const int j : TurnoDesdeMano(juego)) {
            ultima = PasoEnvidoOrdago(juego, lance, j);
            if (ultima != kPaso && ultima != kNoHabla) {
                apostador = j;
                break;
            }
        }
        if (apostador < 0) {
            a.EstadoLance[lance] = kLanceEnPaso;
            return;
        }
        const OrdenJugadores& o = juego.orden;
        int pareja = apostador == o.Mano || apostador == o.Tercero ? o.ParejaSegundo : o.ParejaMano;
        while (a.EstadoLance[lance] == kLanceAbierto) {
            ++a.PasosRespuesta;
            int nueva = ultima;
            if (ultima == kOrdago) {
                a.EnviteActual = 1000;
                nueva = QuiereOrdago(juego, lance, pareja);
            } else if (EsApuesta(ultima)) {
                nueva = QuieroNoquieroMasOrdago(juego, lance, pareja);
            } else if (ultima == kQuiero) {
                a.EnviteLance[lance] = static_cast<std::int16_t>(a.EnviteActual + a.BonoPunto);
                a.EstadoLance[lance] = a.EnviteActual >= 1000 ? kLanceOrdago : kLanceQuerido;
            } else {
                a.EstadoLance[lance] = static_cast<std::int16_t>(pareja);
                AnotaPiedras(juego, pareja, a.PiedrasDeje + a.BonoPunto);
                if (a.BonoPunto == 1) {
                    if (a.PiedrasDeje < 2) {
                        Habla(juego, pareja, Frase::PuntoYMiedo);
                    } else {
                        Habla(juego, pareja, Frase::NosLlevamos, a.PiedrasDeje + 1);
                    }
                }
                if (a.PiedrasDeje > 5 && juego.decisiones)
                    juego.decisiones->EchaBronca(juego, pareja);
            }
            ultima = nueva;
            pareja = 1 - pareja;
        }
        if (a.EnviteLance[lance] >= 1000) ResuelveOrdago(juego, lance);
    });
}

void ResuelveOrdago(Juego& juego, int lance)
{
    Protegido(juego, "JO", [&] {
        Historial(juego, "Se juega un órdago.");
        const int ganador = GanadorLance(juego, lance);
        const bool real = DecideTreintaYUnaReal(juego, lance);
        MesaCartas& m = juego.cartas;
        for (int j = 0; j < kNumeroAsientos; ++j) {
            for (int h = 0; h < 4; ++h) {
                m.EstadoCarta[j][h] = kCartaBocaArriba;
                DibujaCarta(juego, j, h);
            }
        }
        Historial(juego, "Jug" + std::to_string(ganador) +
                             (real ? ": Gana órdago por tener 31 real" : ": Gana órdago"));
        Habla(juego, ganador, Frase::Gano);
        if (real) {
            Aviso(juego, TipoMensaje::Imagen,
                  "El jugador " + NombreAsiento(juego, ganador) +
                      " tiene 31 real (3 sietes + figura) y gana el juego "
                      "aunque no sea mano.");
        }
        if (juego.decisiones) juego.decisiones->EchaBronca(juego, ganador);
        EfectoSonido(juego, Efecto::AbucheoOrdago);
        AnotaPiedras(juego, ParejaDe(ganador), 1000);
        Pausa(juego, 1500 - 500 * juego.opciones.NivelJuego);
    });
}
