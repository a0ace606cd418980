// Who watches the human's face: the odds by level and seat, and the
// wandering eyes outside the signal phase.
#include <gtest/gtest.h>

#include "MesaConClips.h"
#include "presentation/Miradas.h"

namespace {

double Frecuencia(Juego& juego, int asiento, double astucia, int veces)
{
    int miradas = 0;
    for (int i = 0; i < veces; ++i)
        miradas += MiraAlHumano(juego, asiento, astucia) ? 1 : 0;
    return static_cast<double>(miradas) / veces;
}

}  // namespace

// The highest cunning beats every draw of 10, so only the level's bound
// decides; at level 0 the partner's cunning also meets a draw of 19.
TEST(Miradas, ProbabilidadDeMirarSegunNivelYAsiento)
{
    MesaConClips mesa;
    Juego& j = mesa.juego;
    for (int nivel = 0; nivel <= 3; ++nivel) {
        j.opciones.NivelJuego = static_cast<std::int16_t>(nivel);
        const double companero = (9.0 - nivel) / 10 * (nivel == 0 ? 10.0 / 19 : 1.0);
        const double rival = (nivel + 1) / 10.0;
        EXPECT_NEAR(Frecuencia(j, 2, 10, 20000), companero, 0.015) << nivel;
        EXPECT_NEAR(Frecuencia(j, 1, 10, 20000), rival, 0.015) << nivel;
        EXPECT_NEAR(Frecuencia(j, 3, 10, 20000), rival, 0.015) << nivel;
        EXPECT_EQ(Frecuencia(j, 1, 0, 2000), 0.0) << nivel;  // no cunning, no look
    }
    // Cunning 5 at level 3: 5 draws of 10 are under it, 4 of 10 under the bound.
    EXPECT_NEAR(Frecuencia(j, 3, 5, 20000), 0.5 * 0.4, 0.015);
}

TEST(Miradas, MiraSenasSoloEnLaFaseDeSenasYSinOjosCongelados)
{
    MesaConClips mesa;
    Juego& j = mesa.juego;
    j.jugadores.rasgos[1].Astucia = 10;
    j.jugadores.rasgos[2].Astucia = 10;
    j.jugadores.rasgos[3].Astucia = 10;
    j.opciones.NivelJuego = 3;
    MiraSenas(j);
    EXPECT_TRUE(mesa.plataforma.Mesa().CarasDibujadas().empty());
    j.mus.SenasPermitidas = true;
    j.mesa.OjosCongelados = true;
    MiraSenas(j);
    EXPECT_TRUE(mesa.plataforma.Mesa().CarasDibujadas().empty());
    j.mesa.OjosCongelados = false;
    int miradasRival = 0;
    for (int i = 0; i < 2000; ++i) {
        MiraSenas(j);
        miradasRival += j.senas.Mirando[1] ? 1 : 0;
        // A seat that does not look has its eyes down.
        for (const int s : {1, 2, 3}) {
            if (!j.senas.Mirando[static_cast<std::size_t>(s)]) {
                EXPECT_EQ(mesa.plataforma.Mesa().Cara(s).ojoIzquierdo, 2);
            }
        }
    }
    EXPECT_NEAR(miradasRival / 2000.0, 0.4, 0.04);
    EXPECT_TRUE(j.mus.SenasPermitidas);
}

TEST(Miradas, EnReposoMiranFijoBajanOMiranAlrededor)
{
    MesaConClips mesa;
    Juego& j = mesa.juego;
    MiraReposo(j);  // no match running
    EXPECT_TRUE(mesa.plataforma.Mesa().CarasDibujadas().empty());
    j.partida.PartidaEnMarcha = true;
    int fijos = 0, bajos = 0, alrededor = 0;
    const int veces = 5000;
    for (int i = 0; i < veces; ++i) {
        MiraReposo(j);
        const CaraDibujada& c = mesa.plataforma.Mesa().Cara(2);
        fijos += c.ojoIzquierdo == 6 ? 1 : 0;
        bajos += c.ojoIzquierdo == 2 ? 1 : 0;
        alrededor += j.senas.Mirando[2] && c.ojoIzquierdo != 6 ? 1 : 0;
    }
    EXPECT_NEAR(fijos / static_cast<double>(veces), 0.3, 0.02);
    EXPECT_NEAR(bajos / static_cast<double>(veces), 0.1 * 0.7, 0.02);
    EXPECT_NEAR(alrededor / static_cast<double>(veces), 0.9 * 0.7, 0.02);
}
