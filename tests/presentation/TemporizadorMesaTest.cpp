// The table's 100 ms timer on virtual time: its periods, its holds and its
// watchdogs, the clock texts and the match time correction.
#include <gtest/gtest.h>

#include <vector>

#include "MesaConClips.h"
#include "base/Pausa.h"
#include "presentation/PreparaMesa.h"
#include "presentation/TemporizadorMesa.h"
#include "rules/Partida.h"

namespace {

// A table whose timer runs, with the match going on.
struct MesaEnMarcha : MesaConClips {
    MesaEnMarcha()
    {
        juego.partida.MesaActiva = true;
        juego.partida.PartidaEnMarcha = true;
        ArrancaTemporizadorMesa(juego);
    }
    // Lets exactly ms of virtual time run, events processed every 50 ms.
    void Espera(int ms)
    {
        for (int t = 0; t < ms; t += 50) {
            plataforma.sistema.Duerme(50);
            plataforma.sistema.ProcesaEventos();
        }
    }
};

}  // namespace

TEST(TemporizadorMesa, CadaPeriodoASuTiempo)
{
    MesaEnMarcha mesa;
    Juego& j = mesa.juego;
    mesa.Espera(950);  // 9 ticks
    EXPECT_EQ(j.mesa.ticks, 9);
    EXPECT_EQ(mesa.plataforma.Mesa().LuzActividad(), 0);
    j.efectos.EfectoEnCurso = true;
    j.habla.SonidoEnCurso = true;
    j.mesa.guardaMezclador = true;
    mesa.Espera(100);  // tick 10: the light follows the seconds
    EXPECT_EQ(mesa.plataforma.Mesa().LuzActividad(), 1);
    mesa.Espera(1000);  // tick 20: the effect flag is freed, the clip flag is not
    EXPECT_FALSE(j.efectos.EfectoEnCurso);
    EXPECT_TRUE(j.habla.SonidoEnCurso);
    EXPECT_EQ(mesa.plataforma.Mesa().RelojDuracion(), "");
    mesa.Espera(8100);  // tick 101: clocks, label colours, the clip flag
    EXPECT_EQ(j.mesa.ticks, 101);
    EXPECT_FALSE(j.habla.SonidoEnCurso);
    EXPECT_EQ(mesa.plataforma.Mesa().RelojHora(), "12:00");
    EXPECT_EQ(mesa.plataforma.Mesa().RelojDuracion(), "00:00");
    EXPECT_EQ(mesa.plataforma.Mesa().ColoresEtiqueta(), 5);
    EXPECT_TRUE(j.mesa.guardaMezclador);
    mesa.Espera(20000);  // tick 301
    EXPECT_FALSE(j.mesa.guardaMezclador);
    EXPECT_EQ(j.mesa.DuracionPartida, j.mesa.ticks);  // no time lost, none added
}

// A wait counts the idle ticks instead of running them: the table draws the
// same calls, the eyes take the same draws, and the counts agree, as with every
// round taken one by one, whether the eyes watch for signals or rest.
TEST(TemporizadorMesa, LosTicsVaciosContadosDanLaMismaMesa)
{
    for (const bool senas : {false, true}) {
        MesaEnMarcha contando;
        MesaEnMarcha unaAUna;
        for (MesaEnMarcha* m : {&contando, &unaAUna})
            m->juego.mus.SenasPermitidas = senas;
        for (const int ms : {30000, 130, 2000, 0, 40}) {
            Pausa(contando.juego, ms);
            for (int ronda = 0; ronda <= ms / 50; ++ronda) {
                unaAUna.plataforma.sistema.ProcesaEventos();
                if (ms > 0) unaAUna.plataforma.sistema.Duerme(50);
            }
        }
        const EstadoMesa& a = contando.juego.mesa;
        const EstadoMesa& b = unaAUna.juego.mesa;
        EXPECT_EQ(a.ticks, b.ticks) << senas;
        EXPECT_GT(a.ticks, 300) << senas;
        EXPECT_EQ(a.DuracionPartida, b.DuracionPartida) << senas;
        EXPECT_EQ(
            std::vector({a.cuenta10, a.cuenta15, a.cuenta16, a.cuenta20, a.cuenta101, a.cuenta301}),
            std::vector({b.cuenta10, b.cuenta15, b.cuenta16, b.cuenta20, b.cuenta101, b.cuenta301}))
            << senas;
        EXPECT_EQ(contando.plataforma.Traza().LlamadasMesa(),
                  unaAUna.plataforma.Traza().LlamadasMesa())
            << senas;
        EXPECT_EQ(contando.juego.azar.Entero(1000000), unaAUna.juego.azar.Entero(1000000)) << senas;
        EXPECT_EQ(contando.plataforma.Reloj().VecesProcesado(),
                  unaAUna.plataforma.Reloj().VecesProcesado())
            << senas;
    }
}

