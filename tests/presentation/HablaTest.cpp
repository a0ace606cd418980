// The speech routine: which bubble, which clips in which voice, how long the
// mouth takes over each clip, and what every line leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "MesaConClips.h"
#include "presentation/Habla.h"
#include "rules/TiposSena.h"

namespace {

using V = std::vector<std::string>;

// The mouth poses drawn for a seat, in order.
std::vector<int> Bocas(const MesaConClips& mesa, int jugador)
{
    std::vector<int> bocas;
    for (const auto& c : mesa.plataforma.Mesa().CarasDibujadas())
        if (c.jugador == jugador) bocas.push_back(c.cara.boca);
    return bocas;
}

}  // namespace

TEST(Habla, BocadillosYClipsEnLaVozDeLaPareja)
{
    struct Caso {
        int jugador, linea, parametro;
        V bocadillos;
        V clips;
    };
    const std::vector<Caso> casos = {
        {3, Frase::UnoDePar, 0, {"1 de par"}, {"1par1"}},
        {1, Frase::Llevate, 2, {"LLévate  2", "LLévate  2"}, {"llevate1", "2_1"}},
        {3, Frase::AMiDerechaOIzquierda, 0, {"a mi derecha"}, {"amd1"}},
        {3, Frase::AMiDerechaOIzquierda, 2, {"a mi izquierda"}, {"ami1"}},
        {2,
         Frase::EnviteAChica,
         3,
         {" 3 de envite a chica", " 3 de envite a chica"},
         {"3_0", "deenvch0"}},
        {0, Frase::MusCorrido, 0, {"Mus corrido"}, {"muscorr0"}},
        {2, Frase::MusCorrido, 0, {}, {}},  // only seat 0 says it
        {3,
         Frase::HeVistoSena,
         kSena31,
         {"He visto seña de ...", "TREINTA Y UNA ..."},
         {"hevisto1", "311"}},
        {1, Frase::Presentacion, 0, {"Hola soy Aitor Tazo"}, {"PresentacionAT"}},
    };
    for (const Caso& caso : casos) {
        MesaConClips mesa;
        mesa.juego.opciones.JugadorGlobalQueJuega = {0, 1, 2, 3};
        V clips;
        for (const auto& c : caso.clips) {
            mesa.Clip(c);
            clips.push_back("Clip " + mesa.Ruta(c));
        }
        V bocadillos;
        for (const auto& b : caso.bocadillos)
            bocadillos.push_back("Burbuja " + std::to_string(caso.jugador) + " " + b);
        Habla(mesa.juego, caso.jugador, caso.linea, caso.parametro);
        EXPECT_EQ(mesa.Llamadas("Burbuja"), bocadillos) << caso.linea;
        EXPECT_EQ(mesa.Llamadas("Clip"), clips) << caso.linea;
        // The closing steps run for every line, silent or not.
        EXPECT_EQ(mesa.Llamadas("QuitaBurbuja"), V{"QuitaBurbuja " + std::to_string(caso.jugador)});
        EXPECT_EQ(mesa.juego.habla.UltimaFrase, caso.linea);
        EXPECT_EQ(mesa.juego.habla.HablanteActual, -1);
        EXPECT_TRUE(mesa.Eventos().empty()) << caso.linea;
    }
}

TEST(Habla, LlevateConCaraFirmeYElNosLlevamosQueLoSigueCalla)
{
    MesaConClips mesa;
    Habla(mesa.juego, 1, Frase::Llevate, 2);
    const auto bocas = Bocas(mesa, 1);
    ASSERT_FALSE(bocas.empty());
    EXPECT_EQ(bocas.front(), 5);  // the assertive face before the first clip
    EXPECT_EQ(bocas.back(), 0);   // the rest mouth after the last
    mesa.plataforma.Traza().BorraLlamadasMesa();
    Habla(mesa.juego, 0, Frase::NosLlevamos, 3);
    EXPECT_TRUE(mesa.Llamadas("Burbuja").empty());
    EXPECT_EQ(mesa.juego.habla.UltimaFrase, Frase::NosLlevamos);
}

