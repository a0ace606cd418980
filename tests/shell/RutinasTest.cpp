/*
 * These tests run number and date formatting, timed waits, random draws and pointer changes on a
 * headless platform whose clock is virtual. Sleeping only moves that clock forward; timers run
 * when events are processed, so both steps are needed before a callback can show up. The wait
 * tests count rounds, each one processing events and then sleeping 50 ms. Two of them set up the
 * same timers on two separate clocks, wait in bulk on one and round by round on the other, and
 * compare logs and counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "ComunPruebas.h"
#include "base/Azar.h"
#include "base/Formato.h"
#include "base/Pausa.h"
#include "headless/PlataformaSinVentanas.h"

TEST(FormatoNumero, MilesConPuntoDecimalesConComaYRedondeo)
{
    MesaDePrueba mesa;
    // Halves round away from zero, so -0.5 gives "-1" and 0.5 gives "1". Rounding comes before
    // grouping: 999.96 with one decimal becomes 1000.0 and so needs its thousands point. A
    // negative count of decimals acts as zero, and asking for 7 yields four digits here.
    const struct {
        double valor;
        int decimales;
        const char* esperado;
    } casos[] = {
        {465.84, 1, "465,8"},         {-0.5, 0, "-1"},        {1.05, 2, "1,05"},
        {1000000, 2, "1.000.000,00"}, {999.96, 1, "1.000,0"}, {0.5, 0, "1"},
        {1234.5678, 7, "1.234,5678"}, {12.3, -2, "12"},       {-1234567.891, 2, "-1.234.567,89"},
        {0.004, 2, "0,00"},           {100, 0, "100"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormatoNumero(mesa.juego, c.valor, c.decimales), c.esperado)
            << c.valor << " con " << c.decimales;
    }
}

TEST(TextoFecha, LosTresEstilos)
{
    MesaDePrueba enero({2025, 1, 5, 9, 0, 0, 0});
    EXPECT_EQ(TextoFecha(enero.juego, 0), "5-Ene-2025");
    EXPECT_EQ(TextoFecha(enero.juego, 1), "05-01-2025");
    EXPECT_EQ(TextoFecha(enero.juego, 2), "2025-01-05");
    MesaDePrueba nochevieja({2026, 12, 31, 23, 59, 59, 990});
    EXPECT_EQ(TextoFecha(nochevieja.juego, 0), "31-Dic-2026");
    // 20 ms after 23:59:59.990 is 00:00:00.010 of the next day, so day, month and year all roll
    // over in one step.
    nochevieja.plataforma.sistema.Duerme(20);
    EXPECT_EQ(TextoFecha(nochevieja.juego, 0), "1-Ene-2027");
    EXPECT_EQ(TextoVersion(enero.juego), "Versión 2025-01. Enero 2025");
}

TEST(Pausa, DuermeEnPasosDe50msYProcesaEventosAntesDeCadaUno)
{
    // A positive wait takes ms / 50 + 1 rounds: 120 gives 2 + 1 = 3, and 50 gives 2, not 1. Zero
    // or less still processes events once but does not sleep.
    const struct {
        int ms;
        int dormidas;
        int procesados;
    } casos[] = {{120, 3, 3}, {0, 0, 1}, {-5, 0, 1}, {50, 2, 2}, {49, 1, 1}, {8000, 161, 161}};
    for (const auto& c : casos) {
        MesaDePrueba mesa;
        Pausa(mesa.juego, c.ms);
        EXPECT_EQ(mesa.plataforma.Reloj().VecesDormido(), c.dormidas) << c.ms;
        EXPECT_EQ(mesa.plataforma.Reloj().VecesProcesado(), c.procesados) << c.ms;
        // Whole steps are slept, so a wait of 120 ms really lasts 150.
        EXPECT_EQ(mesa.plataforma.Reloj().MilisegundosVirtuales(), 50 * c.dormidas) << c.ms;
    }
}

TEST(Pausa, LosTemporizadoresVencenDuranteLaEsperaSinReentrar)
{
    MesaDePrueba mesa;
    int ticks = 0;
    int anidados = 0;
    const int id = mesa.plataforma.sistema.CreaTemporizador(100, [&] {
        ++ticks;
        Pausa(mesa.juego, 200);  // a tick that waits does not re-enter itself
        ++anidados;
    });
    Pausa(mesa.juego, 1000);
    // The second counter goes up only after the inner wait returns, so equality means that no tick
    // was left half done.
    EXPECT_EQ(ticks, anidados);
    EXPECT_GE(ticks, 3);
    mesa.plataforma.sistema.ParaTemporizador(id);
    const int antes = ticks;
    Pausa(mesa.juego, 1000);
    EXPECT_EQ(ticks, antes);
}

// A tick that stops its own timer (a clip or a message box that ends itself)
// leaves it no more ticks and the timers after it their own.
TEST(Pausa, UnTemporizadorQueSeParaDesdeSuTicNoVuelveAVencerYLosDemasSiguen)
{
    MesaDePrueba mesa;
    RelojYSistema& p = mesa.plataforma.sistema;
    int propios = 0;
    int otros = 0;
    int id = 0;
    // The callback reads the id by reference because CreaTemporizador returns it only after the
    // lambda has been built.
    id = p.CreaTemporizador(100, [&] {
        ++propios;
        p.ParaTemporizador(id);
    });
    p.CreaTemporizador(100, [&] { ++otros; });
    Pausa(mesa.juego, 1000);
    EXPECT_EQ(propios, 1);
    // Events are processed at 0, 50, ... 1000, so a 100 ms timer ticks ten times; the last sleep,
    // up to 1050, has no processing after it.
    EXPECT_EQ(otros, 10);
}

// Timers that are due together run in the order they were made, whichever
// fell due first, and one made by a callback runs in the same round.
TEST(Pausa, LosTemporizadoresVencidosALaVezCorrenPorOrdenDeCreacion)
{
    PlataformaSinVentanas plataforma;
    RelojSinVentanas& p = plataforma.Reloj();
    std::vector<int> orden;
    p.CreaTemporizador(700, [&] { orden.push_back(1); });
    p.CreaTemporizador(300, [&] { orden.push_back(2); });
    const int tercero = p.CreaTemporizador(500, [&] { orden.push_back(3); });
    p.CreaTemporizador(100, [&p, &orden, creado = false]() mutable {
        // After one sleep of 1000 ms this timer is ten periods late, yet it runs once in the
        // round, so 4 appears once in the expected order.
        orden.push_back(4);
        if (creado) return;
        creado = true;
        p.CreaTemporizador(0, [&] { orden.push_back(5); });
    });
    p.ParaTemporizador(tercero);
    p.Duerme(1000);
    p.ProcesaEventos();
    EXPECT_EQ(orden, (std::vector<int>{1, 2, 4, 5}));
}

// The headless wait jumps over the rounds where nothing falls due: the timers
// must fire at the same virtual moments, and the counters agree, as with every
// round taken one by one.
TEST(Pausa, SaltarRondasVaciasDaLosMismosVencimientos)
{
    using Registro = std::vector<std::pair<std::int64_t, int>>;
    // Both clocks get their timers from this one function, so a difference between the logs can
    // only come from the way of waiting.
    const auto monta = [](RelojSinVentanas& p, Registro& vencidos) {
        // 730 is not a multiple of 50: the timer falls due between rounds and is first seen at
        // 750. A wait that jumps must land on that same round.
        const int lento = p.CreaTemporizador(
            730, [&p, &vencidos] { vencidos.emplace_back(p.MilisegundosVirtuales(), 1); });
        p.CreaTemporizador(100, [&p, &vencidos, lento, creado = false]() mutable {
            vencidos.emplace_back(p.MilisegundosVirtuales(), 2);
            if (creado || p.MilisegundosVirtuales() < 1500) return;
            creado = true;  // halfway: one timer stops, another starts
            p.ParaTemporizador(lento);
            p.CreaTemporizador(
                260, [&p, &vencidos] { vencidos.emplace_back(p.MilisegundosVirtuales(), 3); });
        });
    };
    PlataformaSinVentanas saltando;
    Registro conSaltos;
    monta(saltando.Reloj(), conSaltos);
    saltando.Reloj().EsperaEnRondas(3000 / 50 + 1, 50);

    PlataformaSinVentanas unaAUna;
    Registro sinSaltos;
    monta(unaAUna.Reloj(), sinSaltos);
    for (int ronda = 0; ronda <= 3000 / 50; ++ronda) {
        unaAUna.Reloj().ProcesaEventos();
        unaAUna.Reloj().Duerme(50);
    }
    EXPECT_EQ(conSaltos, sinSaltos);
    // The 100 ms timer alone logs 30 entries by 3000, and the slow one adds more, so the match
    // above is not between two empty logs.
    EXPECT_GT(conSaltos.size(), 30u);
    EXPECT_EQ(saltando.Reloj().VecesProcesado(), unaAUna.Reloj().VecesProcesado());
    EXPECT_EQ(saltando.Reloj().VecesDormido(), unaAUna.Reloj().VecesDormido());
    EXPECT_EQ(saltando.Reloj().MilisegundosVirtuales(), unaAUna.Reloj().MilisegundosVirtuales());
}

// A countable timer's idle ticks are counted at once within a wait: the ticks
// that do something, and the other timers, come at the same virtual moments,
// and the counts agree, as with every round taken one by one.
TEST(Pausa, ContarLosTicsVaciosDaLosMismosVencimientos)
{
    using Registro = std::vector<std::pair<std::int64_t, int>>;
    struct Contable {
        int tics = 0;  // every tick, run or counted
        int contados = 0;
    };
    const auto monta = [](RelojSinVentanas& p, Registro& vencidos, Contable& c) {
        p.CreaTemporizador(730, [&p, &vencidos, &c] {
            // The minus sign tells these entries from those of the countable timer, and the value
            // shows whether ticks were counted too far ahead of this moment.
            vencidos.emplace_back(p.MilisegundosVirtuales(), -c.tics);
        });
        p.CreaTemporizadorContable(
            100,
            [&p, &vencidos, &c] {
                if (++c.tics % 7 == 0) vencidos.emplace_back(p.MilisegundosVirtuales(), c.tics);
            },
            [&c](int maximo) {
                // Stops just short of the next multiple of 7, the tick that has to run. With 0
                // ticks so far at most 6 are counted; with 5, one; with 6, none.
                const int vacios = std::min(maximo, 6 - c.tics % 7);
                c.tics += vacios;
                c.contados += vacios;
                return vacios;
            });
    };
    PlataformaSinVentanas contando;
    Registro conCuenta;
    Contable a;
    monta(contando.Reloj(), conCuenta, a);
    // These waits take 61, 3, 1 and 20 rounds. Counting has to stop at the end of each wait and go
    // on correctly from there in the next.
    for (const int ms : {3000, 120, 40, 950})
        contando.Reloj().EsperaEnRondas(ms / 50 + 1, 50);

    PlataformaSinVentanas unaAUna;
    Registro sinCuenta;
    Contable b;
    monta(unaAUna.Reloj(), sinCuenta, b);
    for (const int ms : {3000, 120, 40, 950})
        for (int ronda = 0; ronda <= ms / 50; ++ronda) {
            unaAUna.Reloj().ProcesaEventos();
            unaAUna.Reloj().Duerme(50);
        }
    EXPECT_EQ(conCuenta, sinCuenta);
    EXPECT_EQ(a.tics, b.tics);
    EXPECT_GT(a.contados, a.tics / 2);
    // Taking rounds one by one never uses the counting callback, which makes this clock the plain
    // reference.
    EXPECT_EQ(b.contados, 0);
    EXPECT_EQ(contando.Reloj().VecesProcesado(), unaAUna.Reloj().VecesProcesado());
    EXPECT_EQ(contando.Reloj().VecesDormido(), unaAUna.Reloj().VecesDormido());
    EXPECT_EQ(contando.Reloj().MilisegundosVirtuales(), unaAUna.Reloj().MilisegundosVirtuales());
}

TEST(Aleatorio, MismaSemillaMismaSerieDentroDelRangoYProcesandoEventos)
{
    MesaDePrueba a({2025, 1, 5, 12, 0, 0, 0}, 42);
    MesaDePrueba b({2025, 1, 5, 12, 0, 0, 0}, 42);
    std::vector<int> cuenta(10, 0);
    for (int i = 0; i < 5000; ++i) {
        const int x = Aleatorio(a.juego, 10);
        ASSERT_EQ(x, Aleatorio(b.juego, 10));
        // The range is asserted, not just expected, because x indexes the vector below and a
        // failure must leave the test first.
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 10);
        ++cuenta[x];
    }
    // 5000 draws over ten values average 500 each, so 400 leaves room for chance but not for a
    // clear bias.
    for (const int c : cuenta)
        EXPECT_GT(c, 400);
    // One round of events per draw. This has to be checked before the draws below, which would add
    // to the count.
    EXPECT_EQ(a.plataforma.Reloj().VecesProcesado(), 5000);
    EXPECT_EQ(Aleatorio(a.juego, 0), 0);
    EXPECT_EQ(Aleatorio(a.juego, 1), 0);

    MesaDePrueba c({2025, 1, 5, 12, 0, 0, 0}, 43);
    int iguales = 0;
    for (int i = 0; i < 100; ++i)
        iguales += Aleatorio(a.juego, 1000) == Aleatorio(c.juego, 1000);
    EXPECT_LT(iguales, 10);
}

TEST(PunteroRaton, SoloCambiaCuandoEsDistinto)
{
    MesaDePrueba mesa;
    PunteroRaton(mesa.juego, PunteroReloj);
    EXPECT_EQ(mesa.plataforma.Reloj().Puntero(), PunteroReloj);
    mesa.plataforma.sistema.PonPuntero(PunteroInterrogacion);  // changed behind the game's back
    // The request is compared with the last pointer set through PunteroRaton, not with the one the
    // platform shows, so asking again for the same one leaves the outside change in place.
    PunteroRaton(mesa.juego, PunteroReloj);
    EXPECT_EQ(mesa.plataforma.Reloj().Puntero(), PunteroInterrogacion);
    PunteroRaton(mesa.juego, PunteroFlecha);
    EXPECT_EQ(mesa.plataforma.Reloj().Puntero(), PunteroFlecha);
}
