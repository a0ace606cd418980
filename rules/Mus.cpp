#include "rules/Mus.h"

#include <stdexcept>
#include <string>

#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Efectos.h"
#include "presentation/Habla.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Asientos.h"
#include "rules/Cartas.h"
#include "rules/DecisionesAsientos.h"
#include "rules/Tanteo.h"
#include "rules/TiposSena.h"
#include "rules/ValoresMano.h"

namespace {

DecisionesAsientos& Asientos(Juego& juego)
{
    if (!juego.decisiones) throw std::logic_error("Sin decisiones de los asientos");
    return *juego.decisiones;
}

int EstadoRepartida(const Juego& juego, int jugador)
{
    return jugador == AsientoHumano(juego) ? kCartaBocaArriba : kCartaBocaAbajo;
}

// The refusal of the mus ends the stage.
void Corta(Juego& juego, int jugador)
{
    Habla(juego, jugador, Frase::NoHayMus);
    juego.mus.CortaMus = static_cast<std::int16_t>(jugador);
}

bool Quiere(Juego& juego, int jugador)
{
    return Asientos(juego).DecideMus(juego, jugador);
}

void MusCorrido(Juego& juego)
{
    int v = juego.orden.Mano;
    for (int vez = 0; vez < 4; ++vez) {
        if (!Quiere(juego, v)) {
            Corta(juego, v);
            juego.orden.Mano = static_cast<std::int16_t>(v);
            AsignaOrden(juego, 0);
            MuestraBaraja(juego, v);
            juego.mus.MusCorrido = false;
            if (juego.opciones.NivelJuego == 0) {
                MuestraInformacion(juego,
                                   "El jugador que ha dicho NO HAY MUS es el mano y se comienzan a "
                                   "disputar las bazas de Grande, Chica, Pares y Juego");
            }
            return;
        }
        Habla(juego, v, Frase::Mus);
        v = MasAsientos(v, 1);
        MuestraBaraja(juego, v);
    }
}

// One pair's word in a normal mus stage; false when the stage is over.
bool HablaPareja(Juego& juego, int a, int b)
{
    DecisionesAsientos& asientos = Asientos(juego);
    const int humano = AsientoHumano(juego);
    const int companero = MasAsientos(humano, 2);
    if (a != humano) asientos.TurnoDeSenas(juego, a);
    if (Quiere(juego, a)) {
        Habla(juego, a, Frase::Mus);
        if (b != humano) asientos.TurnoDeSenas(juego, b);
        if (!Quiere(juego, b)) {
            Corta(juego, b);
            return false;
        }
        Habla(juego, b, Frase::Mus);
        return true;
    }
    const int nivel = juego.opciones.NivelJuego;
    if (a == companero) {
        if (Aleatorio(juego, 10) < 2) {
            Corta(juego, companero);
            return false;
        }
        // The partner leaves the word to the human, and may hint why.
        if (Aleatorio(juego, 10) < 3) {
            Habla(juego, companero, Frase::VoyBien);
        } else {
            const int sena = asientos.SenaMerecida(juego, companero);
            if (sena == kSenaDuples || sena == kSena31 || sena == kSenaSolomillo)
                Habla(juego, companero, Frase::Mus);
        }
        if (!Quiere(juego, humano)) {
            Corta(juego, humano);
            return false;
        }
        Habla(juego, humano, Frase::Mus);
        return true;
    }
    if (a == humano) {
        Corta(juego, humano);
        if (nivel == 0) {
            MuestraInformacion(juego,
                               "El jugador mano ha dicho NO HAY MUS. El jugador postre debe "
                               "respetarlo diciendo NO HAY MUS.");
        }
        Habla(juego, companero, Frase::NoHayMus);
        return false;
    }
    if (Aleatorio(juego, 10) < 2) {
        Corta(juego, a);
        return false;
    }
    Habla(juego, a, Frase::VoyBien);
    if (nivel == 0) {
        MuestraInformacion(juego,
                           "Si el jugador mano dice que va bien, el jugador postre debe respetarlo "
                           "diciendo NO HAY MUS.");
    }
    Corta(juego, b);
    return false;
}

}  // namespace

