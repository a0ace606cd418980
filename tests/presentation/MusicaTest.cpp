// The music's command strings and the order the game sends them in.
#include <gtest/gtest.h>

#include <fstream>

#include "ComunPruebas.h"
#include "presentation/Musica.h"
#include "presentation/OrdenesMCI.h"

namespace {

// The device type follows the file's ending whatever its case, and the path is quoted only when it
// contains blanks. An unknown ending, or a name without a dot such as "mp3", gives an empty
// command, as does an empty alias when closing or playing.
TEST(OrdenesMCI, AbrirNombraElDispositivoPorLaTerminacion)
{
    struct Caso {
        std::string ruta;
        std::string orden;
    };
    const std::vector<Caso> casos = {
        {"/m/Borinda.mp3", "Open /m/Borinda.mp3 ALIAS A Type MPEGVideo WAIT"},
        {"/m/pieza.Wav", "Open /m/pieza.Wav ALIAS A Type Waveaudio WAIT"},
        {"/m/v.avi", "Open /m/v.avi ALIAS A Type AviVideo WAIT"},
        {"/m/s.MID", "Open /m/s.MID ALIAS A Type Sequencer WAIT"},
        {"/m/c.mpg", "Open /m/c.mpg ALIAS A Type MPEGVideo WAIT"},
        {"/m/c.mpeg", "Open /m/c.mpeg ALIAS A Type MPEGVideo WAIT"},
        {"/mi musica/a b.mp3", "Open \"/mi musica/a b.mp3\" ALIAS A Type MPEGVideo WAIT"},
        {"/m/pieza.ogg", ""},
        {"mp3", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(OrdenAbreMCI(c.ruta, "A"), c.orden) << c.ruta;
    EXPECT_EQ(OrdenCierraMCI("IntroBorind"), "Close IntroBorind");
    EXPECT_EQ(OrdenCierraMCI(""), "");
    EXPECT_EQ(OrdenTocaMCI("IntroBorind", false), "Play IntroBorind");
    EXPECT_EQ(OrdenTocaMCI("IntroBorind", true), "Play IntroBorind wait");
    EXPECT_EQ(OrdenTocaMCI("", true), "");
}

// The reader must undo what the writer produces: the quotes disappear from the path and the
// trailing WAIT becomes the final flag. Case does not matter there, since "wait" is accepted too.
TEST(OrdenesMCI, ElReproductorLeeLoQueElJuegoEscribe)
{
    const auto abre = LeeOrdenMCI(OrdenAbreMCI("/mi musica/a b.mp3", "Intro"));
    ASSERT_TRUE(abre);
    EXPECT_EQ(*abre, (OrdenMCI{VerboMCI::Abre, "Intro", "/mi musica/a b.mp3", "MPEGVideo", true}));
    EXPECT_EQ(LeeOrdenMCI("close Intro"), (OrdenMCI{VerboMCI::Cierra, "Intro", "", "", false}));
    EXPECT_EQ(LeeOrdenMCI("Play Intro wait"), (OrdenMCI{VerboMCI::Toca, "Intro", "", "", true}));
    // In turn: nothing at all, a verb without alias, an unknown verb, an extra word that is not
    // wait, a quote never closed, and an Open without its type.
    for (const std::string mala : {"", "Play", "Stop Intro", "Play Intro ahora",
                                   "Open \"/a b.mp3 ALIAS X Type MPEGVideo", "Open /a.mp3 ALIAS X"})
        EXPECT_FALSE(LeeOrdenMCI(mala)) << mala;
}

// Each test gets a new table with its own folder, so files created by one are not found by
// another.
struct Musica : ::testing::Test {
    Musica()
    {
        std::filesystem::create_directories(mesa.carpeta.Ruta() + "Musica");
        mesa.juego.carpetas.instalacion = mesa.carpeta.Ruta();
        // Drops calls recorded while the table was being set up, so the tests can compare the
        // whole list from its start.
        mesa.plataforma.Traza().BorraLlamadasMesa();
    }
    // The content is a mere marker; these tests look at the commands sent and need the file only
    // to exist.
    void Crea(const std::string& nombre)
    {
        std::ofstream(mesa.carpeta.Ruta() + "Musica/" + nombre) << "ID3";
    }
    const std::vector<std::string>& Llamadas() { return mesa.plataforma.Traza().LlamadasMesa(); }
    MesaDePrueba mesa;
};

// Close goes first even though nothing is open yet, which frees the alias before Open claims it
// again. Stopping needs just that same Close.
TEST_F(Musica, UnaPiezaSeCierraSeAbreYSeToca)
{
    Crea("Borinda.mp3");
    mesa.juego.opciones.VocesActivadas = true;
    TocaIntro(mesa.juego);
    const std::string ruta = mesa.carpeta.Ruta() + "Musica/Borinda.mp3";
    EXPECT_EQ(Llamadas(), (std::vector<std::string>{
                              "MCI Close IntroBorind",
                              "MCI Open " + ruta + " ALIAS IntroBorind Type MPEGVideo WAIT",
                              "MCI Play IntroBorind"}));
    mesa.plataforma.Traza().BorraLlamadasMesa();
    ParaIntro(mesa.juego);
    EXPECT_EQ(Llamadas(), std::vector<std::string>{"MCI Close IntroBorind"});
}

// Either condition alone silences the music: first the voices are on but the file is missing, then
// the file exists but the voices are off. Not even the initial Close is sent, so one check at the
// end covers both calls.
TEST_F(Musica, SinVocesOSinFicheroNoSuenaNada)
{
    mesa.juego.opciones.VocesActivadas = true;
    TocaIntro(mesa.juego);  // no Borinda.mp3 yet
    Crea("Borinda.mp3");
    mesa.juego.opciones.VocesActivadas = false;
    TocaIntro(mesa.juego);
    EXPECT_TRUE(Llamadas().empty());
}

// OrdenAbreMCI returns an empty string for this ending, so no Open is sent, yet the Close before
// it and the Play after it still go out.
TEST_F(Musica, UnaTerminacionDesconocidaSeCierraYSeTocaSinAbrir)
{
    Crea("pieza.ogg");
    TocaMusica(mesa.juego, "pieza.ogg", "Otra", false);
    EXPECT_EQ(Llamadas(), (std::vector<std::string>{"MCI Close Otra", "MCI Play Otra"}));
}

// With the last argument true, TocaMusica returns only after the player reports silence. The time
// is read from the test platform's clock.
TEST_F(Musica, TocarEsperandoVuelveCuandoLaPiezaCalla)
{
    Crea("fin.wav");
    // Counts pauses, not milliseconds: 30 pauses that each take 150 ms on this clock make 4.5 s.
    mesa.plataforma.Sonido().SuenaMCIDurante(30);
    const double antes = mesa.plataforma.Reloj().Ahora().SegundosDesdeMedianoche();
    TocaMusica(mesa.juego, "fin.wav", "Fin", true);
    const double espera = mesa.plataforma.Reloj().Ahora().SegundosDesdeMedianoche() - antes;
    // Still the last recorded call, so the waiting itself adds no commands to the trace.
    EXPECT_EQ(Llamadas().back(), "MCI Play Fin wait");
    EXPECT_NEAR(espera, 4.5, 0.1);  // 30 pauses of 100 ms, three rounds of 50 ms each
    EXPECT_FALSE(mesa.plataforma.Sonido().SonandoMCI("Fin"));
}

}  // namespace
