// The person's "¿Qué haría el Maestro?": one answer per decision, only while
// the decision is pending and nothing holds the table, noted and counted.
#include <gtest/gtest.h>

#include <functional>

#include "ComunReglas.h"
#include "headless/AsientosDeCodigo.h"
#include "human/ConsejoMaestro.h"
#include "players/BitacoraMano.h"
#include "players/Consejo.h"
#include "rules/Asientos.h"
#include "rules/Lances.h"

namespace {

// Seat 0, mano, is asked to open the grande; `alDecidir` runs where its panel waits.
struct MesaAconsejada : MesaDePrueba {
    // asiento0, bitacora and consejero are declared before the members built from them. Members
    // are constructed in declaration order, so moving one of them down would hand a constructor an
    // object that does not exist yet.
    MesaAconsejada()
        : consejero(bitacora, asiento0, 16, 5), consejo(consejero), aconsejados(asiento0, consejo)
    {
        juego.registro.historialEnFichero = false;
        // Pedidos counts the lines gathered here, so the spy has to be in place before a test asks
        // for advice.
        juego.registro.espiaHistorial = [this](std::string_view l) { historial.emplace_back(l); };
        juego.mus.MusCorrido = false;
        juego.partida.PartidaEnMarcha = true;
        juego.apuestas.EstadoLance.fill(kLanceAbierto);
        juego.orden.Mano = 0;
        AsignaOrden(juego, 0);
        PonManos(juego, {"R C S 1", "7 7 7 S", "4 4 5 5", "6 6 5 4"});
        MesaCartas& c = juego.cartas;
        // The rest of the deck is rebuilt around the fixed hands. The 16 dealt cards are marked
        // and the others go in ascending order from position 16, so no card is both held and still
        // to be dealt.
        std::array<bool, kNumeroCartas> enMano{};
        for (int j = 0; j < 4; ++j)
            for (int h = 0; h < 4; ++h)
                enMano[c.CartasJugador[j][h]] = true;
        int i = 16;
        for (Carta carta = 0; carta < kNumeroCartas; ++carta)
            if (!enMano[carta]) c.CartasBaraja[i++] = carta;
        c.SiguienteCarta = 16;
        c.CartasDisponibles = kNumeroCartas;
        // From here an opening asked of bitacora reaches asiento0 by way of aconsejados, which is
        // why Abre asks bitacora and not the seat itself.
        bitacora.Envuelve(aconsejados);
    }

    // Returns the option index given by asiento0, after `alDecidir` has run inside the pending
    // decision. Whatever a test does after this call happens with the decision already taken.
    int Abre(std::function<void()> alDecidir)
    {
        asiento0.alDecidir = std::move(alDecidir);
        return bitacora.EligeApertura(juego, kGrande, 0);
    }
    const ConsejoDibujado& Panel() const { return plataforma.Mesa().Dibujo().consejo; }
    long Pedidos() const
    {
        return std::count_if(historial.begin(), historial.end(), [](const std::string& l) {
            return l.starts_with("Jug0 pidió consejo:");
        });
    }

    // Plays without a script. alDecidir must be set before an opening is asked, as Abre does,
    // because calling an empty std::function throws.
    struct Asiento0 : AsientosGuionados {
        Asiento0() : AsientosGuionados({}) {}
        bool EligeMus(Juego&, int) override { return true; }
        int IndiceApertura(Juego&, int) override
        {
            alDecidir();
            return 0;
        }
        std::function<void()> alDecidir;
    } asiento0;
    BitacoraMano bitacora;
    Consejero consejero;
    ConsejoMaestro consejo;
    AsientosAconsejados aconsejados;
    std::vector<std::string> historial;
};

}  // namespace

TEST(ConsejoMaestro, PedidoDosVecesDaUnaSolaRespuestaYLaDecisionSigueSiendoDeLaPersona)
{
    MesaAconsejada m;
    std::vector<std::string> primera;
    const int abre = m.Abre([&] {
        EXPECT_TRUE(m.Panel().icono);
        EXPECT_TRUE(m.Panel().lineas.empty());
        m.consejo.Pide(m.juego);
        primera = m.Panel().lineas;
        const GeneradorAzar antes = m.juego.azar;
        m.consejo.Pide(m.juego);
        EXPECT_EQ(m.Panel().lineas, primera);
        // The search drew nothing from the match's own sequence.
        EXPECT_EQ(m.juego.azar.Fraccion(), GeneradorAzar(antes).Fraccion());
    });
    EXPECT_EQ(abre, 0);  // the person's word, whatever the Maestro says
    // The title, at least one candidate and the closing choice make three lines the minimum.
    ASSERT_GE(primera.size(), 3u);
    EXPECT_EQ(primera.front(), "¿Qué haría el Maestro?");
    EXPECT_TRUE(primera.back().starts_with("Jugaría: ")) << primera.back();
    EXPECT_EQ(m.Pedidos(), 1);
    EXPECT_EQ(m.juego.estadisticas.ConsejosPedidos, 1);
    // Taken: icon and panel go, and a late question changes nothing.
    EXPECT_FALSE(m.Panel().icono);
    EXPECT_TRUE(m.Panel().lineas.empty());
    m.consejo.Pide(m.juego);
    EXPECT_TRUE(m.Panel().lineas.empty());
    EXPECT_EQ(m.Pedidos(), 1);
    EXPECT_EQ(m.juego.estadisticas.ConsejosPedidos, 1);
}

TEST(ConsejoMaestro, ConUnaCajaArribaOApagadoNoContesta)
{
    const std::vector<std::function<void(Juego&)>> casos = {
        [](Juego& j) { j.ventanas.avisoVisible = true; },
        [](Juego& j) { j.ventanas.InformacionAbierta = true; },
        [](Juego& j) { j.maestro.Consejo = false; },
    };
    // A new table for each case keeps one blocking condition from hiding another.
    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(i);
        MesaAconsejada m;
        // The condition is set before the opening, so it already holds when the panel waits and
        // Pide is called.
        casos[i](m.juego);
        m.Abre([&] { m.consejo.Pide(m.juego); });
        EXPECT_EQ(m.Pedidos(), 0);
        EXPECT_EQ(m.juego.estadisticas.ConsejosPedidos, 0);
        EXPECT_TRUE(m.Panel().lineas.empty());
    }
}

TEST(ConsejoMaestro, ElPanelListaLaEleccionDelMaestroAunqueNoSeaDeLasMejoresMedias)
{
    Consejo c;
    for (int i = 0; i < 15; ++i)
        c.candidatos.push_back({i, "Tira " + std::to_string(i)});
    // Candidate i averages 9 - i, so the chosen 12 stands at -3, far below the leaders. The eight
    // lines are the title, five candidates from Tira 0 down, the choice with its mark, and the
    // closing sentence.
    c.explicacion.medias = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5};
    c.explicacion.eleccion = 12;
    const auto lineas = LineasConsejo(c);
    ASSERT_EQ(lineas.size(), 8u);
    EXPECT_EQ(lineas[1], "   Tira 0  +9.00");
    EXPECT_EQ(lineas[6], "» Tira 12  -3.00");
    EXPECT_EQ(lineas[7], "Jugaría: Tira 12");
}