void NuevaBaza(Juego& juego)
{
    if (!juego.partida.PartidaEnMarcha) return;
    Protegido(juego, "CB", [&] {
        Historial(juego, "-----------------------------------\r\n");
        Historial(juego, "((  Nueva baza  ))");
        EstadoMus& mus = juego.mus;
        MesaCartas& m = juego.cartas;
        mus.CortaMus = -1;
        m.SiguienteCarta = 0;
        m.NumDescartes = 0;
        mus.MusesEnMano = 0;
        mus.PrimerReparto = true;
        Asientos(juego).BorraSenas(juego);
        const int nivel = juego.opciones.NivelJuego;
        if (mus.MusCorrido) {
            if (nivel <= 1) {
                MuestraInformacion(
                    juego,
                    "Al comenzar una partida se dice que es MUS CORRIDO. \r\nSerá mano quien diga "
                    "NO HAY MUS. El mano irá rotando en sentido contrario a las agujas del reloj "
                    "en lo sucesivo.");
            }
            if (nivel == 0)
                MuestraInformacion(juego, "Durante el MUS CORRIDO, no se pueden pasar señas.");
            juego.orden.Mano = 0;
            Habla(juego, 0, Frase::MusCorrido);
            MuestraEstado(juego, "Mus corrido");
        }
        RotaMano(juego);
        AnotaPiedras(juego, 0, 0);
        AnotaPiedras(juego, 1, 0);
        for (int j = 0; j < kNumeroAsientos; ++j) {
            for (int h = 0; h < 4; ++h) {
                m.CartasJugador[j][h] = kHuecoVacio;
                m.EstadoCarta[j][h] = kCartaOculta;
                DibujaCarta(juego, j, h);
            }
        }
        BarajaCartas(juego);
        while (mus.CortaMus < 0 && juego.partida.PartidaEnMarcha) {
            RepartoDeRonda(juego);
            MusDeRonda(juego);
        }
    });
}

void RepartoDeRonda(Juego& juego)
{
    EstadoMus& mus = juego.mus;
    MuestraBaraja(juego, juego.orden.Mano);
    RepartirCartas(juego);
    mus.PrimerReparto = false;
    EvaluaManos(juego);
    if (!mus.MusCorrido) {
        mus.SenasPermitidas = true;
        MuestraBotonesSena(juego, true);
    }
}

void MusDeRonda(Juego& juego)
{
    EstadoMus& mus = juego.mus;
    ProcesoDeMus(juego);
    mus.SenasPermitidas = false;
    MuestraBotonesSena(juego, false);
    if (mus.MusCorrido) RotaMano(juego);
    EvaluaManos(juego);
}

void RepartirCartas(Juego& juego)
{
    Protegido(juego, "RC", [&] {
        MesaCartas& m = juego.cartas;
        const int nivel = juego.opciones.NivelJuego;
        Historial(juego, "Reparte Cartas el Jug" + std::to_string(juego.orden.Postre));
        MuestraEstado(juego, "Repartiendo cartas");
        for (int j = 0; j < kNumeroAsientos; ++j)
            for (int h = 0; h < 4; ++h)
                m.EstadoCarta[j][h] = kCartaPorRepartir;
        const auto turno = TurnoDesdeMano(juego);
        const auto reparte = [&](int j, int h) {
            if (m.CartasJugador[j][h] == kHuecoVacio) m.CartasJugador[j][h] = TomaCarta(juego);
            m.EstadoCarta[j][h] = static_cast<std::int16_t>(EstadoRepartida(juego, j));
            DibujaCarta(juego, j, h);
            EfectoSonido(juego, Efecto::CartaRepartida);
        };
        if (juego.mus.PrimerReparto) {
            if (nivel == 0) {
                MuestraInformacion(juego,
                                   "Se van a repartir las cartas al comienzo de cada baza, el "
                                   "jugador postre reparte una a una las cartas a cada jugador, "
                                   "comenzando por el jugador mano.");
            }
            for (int h = 0; h < 4; ++h) {
                for (const int j : turno) {
                    reparte(j, h);
                    if (nivel == 0) Pausa(juego, 250);
                }
            }
        } else {
            if (nivel == 0) {
                MuestraInformacion(juego,
                                   "Tras mus de todos los jugadores, se van a repartir las cartas, "
                                   "el jugador postre reparte en grupos las cartas faltantes a "
                                   "cada jugador, comenzando por el jugador mano.");
            }
            for (const int j : turno)
                for (int h = 0; h < 4; ++h)
                    reparte(j, h);
        }
        const bool reyes4 = juego.opciones.ReyesPitos4;
        for (int j = 0; j < kNumeroAsientos; ++j) {
            auto& fila = m.CartasJugador[j];
            for (int i = 0; i < 4; ++i) {
                m.EstadoCarta[j][i] = static_cast<std::int16_t>(EstadoRepartida(juego, j));
                for (int k = 0; k < 4; ++k) {
                    if (RangoCarta(reyes4, fila[i]) < RangoCarta(reyes4, fila[k]))
                        std::swap(fila[i], fila[k]);
                }
            }
        }
        for (int h = 0; h < 4; ++h)
            DibujaCarta(juego, AsientoHumano(juego), h);
        for (int j = 0; j < kNumeroAsientos; ++j) {
            std::string linea = "Jug" + std::to_string(j) + " tiene estas cartas:  ";
            for (int h = 0; h < 4; ++h)
                linea += " " + LetraCarta(juego, m.CartasJugador[j][h]);
            Historial(juego, linea);
        }
    });
}