TEST(Habla, LineaDesconocidaAnotaElErrorYCierraElBocadillo)
{
    MesaConClips mesa;
    Habla(mesa.juego, 2, 99);
    const auto eventos = mesa.Eventos();
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_TRUE(
        eventos[0].ends_with("*** ERROR ***  H: No se ha encontrado la frase a hablar num=99"))
        << eventos[0];
    EXPECT_EQ(mesa.Llamadas("QuitaBurbuja"), V{"QuitaBurbuja 2"});
    EXPECT_EQ(mesa.juego.habla.UltimaFrase, 99);
}

TEST(Habla, ClipQueFaltaSeAnotaYLaFraseSigue)
{
    MesaConClips mesa;
    Habla(mesa.juego, 3, Frase::UnoDePar);
    const auto eventos = mesa.Eventos();
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_TRUE(eventos[0].ends_with("*** ERROR ***  No existe el fichero de sonido = " +
                                     mesa.Ruta("1par1")));
    EXPECT_EQ(mesa.Llamadas("Burbuja"), V{"Burbuja 3 1 de par"});
}

TEST(Habla, HistorialDeOchoFrasesLaMasNuevaPrimero)
{
    MesaConClips mesa;
    for (int i = 0; i < 10; ++i)
        Habla(mesa.juego, i % 4, Frase::SoyManoOPostre, 0);  // silent: only the bookkeeping
    Habla(mesa.juego, 3, Frase::PorMiQuiero);
    const auto& h = mesa.juego.habla.HistorialFrases;
    EXPECT_EQ(h[0], (std::array<std::int16_t, 2>{3, Frase::PorMiQuiero}));
    for (std::size_t i = 1; i < 8; ++i)
        EXPECT_EQ(h[i], (std::array<std::int16_t, 2>{static_cast<std::int16_t>((10 - i) % 4),
                                                     Frase::SoyManoOPostre}))
            << i;
    EXPECT_EQ(h[8], (std::array<std::int16_t, 2>{0, 0}));  // never written
}

TEST(Habla, NivelNovatoVarianteLargaYPausaDe1600)
{
    const std::vector<std::pair<int, std::string>> casos = {
        {Frase::NosAnotamosJuego, "Nos anotamos un JUEGO"},
        {Frase::JuegoNo, "Juego NO"},
        {Frase::JuegoSi, "Juego SI"},
        {Frase::ParesNo, "Pares NO"},
        {Frase::ParesSi, "Pares SI"},
        {Frase::Paso, "Paso"}};
    MesaConClips mesa;
    mesa.juego.opciones.NivelJuego = 0;
    for (int vez = 0; vez < 5; ++vez) {
        for (const auto& [linea, texto] : casos) {
            mesa.plataforma.Traza().BorraLlamadasMesa();
            Habla(mesa.juego, 2, linea);
            EXPECT_EQ(mesa.Llamadas("Burbuja"), V{"Burbuja 2 " + texto});
        }
    }
    // "Paso" with no clip file: one mouth change of 50 ms (2 sleeps), the
    // level's 1600 ms (33 sleeps), the closing 100 ms (3 sleeps).
    const auto antes = mesa.Ms();
    Habla(mesa.juego, 2, Frase::Paso);
    EXPECT_EQ(mesa.Ms() - antes, (2 + 33 + 3) * 50);
}

TEST(Habla, SinLenguajeDeTabernaSoloLaCara)
{
    MesaConClips mesa;
    mesa.juego.opciones.LenguajeTaberna = false;
    for (const auto& [linea, boca] : std::vector<std::pair<int, int>>{
             {Frase::Bronca, 5}, {Frase::ContestaBronca, 6}, {Frase::Lamento, 6}}) {
        mesa.plataforma.Traza().BorraLlamadasMesa();
        Habla(mesa.juego, 1, linea);
        EXPECT_TRUE(mesa.Llamadas("Burbuja").empty()) << linea;
        EXPECT_EQ(mesa.plataforma.Mesa().Cara(1).boca, boca) << linea;
    }
    for (int vez = 0; vez < 40; ++vez) {
        Habla(mesa.juego, vez % 4, Frase::VoyCiego);
        Habla(mesa.juego, vez % 4, Frase::MeQuedo, 0);
    }
    for (const auto& b : mesa.Llamadas("Burbuja"))
        EXPECT_EQ(b.find("No tengo"), std::string::npos) << b;
}

