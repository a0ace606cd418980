/*
 * Compares the names built by the image naming functions with the list returned by
 * TodasLasImagenes. The list is loaded once into a set, which serves both to detect repeated names
 * and to look names up. One test pins some spellings and fallbacks, and the last one runs the
 * naming functions over their index ranges, collects the results and looks each of them up in the
 * set. The set never changes after it is built, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "players/Reparto.h"
#include "presentation/GeometriaPersonajes.h"
#include "presentation/NombresImagenes.h"

namespace {

const std::set<std::string>& Todas()
{
    // Held in a named variable so that begin() and end() below belong to the same object; both
    // statics are built on the first call and reused afterwards.
    static const auto lista = TodasLasImagenes();
    static const std::set<std::string> todas(lista.begin(), lista.end());
    return todas;
}

}  // namespace

TEST(NombresImagenes, LaListaNoRepiteNombres)
{
    // A set drops duplicates, so one repeated name in the list would leave the set smaller than
    // the list.
    EXPECT_EQ(Todas().size(), TodasLasImagenes().size());
}

TEST(NombresImagenes, LosNombresFijadosSeEscribenAsi)
{
    // Scene numbers are padded to two digits: 5 becomes "05", while 22 stays as it is.
    EXPECT_EQ(ImagenEscenario(5), "Escenario_05.jpg");
    EXPECT_EQ(ImagenEscenario(22), "Escenario_22.jpg");
    EXPECT_EQ(ImagenCarta(100), ImagenCarta(kImagenCartaDesconocida));  // an empty slot
    EXPECT_EQ(ImagenCarta(-1), ImagenCarta(kImagenCartaDesconocida));
    // Shows that the fallback checked above does not also swallow a valid card: 39 must keep a
    // picture of its own.
    EXPECT_NE(ImagenCarta(39), ImagenCarta(kImagenCartaDesconocida));
    EXPECT_EQ(ImagenOpcionDuracion(2), ImagenOpcionDuracion(3));  // 2 shows the 3-cows picture
    EXPECT_EQ(ImagenesComidaPersonaje(10), ImagenesComidaPersonaje(5));
    EXPECT_EQ(ImagenesComidaPersonaje(12).size(), 3u);
    EXPECT_TRUE(ImagenesComidaPersonaje(1).empty());
}

// Whatever a role routine can return is in the list the generator makes.
TEST(NombresImagenes, TodoLoQueElJuegoPuedePedirEstaEnLaLista)
{
    std::vector<std::string> pedidas;
    // The range deliberately runs past the valid cards at both ends, since -1 and 100 are answered
    // with the unknown-card picture, which must be listed too.
    for (int c = -1; c <= 100; ++c)
        pedidas.push_back(ImagenCarta(c));
    for (int d = 0; d < kDisenosReverso; ++d) {
        pedidas.push_back(ImagenReverso(d));
        pedidas.push_back(ImagenBaraja(d));
    }
    for (int e = 0; e < 23; ++e) {
        pedidas.push_back(ImagenEscenario(e));
        pedidas.push_back(ImagenMiniaturaEscenario(e));
    }
    for (int s = 0; s < kEstilosMuebles; ++s)
        for (int p = 0; p < kNumeroPiezasMueble; ++p)
            pedidas.push_back(ImagenMueble(s, p));
    for (int n = 1; n <= kNumeroPersonajes; ++n) {
        for (int c = 0; c < kNumeroCapas; ++c)
            pedidas.push_back(ImagenCapaPersonaje(n, c));
        pedidas.push_back(ImagenRetrato(n));
        for (const auto& comida : ImagenesComidaPersonaje(n))
            pedidas.push_back(comida);
        // the face sets its seat is given, in every pose
        const JuegosCara j = JuegosCaraDePersonaje(n);
        // The sets come from JuegosCaraDePersonaje, so only those given to some character are
        // requested, each one in its full range of poses.
        for (int pose = 0; pose < kPosesBoca; ++pose)
            pedidas.push_back(ImagenBoca(j.JuegoBocas, pose));
        for (int pose = 0; pose < kPosesOjo; ++pose)
            for (bool d : {false, true})
                pedidas.push_back(ImagenOjo(j.JuegoOjos, pose, d));
        for (int pose = 0; pose < kPosesCeja; ++pose)
            for (bool d : {false, true})
                pedidas.push_back(ImagenCeja(j.JuegoCejas, pose, d));
    }
    for (int v = 0; v < 4; ++v)
        pedidas.push_back(ImagenOpcionDuracion(v));
    for (int nivel = 0; nivel < 4; ++nivel)
        pedidas.push_back(ImagenOpcionNivel(nivel));
    for (int i = 0; i < 12; ++i)
        pedidas.push_back(ImagenDigitoReloj(i));
    for (int i = 0; i < kColoresBarra; ++i)
        pedidas.push_back(ImagenBarraProgreso(i));
    for (int i = 0; i < kIconosImpaciencia; ++i)
        pedidas.push_back(ImagenImpaciencia(i));
    for (int i = 0; i < kComidasBebidas; ++i)
        pedidas.push_back(ImagenComidaBebida(i));
    for (int s = 0; s < 4; ++s)
        pedidas.push_back(ImagenColaBocadillo(s));
    pedidas.push_back(ImagenOpcionPiedras(40));
    pedidas.push_back(ImagenLuzActividad(1));
    pedidas.push_back(ImagenIconoBarra(IconoAltavozNO));
    pedidas.push_back(ImagenTanteoPieza(TanteoBarraAviso));
    // EXPECT instead of ASSERT lets the loop go on after a failure, so one run prints each missing
    // name.
    for (const auto& nombre : pedidas)
        EXPECT_TRUE(Todas().contains(nombre)) << nombre;
}