void ProcesoDeMus(Juego& juego)
{
    Protegido(juego, "M", [&] {
        Historial(juego, " ");
        Historial(juego, "--- Proceso de muses ---");
        MuestraEstado(juego, "Decidiendo MUS");
        EstadoMus& mus = juego.mus;
        if (mus.MusCorrido) {
            MusCorrido(juego);
        } else {
            const OrdenJugadores o = juego.orden;
            if (!HablaPareja(juego, o.Mano, o.Tercero)) return;
            if (!HablaPareja(juego, o.Segundo, o.Postre)) return;
        }
        if (mus.CortaMus >= 0) return;
        if (juego.opciones.NivelJuego == 0) {
            MuestraInformacion(juego,
                               "Todos los jugadores han dicho MUS, ahora cada uno puede "
                               "descartarse de 1 a 4 cartas.");
        }
        for (const int j : TurnoDesdeMano(juego)) {
            if (j == AsientoHumano(juego)) {
                DescarteHumano(juego);
            } else {
                DescarteMaquina(juego, j);
            }
        }
        ++mus.MusesEnMano;
    });
}

void DescarteHumano(Juego& juego)
{
    Protegido(juego, "DH", [&] {
        MuestraBotonesSena(juego, false);
        juego.mus.EsperandoDescarte = true;
        Asientos(juego).DescarteHumano(juego, AsientoHumano(juego));
        if (juego.mus.EsperandoDescarte) {
            juego.mus.EsperandoDescarte = false;
            throw std::logic_error("El descarte del humano no se ha completado");
        }
    });
}

void CompruebaDescarte(Juego& juego)
{
    Protegido(juego, "BHEDP", [&] {
        EfectoSonido(juego, Efecto::Pulsacion);
        if (!juego.mus.EsperandoDescarte) return;
        MesaCartas& m = juego.cartas;
        const int humano = AsientoHumano(juego);
        int marcadas = 0;
        for (int h = 0; h < 4; ++h)
            if (m.EstadoCarta[humano][h] == kCartaMarcada) ++marcadas;
        if (marcadas == 0) {
            MuestraInformacion(juego, PrimerNombre(juego.opciones.NombreJugador) +
                                          ", no puedes quedarte con todas las cartas. \r\nDebes "
                                          "tirar al menos 1.");
            return;
        }
        for (int h = 0; h < 4; ++h) {
            if (m.EstadoCarta[humano][h] != kCartaMarcada) continue;
            m.EstadoCarta[humano][h] = kCartaOculta;
            Descarta(juego, humano, h);
            DibujaCarta(juego, humano, h);
        }
        juego.mus.EsperandoDescarte = false;
        Historial(juego, "Jug" + std::to_string(humano) + ": Descarta " + std::to_string(marcadas) +
                             " cartas");
    });
}

void DescarteMaquina(Juego& juego, int jugador)
{
    Protegido(juego, "DM", [&] {
        if (jugador < 0 || jugador > 3 || jugador == AsientoHumano(juego)) {
            Historial(juego, "*** ERROR ***  Descarta Maquina, jug=" + std::to_string(jugador) +
                                 " fuera de rango");
            jugador = MasAsientos(AsientoHumano(juego), 1);
        }
        const auto tira = Asientos(juego).EligeDescarte(juego, jugador);
        int tiradas = 0;
        for (int h = 0; h < 4; ++h) {
            if (!tira[h]) continue;
            Descarta(juego, jugador, h);
            ++tiradas;
        }
        if (tiradas == 0) throw std::logic_error("Descarte sin cartas");
        MesaCartas& m = juego.cartas;
        for (int h = 0; h < 4; ++h) {
            if (m.CartasJugador[jugador][h] == kHuecoVacio)
                m.EstadoCarta[jugador][h] = kCartaMarcada;
            DibujaCarta(juego, jugador, h);
        }
        Habla(juego, jugador, Frase::MeQuedo, 4 - tiradas);
        Historial(juego, "Jug" + std::to_string(jugador) + ": Se descarta " +
                             std::to_string(tiradas) + " cartas");
    });
}
