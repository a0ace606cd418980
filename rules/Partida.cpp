/*
 * Drives a match from its first game to its end. NuevaPartida resets the score and enters
 * BucleDePartida, where the outer loop starts games through NuevoJuego and the inner one plays
 * hands through JuegaMano. The loops are steered by the flags in juego.partida, which the scoring
 * and FinDePartida change along the way, and not by return values. Statistics and graph points are
 * taken from the shared Juego as the hands go by.
 */
#include "rules/Partida.h"

#include <functional>
#include <string>

#include "base/Juego.h"
#include "base/Registro.h"
#include "rules/FinDePartida.h"
#include "rules/Lances.h"
#include "rules/Mus.h"
#include "rules/Recuento.h"
#include "rules/Sucesos.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"

namespace {

void Llama(Juego& juego, const std::function<void(Juego&)>& servicio)
{
    // Calling an empty std::function throws, so a service that was not supplied is skipped.
    if (servicio) servicio(juego);
}

}  // namespace

void JuegaMano(Juego& juego)
{
    NuevaBaza(juego);
    JuegaLances(juego);
    EstadisticasMano(juego);
    AvanzaGraficas(juego);
    // The order matters: the graph point is taken before the count, so it holds the stones won
    // during the lances but not those still to be counted. A game already won by a refusal or an
    // órdago has no count.
    if (!juego.partida.JuegoTerminado) Recuento(juego);
    FinDePartida(juego);
    Llama(juego, juego.servicios.AlTerminarMano);
    Anuncia(juego, ManoTerminada{});
}

void CierraVentanasDe(Juego& juego, const std::string& clave)
{
    if (juego.servicios.CierraVentanas) juego.servicios.CierraVentanas(juego, clave);
}

void ReiniciaPartida(Juego& juego)
{
    juego.tanteo = Tanteo{};
    juego.estadisticas = EstadisticasPartida{};
    juego.graficas.PunteroGraficaPiedras = 1;
    juego.graficas.PunteroGraficaJuegos = 1;
    juego.graficas.PunteroGraficaVacas = 1;
    juego.graficas.PunteroGraficaPuntos = 1;
    juego.mus.MusCorrido = true;
    juego.partida.PartidaCargada = false;
    juego.mesa.DuracionPartida = 0;
}

void BucleDePartida(Juego& juego)
{
    EstadoPartida& p = juego.partida;
    // Keeps a second loop from starting inside the first, for instance from an event handled while
    // a hand is being played.
    if (p.PartidaEnMarcha) return;
    p.PartidaEnMarcha = true;
    // The routine the table's holds stop.
    juego.mesa.rutinaPartida = juego.plataforma.sistema.RutinaActual();
    Protegido(juego, "PP", [&] {
        p.PartidaTerminada = false;
        // Has to be false before the first NuevoJuego, which wipes the stones when it finds it
        // set; a loaded match would lose its score.
        p.JuegoTerminado = false;
        p.SalvarAlTerminar = false;
        p.SalirDelPrograma = false;
        juego.cartas = MesaCartas{};
        Anuncia(juego, EmpiezaPartida{});
        p.MesaActiva = true;
        Anuncia(juego, PartidaIniciada{});
        while (!p.PartidaTerminada) {
            Anuncia(juego, AnunciaJuego{});
            NuevoJuego(juego);
            Anuncia(juego, SalvarPosible{true});
            // Looks only at JuegoTerminado, so ending the match in the middle of a game takes both
            // flags: this one to leave the hands and PartidaTerminada to leave the games.
            while (!p.JuegoTerminado) {
                Anuncia(juego, EmpiezaMano{});
                JuegaMano(juego);
            }
            // Adds a point after the count of the winning hand, whose own point in JuegaMano was
            // taken before it.
            AvanzaGraficas(juego);
            EstadisticasMano(juego);
            juego.plataforma.sistema.ProcesaEventos();
        }
        // A save asked for in the pause after a hand that won a game found no
        // hand left to end the match: the save still happens.
        if (p.PartidaEnMarcha && p.SalvarAlTerminar) FinDePartida(juego);
    });
}

