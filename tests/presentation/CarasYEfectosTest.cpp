// Faces by expression code, and the effect routine around its table.
#include <gtest/gtest.h>

#include "MesaConClips.h"
#include "presentation/Caras.h"
#include "presentation/Efectos.h"
#include "presentation/Habla.h"

namespace {

using V = std::vector<std::string>;

}  // namespace

// Runs every code on a fresh table at two seats, because the picture sets and the holding time
// depend on the seat. The first face drawn is the expression itself; a held one is followed by a
// second, neutral face.
TEST(PonExpresion, CadaCodigoSuCaraYSiVuelveSolaANeutra)
{
    struct Caso {
        int codigo;
        int boca, ojoIzquierdo, ojoDerecho, cejas;
        bool sostenida;  // held, then neutral
        bool mirando;
    };
    const Caso casos[] = {
        {1, 7, 0, 0, 0, true, false},   {2, 8, 0, 0, 0, true, false},
        {3, 0, 0, 0, 1, true, false},   {5, 9, 0, 0, 0, true, false},
        {6, 10, 0, 0, 0, true, false},  {7, 0, 0, 1, 0, true, false},
        {8, 11, 0, 0, 0, true, false},  {9, 0, 1, 1, 0, true, false},
        {10, 0, 2, 2, 0, false, false}, {12, 0, 6, 6, 0, false, true},
        {13, 0, 0, 0, 0, false, false}, {14, 1, 0, 0, 0, false, false},
        {15, 5, 0, 0, 2, false, false}, {16, 6, 0, 0, 3, false, false},
        {17, 2, 0, 0, 0, false, false}, {18, 11, 0, 0, 0, false, false},
        {19, 3, 0, 0, 0, false, false}, {20, 4, 0, 0, 0, false, false},
        {4, 0, 0, 0, 0, false, false},  {0, 0, 0, 0, 0, false, false},
    };
    for (const int asiento : {1, 3}) {
        for (const Caso& c : casos) {
            MesaConClips mesa;
            Juego& j = mesa.juego;
            // Switched on beforehand so that the check at the end can tell whether the call left
            // it as it was.
            j.mus.SenasPermitidas = true;
            PonExpresion(j, asiento, c.codigo);
            const auto& caras = mesa.plataforma.Mesa().CarasDibujadas();
            ASSERT_FALSE(caras.empty()) << c.codigo;
            const CaraDibujada& primera = caras.front().cara;
            EXPECT_EQ(primera.boca, c.boca) << c.codigo;
            EXPECT_EQ(primera.ojoIzquierdo, c.ojoIzquierdo) << c.codigo;
            EXPECT_EQ(primera.ojoDerecho, c.ojoDerecho) << c.codigo;
            EXPECT_EQ(primera.cejas, c.cejas) << c.codigo;
            // The seat's character's picture sets: 4 4 2 at seat 1, 3 4 2 at seat 3.
            EXPECT_EQ(primera.juegoBocas, asiento == 1 ? 4 : 3);
            EXPECT_EQ(primera.juegoOjos, 4);
            EXPECT_EQ(primera.juegoCejas, 2);
            // A code that is not held draws once and stays on the face until something else
            // replaces it.
            EXPECT_EQ(caras.size(), c.sostenida ? 2u : 1u) << c.codigo;
            if (c.sostenida) {
                // 600 ms at seat 1, 1000 ms elsewhere: 13 or 21 sleeps of 50.
                EXPECT_EQ(caras.back().ms, asiento == 1 ? 650 : 1050);
                // The eyes, brows and mouth left at their defaults are the neutral face; only the
                // picture sets carry over from the expression.
                EXPECT_EQ(caras.back().cara, (CaraDibujada{primera.juegoBocas, 4, 2}));
            }
            // Of these codes only 12 leaves the seat marked as looking, which is what lets it
            // notice a signal.
            EXPECT_EQ(j.senas.Mirando[static_cast<std::size_t>(asiento)], c.mirando);
            EXPECT_TRUE(j.mus.SenasPermitidas) << "restored after " << c.codigo;
        }
    }
}

TEST(PonExpresion, MirarAlrededorEligeUnaDeCuatroPosesConLosOjosOcultosMientras)
{
    MesaConClips mesa;
    std::array<int, 7> poses{};
    // Four equally likely poses in 400 tries give about 100 each, so asking for more than 60
    // leaves wide room for chance.
    for (int vez = 0; vez < 400; ++vez) {
        mesa.plataforma.Traza().BorraLlamadasMesa();
        // Faces pile up over the tries, so each one is judged from the count before its own call.
        const auto antes = mesa.plataforma.Mesa().CarasDibujadas().size();
        PonExpresion(mesa.juego, 2, 11);
        const auto& caras = mesa.plataforma.Mesa().CarasDibujadas();
        ASSERT_EQ(caras.size(), antes + 2);
        // The first of the two faces hides the eyes; the second brings them back in the chosen
        // pose.
        EXPECT_FALSE(caras[antes].cara.ojosVisibles);
        EXPECT_TRUE(caras.back().cara.ojosVisibles);
        ++poses[static_cast<std::size_t>(caras.back().cara.ojoIzquierdo)];
        EXPECT_TRUE(mesa.juego.senas.Mirando[2]);
    }
    // Open and the three glances, never closed, lowered or staring.
    for (const int pose : {0, 3, 4, 5})
        EXPECT_GT(poses[static_cast<std::size_t>(pose)], 60) << pose;
    EXPECT_EQ(poses[1] + poses[2] + poses[6], 0);
    // Seat 0 has no face.
    const auto antes = mesa.plataforma.Mesa().CarasDibujadas().size();
    // The human's seat draws nothing, so the count stays as it was.
    PonExpresion(mesa.juego, 0, 11);
    EXPECT_EQ(mesa.plataforma.Mesa().CarasDibujadas().size(), antes);
}