TEST(TemporizadorMesa, QuietoSinMesaActiva)
{
    MesaEnMarcha mesa;
    mesa.juego.partida.MesaActiva = false;
    mesa.Espera(5000);
    EXPECT_EQ(mesa.juego.mesa.ticks, 0);
    EXPECT_EQ(mesa.juego.mesa.DuracionPartida, 0);
}

TEST(TemporizadorMesa, LasBocasDescansanCadaDosSegundosSiNoSuenaNada)
{
    MesaEnMarcha mesa;
    mesa.Espera(2000);
    int reposos = 0;
    for (const auto& c : mesa.plataforma.Mesa().CarasDibujadas())
        reposos += c.cara.boca == 0 ? 1 : 0;
    EXPECT_GE(reposos, 3);  // seats 1, 2 and 3
}

// The pause holds the match's waits: its wait does not end, the tick only
// blinks the box, the match time stops and the next correction gives back
// at most 9.9 s.
TEST(TemporizadorMesa, LaPausaDetieneElJuegoYElTiempoDePartida)
{
    MesaEnMarcha mesa;
    Juego& j = mesa.juego;
    j.mesa.PartidaEnPausa = true;
    int id = 0;
    id = mesa.plataforma.sistema.CreaTemporizador(30000, [&] {
        j.mesa.PartidaEnPausa = false;
        mesa.plataforma.sistema.ParaTemporizador(id);
    });
    Pausa(j, 1050);  // held from its end until the release at 30 s
    EXPECT_GE(mesa.Ms(), 30000);
    EXPECT_FALSE(j.mesa.PartidaEnPausa);
    const auto pausas = mesa.Llamadas("Pausa");
    ASSERT_GE(pausas.size(), 4u);
    EXPECT_EQ(pausas.front(), "Pausa 1 1");  // the box up with the continue picture
    EXPECT_EQ(pausas[1], "Pausa 1 0");       // the pictures swap every half second
    EXPECT_EQ(pausas[2], "Pausa 1 1");
    EXPECT_EQ(pausas.back(), "Pausa 0 0");  // the box down, the pause picture back
    EXPECT_LT(j.mesa.DuracionPartida, 20);
    mesa.Espera(10100);  // the next correction
    EXPECT_LE(j.mesa.DuracionPartida, j.mesa.ticks + 99);
    EXPECT_GT(j.mesa.DuracionPartida, j.mesa.ticks);
}

// A window's own wait on a paused match (a demonstration or the console
// opened at once from the help menu) ends when its answer comes: the pause
// does not hold it until the match resumes.
TEST(TemporizadorMesa, LaEsperaDeUnaVentanaNoQuedaRetenidaPorLaPausa)
{
    MesaEnMarcha mesa;
    Juego& j = mesa.juego;
    j.mesa.PartidaEnPausa = true;
    bool respondida = false;
    int persona = 0;
    persona = mesa.plataforma.sistema.CreaTemporizador(3000, [&] {
        respondida = true;
        mesa.plataforma.sistema.ParaTemporizador(persona);
    });
    int sigue = 0;
    sigue = mesa.plataforma.sistema.CreaTemporizador(60000, [&] {
        j.mesa.PartidaEnPausa = false;
        mesa.plataforma.sistema.ParaTemporizador(sigue);
    });
    {
        const RetencionPartida retencion(j);
        while (!respondida)
            Pausa(j, 250);
    }
    EXPECT_LT(mesa.Ms(), 4000);
    EXPECT_TRUE(j.mesa.PartidaEnPausa);
    // Back in the match's own wait, the pause holds it again.
    Pausa(j, 1100);
    EXPECT_GE(mesa.Ms(), 60000);
}

TEST(TemporizadorMesa, MinimizadaEsperaYLuegoSigue)
{
    MesaEnMarcha mesa;
    Juego& j = mesa.juego;
    std::vector<std::string> cierres;
    j.servicios.CierraVentanas = [&](Juego&, const std::string& clave) {
        cierres.push_back(clave);
    };
    mesa.plataforma.mesa.PonEstadoVentanaMesa(EstadoVentana::Minimizada);
    int id = 0;
    id = mesa.plataforma.sistema.CreaTemporizador(20000, [&] {
        mesa.plataforma.mesa.PonEstadoVentanaMesa(EstadoVentana::Maximizada);
        mesa.plataforma.sistema.ParaTemporizador(id);
    });
    mesa.Espera(2050);
    EXPECT_GE(mesa.Ms(), 20000);
    EXPECT_EQ(mesa.Llamadas("Mensaje"),
              (std::vector<std::string>{"Mensaje Borinda minimizado. Luego seguimos la partida...",
                                        "Mensaje Continuamos la partida..."}));
    EXPECT_EQ(cierres, std::vector<std::string>{"no_principal"});
}