void NuevaPartida(Juego& juego)
{
    Protegido(juego, "CPNFCP", [&] {
        Historial(juego, "=======================================================");
        Anuncia(juego, PartidaNueva{});
        CierraVentanasDe(juego, "inicio");
        ReiniciaPartida(juego);
        BucleDePartida(juego);
    });
}

void NuevoJuego(Juego& juego)
{
    Protegido(juego, "NJ", [&] {
        Anuncia(juego, EmpiezaJuego{});
        Historial(juego, "-----------------------------------\r\n");
        Historial(juego, "(((( Nuevo Juego ))))");
        // Only a finished game clears the stones. On the first pass of the loop the flag is false,
        // so the stones the match came with are kept.
        if (juego.partida.JuegoTerminado) juego.tanteo.Piedras = {0, 0};
        juego.partida.JuegoTerminado = false;
        juego.apuestas.EstadoLance.fill(kLanceSinJugar);
        juego.apuestas.EnviteLance.fill(-1);
        if (juego.decisiones) juego.decisiones->BorraSenas(juego);
    });
}

void EstadisticasMano(Juego& juego)
{
    Protegido(juego, "CCJPS", [&] {
        EstadisticasPartida& e = juego.estadisticas;
        // Counts seats, not pairs: if both partners hold 31, Numero31 of their pair grows by 2. A
        // 31 is kept apart from the other juegos and doesn't add to NumeroJuego.
        for (int j = 0; j < kNumeroAsientos; ++j) {
            const ValorAsiento& v = juego.valores.asiento[j];
            const int p = ParejaDe(j);
            if (v.ValorGrande > 38774999) ++e.NumeroGrande[p];
            if (v.ValorChica > 38030999) ++e.NumeroChica[p];
            if (v.TipoPares == 2) ++e.NumeroMedias[p];
            if (v.TipoPares == 3) ++e.NumeroDuples[p];
            if (v.PuntosJuego == 31) {
                ++e.Numero31[p];
            } else if (v.ValorJuego > 0) {
                ++e.NumeroJuego[p];
            }
        }
    });
}

void AvanzaGraficas(Juego& juego)
{
    Protegido(juego, "IPGE", [&] {
        GraficasPartida& g = juego.graficas;
        for (std::int16_t* puntero : {&g.PunteroGraficaPiedras, &g.PunteroGraficaJuegos,
                                      &g.PunteroGraficaVacas, &g.PunteroGraficaPuntos}) {
            // Stepping comes before writing, so after a reset the first point goes to position 2.
            // From 255 the step gives 256, which turns into 1; position 0 is never used.
            if (++*puntero >= 256) *puntero = 1;
        }
        AnotaGrafica(juego);
    });
}

// Writes at the current pointers without moving them, so a second call overwrites the same point.
// Without CalculaPuntos the points graph keeps its old value there. The at() calls throw if a
// pointer falls outside the arrays.
void AnotaGrafica(Juego& juego)
{
    Protegido(juego, "CGR", [&] {
        GraficasPartida& g = juego.graficas;
        juego.plataforma.sistema.ProcesaEventos();
        const Tanteo& t = juego.tanteo;
        const auto en = [](std::int16_t puntero) { return static_cast<std::size_t>(puntero); };
        for (std::size_t p = 0; p < 2; ++p) {
            g.GraficaPiedras.at(en(g.PunteroGraficaPiedras))[p] = t.Piedras[p];
            g.GraficaJuegos.at(en(g.PunteroGraficaJuegos))[p] = t.Juegos[p];
            g.GraficaVacas.at(en(g.PunteroGraficaVacas))[p] = t.Vacas[p];
        }
        if (juego.servicios.CalculaPuntos)
            g.GraficaPuntos.at(en(g.PunteroGraficaPuntos)) = juego.servicios.CalculaPuntos(juego);
    });
}
