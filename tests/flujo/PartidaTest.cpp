/*
 * Plays whole matches and single hands on a table without windows, then checks what they leave
 * behind: history lines, score, recorded table calls and virtual time. The tests of BucleDePartida
 * and NuevaPartida seat random players through PartidaAlAzar, while those of one hand use
 * MesaGuionada, whose answers are written out beforehand. A full match needs ReiniciaPartida
 * before BucleDePartida; a single hand needs NuevoJuego as well, before JuegaMano.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ComunReglas.h"
#include "rules/Invariantes.h"
#include "rules/Partida.h"
#include "storage/SalvarYCargar.h"

namespace {

// A whole match of one game with seats that choose at random.
struct PartidaAlAzar : MesaDePrueba {
    explicit PartidaAlAzar(std::uint64_t semilla)
        : MesaDePrueba({2025, 1, 5, 12, 0, 0, 0}, semilla), asientos(semilla)
    {
        // The game keeps a pointer to a member of this fixture, and the history callback captures
        // this, so the object must stay where it was built.
        juego.decisiones = &asientos;
        juego.registro.historialEnFichero = false;
        juego.registro.espiaHistorial = [this](std::string_view l) { historial.emplace_back(l); };
        // With no vacas to win, the first finished game ends the match, and the tests below count
        // on exactly one.
        juego.opciones.VacasPorPartida = 0;
        juego.opciones.NivelJuego = 3;
    }

    long Cuantas(std::string_view linea) const
    {
        // Compares whole lines, so a longer line that merely contains the text is not counted.
        return std::count(historial.begin(), historial.end(), linea);
    }

    AsientosAlAzar asientos;
    std::vector<std::string> historial;
};

TEST(BucleDePartida, NoEntraDosVeces)
{
    PartidaAlAzar p(1);
    // Raised by hand, as if a match were already running; the loop must then return without
    // writing history or raising the count of matches played.
    p.juego.partida.PartidaEnMarcha = true;
    BucleDePartida(p.juego);
    EXPECT_TRUE(p.historial.empty());
    EXPECT_EQ(p.juego.opciones.VecesJugadoAlMus, 0);
}

TEST(BucleDePartida, PresentaLosJugadoresLasPrimeras29Veces)
{
    // The count goes up before it is compared with 30: starting at 28 it becomes 29 and the three
    // players are presented, starting at 29 it becomes 30 and none is.
    for (const int veces : {28, 29}) {
        PartidaAlAzar p(2);
        p.juego.opciones.VecesJugadoAlMus = veces;
        ReiniciaPartida(p.juego);
        BucleDePartida(p.juego);
        EXPECT_EQ(p.juego.opciones.VecesJugadoAlMus, veces + 1);
        const auto& l = p.plataforma.Traza().LlamadasMesa();
        const auto presentaciones = std::count_if(l.begin(), l.end(), [](const std::string& x) {
            // The prefix alone is 11 characters, so only calls with at least four more are
            // counted.
            return x.starts_with("InfoJugador") && x.size() > 14;
        });
        EXPECT_EQ(presentaciones, veces + 1 < 30 ? 3 : 0) << veces;
    }
}

TEST(BucleDePartida, UnaPartidaDeUnJuegoAcabaEnUnJuego)
{
    PartidaAlAzar p(3);
    ReiniciaPartida(p.juego);
    int manos = 0;
    std::string fallo;
    p.juego.servicios.AlTerminarMano = [&](Juego& j) {
        ++manos;
        // Keeps the first failure, since later hands may only be suffering its consequences.
        if (fallo.empty()) fallo = CompruebaMesaYTanteo(j);
    };
    BucleDePartida(p.juego);
    EXPECT_EQ(fallo, "");
    EXPECT_GT(manos, 0);
    EXPECT_FALSE(p.juego.partida.PartidaEnMarcha);
    EXPECT_EQ(p.Cuantas("*** 1 Juego terminado ***"), 1);
    // The seats play at random, so either side may win; only the sum is certain.
    EXPECT_EQ(p.juego.tanteo.Juegos[0] + p.juego.tanteo.Juegos[1], 1);
    // A second match starts from nothing, with the mus corrido.
    const auto antes = p.historial.size();
    ReiniciaPartida(p.juego);
    BucleDePartida(p.juego);
    // Only the lines added after the first match, whose own opening score would otherwise satisfy
    // the search.
    const std::vector<std::string> segunda(p.historial.begin() + static_cast<long>(antes),
                                           p.historial.end());
    const auto tanteo = std::find(segunda.begin(), segunda.end(), "Tanteo:  Piedras= 0 0");
    EXPECT_NE(tanteo, segunda.end());
    const auto& l = p.plataforma.Traza().LlamadasMesa();
    // The trace still holds the first match's calls, so two means one per match.
    EXPECT_EQ(std::count(l.begin(), l.end(), "Estado Mus corrido"), 2);
}

TEST(BucleDePartida, NuevaPartidaDesdeLaPantallaDeCarga)
{
    PartidaAlAzar p(4);
    p.juego.tanteo.Vacas = {0, 2};  // left over from an earlier match
    std::vector<std::string> cierres;
    p.juego.servicios.CierraVentanas = [&](Juego&, const std::string& clave) {
        cierres.push_back(clave);
    };
    NuevaPartida(p.juego);
    ASSERT_FALSE(p.historial.empty());
    EXPECT_EQ(p.historial.front(), "=======================================================");
    const auto tanteo = std::find_if(p.historial.begin(), p.historial.end(),
                                     [](const std::string& x) { return x.starts_with("Tanteo:"); });
    // Stops the test here, because the iterator is dereferenced next.
    ASSERT_NE(tanteo, p.historial.end());
    EXPECT_EQ(*tanteo, "Tanteo:  Piedras= 0 0");
    EXPECT_EQ(p.juego.tanteo.Vacas[0] + p.juego.tanteo.Vacas[1], 0);
    // Before the match and as the table is prepared the menu goes too; on
    // ACEPTAR the table goes and the menu stays.
    EXPECT_EQ(cierres, (std::vector<std::string>{"inicio", "no_principal", "reiniciar partida"}));
    // Keeps only sounds and notices, in order, so other table calls cannot shift the positions
    // checked below.
    std::vector<std::string> l;
    for (const auto& x : p.plataforma.Traza().LlamadasMesa())
        if (x.starts_with("Efecto") || x.starts_with("Informacion")) l.push_back(x);
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], "Efecto 10");
    EXPECT_EQ(l[1], "Efecto 11");  // the box's sound, before it shows
    EXPECT_EQ(
        l[2],
        "Informacion Fichero de partida salvada no cargado, \r\nse inicia un partida nueva...");
    EXPECT_EQ(l[3], "Efecto 13");
}

TEST(BucleDePartida, SalvarYSalirAlAcabarLaMano)
{
    MesaGuionada mesa({{{"paso", "paso", "paso"},
                        {"mus", "paso", "paso"},
                        {"mus", "paso", "paso", "paso"},
                        {"no mus", "paso", "paso", "paso"}}},
                      5);
    Juego& j = mesa.juego;
    int salvadas = 0;
    j.servicios.SalvaPartida = [&](Juego&) { ++salvadas; };
    ReiniciaPartida(j);
    NuevoJuego(j);
    // One answer for each request below: the first is refused, the second accepted.
    mesa.plataforma.Cajas().RespondePreguntas({false, true});
    PideSalvarYSalir(j);  // CANCELAR: nothing changes
    EXPECT_FALSE(j.partida.SalvarAlTerminar);
    EXPECT_EQ(mesa.Llamadas("Informacion").back(),
              "Informacion Operación cancelada, se continua la partida sin salvar.");
    PideSalvarYSalir(j);
    // Accepting only raises the two flags; the save itself comes once, when JuegaMano has finished
    // the hand.
    EXPECT_TRUE(j.partida.SalvarAlTerminar);
    EXPECT_TRUE(j.partida.PartidaTerminada);
    mesa.Resiembra();
    JuegaMano(j);
    EXPECT_EQ(salvadas, 1);
    EXPECT_EQ(mesa.historial.back(), "--->   Salvar partida");
    EXPECT_FALSE(j.partida.PartidaEnMarcha);
    // The hand was played to its count.
    EXPECT_EQ(j.tanteo.Piedras, (std::array<std::int16_t, 2>{7, 1}));
}

TEST(BucleDePartida, UnSegundoEntreManosEnElNivelProfesional)
{
    MesaGuionada mesa({{{"paso", "paso", "paso"},
                        {"mus", "paso", "paso"},
                        {"mus", "paso", "paso", "paso"},
                        {"no mus", "paso", "paso", "paso"}}},
                      5);
    mesa.juego.opciones.NivelJuego = 3;
    ReiniciaPartida(mesa.juego);
    NuevoJuego(mesa.juego);
    mesa.Resiembra();
    // Stays at -1 if the callback never runs, which the assertion below catches before the
    // subtraction.
    std::int64_t alTerminar = -1;
    mesa.juego.servicios.AlTerminarMano = [&](Juego&) {
        alTerminar = mesa.plataforma.Reloj().MilisegundosVirtuales();
    };
    JuegaMano(mesa.juego);
    // After the hand's last step, the 1000 ms of this level (21 steps of 50).
    ASSERT_GE(alTerminar, 0);
    // The clock is virtual, so the wait can be compared exactly, whatever the speed of the
    // machine.
    EXPECT_EQ(mesa.plataforma.Reloj().MilisegundosVirtuales() - alTerminar, 1050);
}

}  // namespace