TEST(TemporizadorMesa, VentanaNormalDuranteLaPartidaSigueJugando)
{
    MesaEnMarcha mesa;
    mesa.plataforma.mesa.PonEstadoVentanaMesa(EstadoVentana::Normal);
    mesa.Espera(4000);
    EXPECT_EQ(mesa.juego.mesa.ticks, 40);
    EXPECT_FALSE(mesa.juego.programa.saliendo);
    EXPECT_TRUE(mesa.Llamadas("Mensaje").empty());
}

TEST(TemporizadorMesa, TextosDeLosRelojes)
{
    EXPECT_EQ(TextoDuracion(36000), "01:00");
    EXPECT_EQ(TextoDuracion(0), "00:00");
    EXPECT_EQ(TextoDuracion(599), "00:00");
    EXPECT_EQ(TextoDuracion(600 * 75), "01:15");
    EXPECT_EQ(TextoDuracion(600 * 60 * 12 + 600 * 5), "12:05");
    EXPECT_EQ(TextoHora(9, 5), "09:05");
    EXPECT_EQ(TextoHora(23, 59), "23:59");
}

TEST(TemporizadorMesa, CorreccionDelTiempoDePartida)
{
    struct Caso {
        int msDesdeLectura;
        int anadidas;
    };
    // 10 s is what a correction period should take; 0.1 s more is noise.
    const Caso casos[] = {{10000, 0}, {10100, 0}, {10200, 1}, {10500, 4}, {19900, 98}, {60000, 99}};
    for (const Caso& c : casos) {
        MesaConClips mesa;
        Juego& j = mesa.juego;
        CorrigeDuracion(j);  // the first reading only starts the count
        EXPECT_EQ(j.mesa.DuracionPartida, 0);
        mesa.plataforma.sistema.Duerme(c.msDesdeLectura);
        CorrigeDuracion(j);
        EXPECT_EQ(j.mesa.DuracionPartida, c.anadidas) << c.msDesdeLectura;
    }
    // Past midnight the reading starts again.
    MesaConClips mesa({2025, 1, 5, 23, 59, 55, 0});
    CorrigeDuracion(mesa.juego);
    mesa.plataforma.sistema.Duerme(30000);
    CorrigeDuracion(mesa.juego);
    EXPECT_EQ(mesa.juego.mesa.DuracionPartida, 0);
}

// A later match's first correction counts from that match's first tick, not
// from the last reading of the match before; its match time and labels do
// not show the last match's, and the time of day shows from the start.
TEST(TemporizadorMesa, CadaPartidaEmpiezaSuLectura)
{
    MesaEnMarcha mesa;
    mesa.juego.mesa.DuracionPartida = 600 * 42;
    mesa.Espera(10200);  // a first match, past its first correction
    ASSERT_EQ(mesa.plataforma.Mesa().RelojDuracion(), "00:42");
    mesa.juego.partida.MesaActiva = false;
    mesa.plataforma.sistema.Duerme(60000);
    PreparaMesa(mesa.juego);
    const MomentoLocal ahora = mesa.plataforma.sistema.Ahora();
    EXPECT_EQ(mesa.plataforma.Mesa().RelojHora(), TextoHora(ahora.hora, ahora.minuto));
    EXPECT_EQ(mesa.plataforma.Mesa().RelojDuracion(), " 00:00");
    constexpr int kVerdeClaro = 0x80FF80;  // RGB(128, 255, 128), symmetric
    EXPECT_EQ(mesa.plataforma.Mesa().Dibujo().colorEtiqueta,
              (std::array<int, 5>{kVerdeClaro, kVerdeClaro, kVerdeClaro, kVerdeClaro, 0xFF0000}));
    mesa.juego.mesa.DuracionPartida = 0;
    mesa.juego.partida.MesaActiva = true;
    mesa.Espera(10200);
    EXPECT_GE(mesa.juego.mesa.DuracionPartida, 101);
    EXPECT_LE(mesa.juego.mesa.DuracionPartida, 103);
}

TEST(TemporizadorMesa, UnErrorDejaElTemporizadorQuieto)
{
    MesaEnMarcha mesa;
    mesa.juego.servicios.CierraVentanas = [](Juego&, const std::string&) {
        throw std::runtime_error("fallo");
    };
    mesa.plataforma.mesa.PonEstadoVentanaMesa(EstadoVentana::Minimizada);
    mesa.Espera(2000);
    const auto ticks = mesa.juego.mesa.ticks;
    mesa.Espera(5000);
    EXPECT_EQ(mesa.juego.mesa.ticks, ticks);
    const auto eventos = mesa.Eventos();
    ASSERT_FALSE(eventos.empty());
    EXPECT_NE(eventos.back().find("S100MSP"), std::string::npos) << eventos.back();
}