TEST(Habla, IntervaloEntreVocales)
{
    struct Caso {
        double restante;
        int vocales;
        double intervalo;
    };
    const Caso casos[] = {{900, 6, 180}, {100, 6, 50}, {0, 6, 50}, {1000, 2, 1000}, {500, 1, 0}};
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(IntervaloVocales(c.restante, c.vocales), c.intervalo)
            << c.restante << " " << c.vocales;
}

// "Estoy barajando" has six vowels; its clip is timed at 1000 ms and 100 ms
// have gone by when the mouth starts: five more mouths, 180 ms apart.
TEST(Habla, SeisVocalesSobreUnClipDeUnSegundo)
{
    MesaConClips mesa;
    mesa.Clip("estoyba1", 20153);  // 1000.01 ms
    // A timer that holds the player for 100 ms the first time it lets events run.
    int id = 0;
    id = mesa.plataforma.sistema.CreaTemporizador(0, [&] {
        mesa.plataforma.sistema.Duerme(100);
        mesa.plataforma.sistema.ParaTemporizador(id);
    });
    const auto inicio = mesa.Ms();
    Habla(mesa.juego, 1, Frase::EstoyBarajando);
    std::vector<std::int64_t> tiempos;
    std::vector<int> bocas;
    for (const auto& c : mesa.plataforma.Mesa().CarasDibujadas()) {
        tiempos.push_back(c.ms - inicio);
        bocas.push_back(c.cara.boca);
    }
    // e at the start, then o, i, a, a, o, then the rest mouth.
    EXPECT_EQ(bocas, (std::vector<int>{2, 3, 2, 1, 1, 3, 0}));
    ASSERT_EQ(tiempos.size(), 7u);
    EXPECT_EQ(tiempos[0], 0);
    EXPECT_EQ(tiempos[1], 100);
    // Each pause of 180 ms sleeps 4 steps of 50.
    for (std::size_t k = 2; k < 7; ++k)
        EXPECT_EQ(tiempos[k] - tiempos[k - 1], 200) << k;
}

TEST(Habla, SinVocesElTextoSeVeYLaBocaSeMueveDesdeLaSegundaVocal)
{
    MesaConClips mesa;
    mesa.juego.opciones.VocesActivadas = false;
    mesa.Clip("1par1", 22168);  // 1100 ms: two intervals of 550
    const auto inicio = mesa.Ms();
    Habla(mesa.juego, 3, Frase::UnoDePar);
    EXPECT_EQ(mesa.Llamadas("Burbuja"), V{"Burbuja 3 1 de par"});
    EXPECT_TRUE(mesa.Llamadas("Clip").empty());
    EXPECT_EQ(Bocas(mesa, 3), (std::vector<int>{2, 1, 0}));  // e, a, rest: no first u
    // Two pauses of 550 ms (12 sleeps each), 400 ms at level 2 (9), closing (3).
    EXPECT_EQ(mesa.Ms() - inicio, (12 + 12 + 9 + 3) * 50);
}

TEST(Habla, ElReproductorOcupadoNoTocaNiEspera)
{
    MesaConClips mesa;
    mesa.Clip("tac", 22168);
    mesa.juego.habla.SonidoEnCurso = true;
    ReproduceSonido(mesa.juego, "tac");
    EXPECT_TRUE(mesa.Llamadas("Clip").empty());
    EXPECT_EQ(mesa.Ms(), 0);
    mesa.juego.habla.SonidoEnCurso = false;
    ReproduceSonido(mesa.juego, " Tac ");  // blanks and case do not matter
    EXPECT_EQ(mesa.Llamadas("Clip"), V{"Clip " + mesa.Ruta("tac")});
    EXPECT_EQ(mesa.Ms(), 23 * 50);  // an effect: a plain pause of 1100 ms
    EXPECT_FALSE(mesa.juego.habla.SonidoEnCurso);
}