TEST(EfectoSonido, EsperaElClipSoloSiElEfectoEspera)
{
    MesaConClips mesa;
    mesa.Clip("barajape", 22168);  // 1100 ms
    mesa.Clip("sndop", 22168);
    EfectoSonido(mesa.juego, Efecto::Baraja);
    // The clip lasts 1100 ms, which is 22 sleeps of 50; the wait goes one step past it, so 23.
    EXPECT_EQ(mesa.Ms(), 23 * 50);
    EfectoSonido(mesa.juego, Efecto::Opcion);  // a quick one returns at once
    EXPECT_EQ(mesa.Ms(), 23 * 50);
    EXPECT_EQ(mesa.Llamadas("Clip"),
              (V{"Clip " + mesa.Ruta("barajape"), "Clip " + mesa.Ruta("sndop")}));
    // Both flags must be in their resting state afterwards: a leftover EfectoEnCurso would silence
    // the next effect.
    EXPECT_TRUE(mesa.juego.habla.EsperarSonido);
    EXPECT_FALSE(mesa.juego.efectos.EfectoEnCurso);
}

TEST(EfectoSonido, OcupadoOSinFilaNoSuenaNada)
{
    MesaConClips mesa;
    // The clip exists, so the silence can't come from a missing sound.
    mesa.Clip("sndop");
    mesa.juego.efectos.EfectoEnCurso = true;
    EfectoSonido(mesa.juego, Efecto::Opcion);
    // A busy table refuses the effect before it is even recorded.
    EXPECT_TRUE(mesa.Llamadas("Efecto").empty());
    mesa.juego.efectos.EfectoEnCurso = false;
    // A code without a row is passed over quietly: no clip, no error, and the busy flag is
    // released again.
    EfectoSonido(mesa.juego, 12);  // the table has no row 12
    EXPECT_TRUE(mesa.Llamadas("Clip").empty());
    EXPECT_TRUE(mesa.Eventos().empty());
    EXPECT_FALSE(mesa.juego.efectos.EfectoEnCurso);
}

TEST(EfectoSonido, LaVacaTraeSegundoClipDosVecesDeCadaDiez)
{
    MesaConClips mesa;
    const int veces = 2000;
    // Chance decides on the second clip, so the share is measured over many calls.
    for (int vez = 0; vez < veces; ++vez)
        EfectoSonido(mesa.juego, Efecto::Vaca);
    // No clip is there: the event log names every clip the effect played.
    const auto eventos = mesa.Eventos();
    const auto vacas = std::count_if(eventos.begin(), eventos.end(),
                                     [](const std::string& e) { return e.ends_with("vaca.wav"); });
    EXPECT_EQ(vacas, veces);
    // One clip per call is the cow; whatever else was logged is the second clip.
    const auto dobles = static_cast<int>(eventos.size()) - veces;
    // Chance alone moves the share by about 0.009 in 2000 calls, so 0.03 seldom fails for a true
    // 0.2.
    EXPECT_NEAR(dobles / static_cast<double>(veces), 0.2, 0.03);
}

// A click during a spoken line finds the clip player busy: no click sound,
// and the line takes as long as without it.
TEST(EfectoSonido, UnClickDuranteUnaFraseNiSuenaNiLaAcorta)
{
    // Plays the same line with or without a click at 300 ms, while the clip is still sounding, and
    // returns the virtual time it took.
    auto duracion = [](bool click) {
        MesaConClips mesa;
        mesa.Clip("1par1", 22168);
        mesa.Clip("tecla");
        mesa.Clip("tac");
        mesa.Clip("sndtic");
        mesa.Clip("sndclick");
        mesa.Clip("toc");
        // Captured by reference, because the timer's number is known only after the callback has
        // been handed over.
        int id = 0;
        if (click)
            id = mesa.plataforma.sistema.CreaTemporizador(300, [&] {
                EfectoSonido(mesa.juego, Efecto::Pulsacion);
                mesa.plataforma.sistema.ParaTemporizador(id);
            });
        Habla(mesa.juego, 3, Frase::UnoDePar);
        EXPECT_EQ(mesa.Llamadas("Clip"), V{"Clip " + mesa.Ruta("1par1")});
        if (click) {
            // The click does reach the effect routine, so its silence comes from the busy player
            // and not from a click that never happened.
            EXPECT_EQ(mesa.Llamadas("Efecto"), V{"Efecto 10"});
        }
        return mesa.Ms();
    };
    EXPECT_EQ(duracion(true), duracion(false));
}
