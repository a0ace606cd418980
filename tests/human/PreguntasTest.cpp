#include <gtest/gtest.h>

#include "ComunHumano.h"
#include "human/Preguntas.h"
#include "rules/Lances.h"
#include "rules/TiposSena.h"

namespace {

using Lista = std::vector<std::string>;

const Lista kApertura = {"Paso", "Envido", "Meto 3", "Meto 5", "Meto 10", "Meto 15", "Ordago"};
const Lista kPrimera = {"Yo no quiero", "Por mi quiero", "2 más", "3 más",
                        "5 más",        "10 mas",        "Ordago"};
const Lista kSegunda = {"No quiero", "Quiero", "2 más", "3 más", "5 más", "10 más", "Ordago"};
const Lista kListaOrdago = {"Prefiero NO QUERER", "Prefiero QUERER"};

// Each prompt shows its list, padded, lowered to the corner's bottom, and
// turns the slot chosen into its code.
TEST(Preguntas, ListasYCodigos)
{
    struct Caso {
        std::function<int(Juego&)> pregunta;
        Lista lista;
        std::string respuesta;
        int esperado;
    };
    const std::vector<Caso> casos = {
        {[](Juego& j) { return PreguntaApertura(j, kGrande); }, kApertura, "Meto 10", 4},
        {[](Juego& j) { return PreguntaApertura(j, kPares); }, kApertura, "Ordago", 6},
        {[](Juego& j) { return PreguntaRespuesta(j, true); }, kPrimera, "Por mi quiero", kQuiero},
        {[](Juego& j) { return PreguntaRespuesta(j, true); }, kPrimera, "10 mas", kDiezMas},
        {[](Juego& j) { return PreguntaRespuesta(j, false); }, kSegunda, "3 más", kTresMas},
        {[](Juego& j) { return PreguntaRespuesta(j, false); }, kSegunda, "Ordago", kOrdago},
        {[](Juego& j) { return PreguntaOrdago(j, true); }, kListaOrdago, "Prefiero QUERER",
         kQuiero},
        {[](Juego& j) { return PreguntaOrdago(j, false); }, kListaOrdago, "Prefiero NO QUERER",
         kNoQuiero},
    };
    for (const Caso& c : casos) {
        MesaHumana m({c.respuesta});
        EXPECT_EQ(c.pregunta(m.juego), c.esperado) << c.respuesta;
        ASSERT_EQ(m.politica.vistas.size(), 1u);
        EXPECT_EQ(m.politica.vistas[0].opciones, c.lista);
        EXPECT_EQ(m.politica.vistas[0].bajada, 9 - static_cast<int>(c.lista.size()));
        EXPECT_FALSE(m.politica.vistas[0].tiempoSenas);
        EXPECT_EQ(m.plataforma.Mesa().PanelOpciones().rotulos[0], "  " + c.lista[0] + "  ");
        EXPECT_FALSE(m.plataforma.Mesa().PanelOpciones().visible);
        EXPECT_EQ(m.Llamadas("Efecto 10"), 1);
    }
}

TEST(Preguntas, LaAperturaQuedaEnElHistorial)
{
    MesaHumana m({"Meto 5"});
    EXPECT_EQ(PreguntaApertura(m.juego, kJuego), 3);
    EXPECT_EQ(m.historial, std::vector<std::string>{"Jug0: Meto 5"});
}

// The space bar takes the yellow option; any other key the topmost option
// with its first letter, so "Meto 5" is out of reach of the keyboard.
TEST(Preguntas, Teclas)
{
    struct Caso {
        std::function<int(Juego&)> pregunta;
        std::string tecla;
        int esperado;
    };
    const std::vector<Caso> casos = {
        {[](Juego& j) { return PreguntaApertura(j, kGrande); }, "espacio", 0},
        {[](Juego& j) { return PreguntaApertura(j, kGrande); }, "m", 2},
        {[](Juego& j) { return PreguntaApertura(j, kGrande); }, "O", 6},
        {[](Juego& j) { return PreguntaRespuesta(j, true); }, "espacio", kNoQuiero},
        {[](Juego& j) { return PreguntaRespuesta(j, true); }, "p", kQuiero},
        {[](Juego& j) { return PreguntaRespuesta(j, false); }, "q", kQuiero},
        {[](Juego& j) { return PreguntaRespuesta(j, false); }, "1", kDiezMas},
        {[](Juego& j) { return PreguntaOrdago(j, true); }, "p", kNoQuiero},
        {[](Juego& j) { return PreguntaOrdago(j, false); }, "espacio", kNoQuiero},
    };
    for (const Caso& c : casos) {
        MesaHumana m({"tecla " + c.tecla});
        EXPECT_EQ(c.pregunta(m.juego), c.esperado) << c.tecla;
        EXPECT_EQ(m.Llamadas("Efecto 10"), 1);
    }
    // A key no option starts with chooses nothing.
    MesaHumana m({"Paso"});
    PreguntaApertura(m.juego, kGrande);
    Form_KeyPress(m.juego, 'z');
    EXPECT_EQ(m.juego.panel.Pulsada, -1);
    EXPECT_EQ(m.Llamadas("Efecto 10"), 1);
}

TEST(Preguntas, MusCorrido)
{
    for (const bool mus : {true, false}) {
        MesaHumana m({mus ? "Mus" : "tecla n"});
        m.juego.mus.MusCorrido = true;
        EXPECT_EQ(PreguntaMusHumano(m.juego), mus);
        EXPECT_EQ(m.politica.vistas[0].opciones, (Lista{"Mus", "No hay mus"}));
        EXPECT_EQ(m.politica.vistas[0].bajada, 7);
        EXPECT_EQ(m.juego.mus.CortaMus, mus ? -1 : 0);
    }
}

// The human's signal and declaration from the mus prompt: a pass while the
// partner is not looking leaves the option; once he looks it is used up. The
// declaration and "Voy ciego" share one use.
TEST(Preguntas, MusConSenasYDeclaracion)
{
    MesaHumana m({"Pasar seña duples", "espera 1500", "Pasar seña duples", "---",
                  "Decir 'Tengo pares y juego'", "---", "Prefiero NO MUS"});
    m.juego.mus.MusCorrido = false;
    PonManos(m.juego, {"R R C C", "2 3 4 5", "6 7 S 5", "6 7 S 4"});
    // The partner looks from the first second on; the opponents never do.
    m.plataforma.sistema.CreaTemporizador(100, [&] {
        m.juego.senas.Mirando = {false, false, m.plataforma.Reloj().MilisegundosVirtuales() >= 1000,
                                 false};
    });
    EXPECT_FALSE(DecideMusHumano(m.juego));
    EXPECT_EQ(m.juego.mus.CortaMus, 0);
    EXPECT_EQ(m.juego.senas.SenaPasada[0], kSenaDuples);
    EXPECT_EQ(m.juego.senas.SenaVista[0], kDeclaraParesYJuego);
    const auto& v = m.politica.vistas;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].opciones, (Lista{"Prefiero MUS", "Prefiero NO MUS", "Pasar seña duples",
                                    "Decir 'Tengo pares y juego'", "Decir 'VOY CIEGO'"}));
    EXPECT_TRUE(v[0].tiempoSenas);
    EXPECT_EQ(v[0].bajada, 0);
    EXPECT_EQ(v[1].opciones[2], "Pasar seña duples");  // the partner was not looking
    EXPECT_EQ(v[2].opciones[2], "---");
    EXPECT_EQ(v[4].opciones, (Lista{"Prefiero MUS", "Prefiero NO MUS", "---", "---", "---"}));
    EXPECT_EQ(m.historial, (std::vector<std::string>{
                               "Jug0: El compañero no vió la seña", "Jug0: pasada seña deduples",
                               "Jug0: dice tengo pares y juego", "Jug0 = No mus"}));
    EXPECT_FALSE(m.juego.panel.TiempoSenasAbierto);
}

TEST(Preguntas, MusDelSegundoDeLaParejaSinSena)
{
    MesaHumana m({"Decir 'VOY CIEGO'", "Mus"});
    m.juego.mus.MusCorrido = false;
    PonManos(m.juego, {"5 5 6 4", "2 3 4 5", "6 7 S 5", "6 7 S 4"});
    m.juego.orden = {2, 3, 0, 1, 0, 1};
    EXPECT_TRUE(PreguntaMusHumano(m.juego));
    EXPECT_EQ(m.politica.vistas[0].opciones,
              (Lista{"Mus", "No hay mus", "---", "Decir 'Tengo PARES'", "Decir 'VOY CIEGO'"}));
    EXPECT_EQ(m.politica.vistas[1].opciones, (Lista{"Mus", "No hay mus", "---", "---", "---"}));
    EXPECT_EQ(m.juego.senas.SenaVista[0], kSenaCiego);
}

// With no choice the signal time closes after 200 ticks: the signal and
// declaration options go, the two mus options stay and the wait goes on.
TEST(Preguntas, SeAcabaElTiempoDeSenas)
{
    MesaHumana m({"nada", "Prefiero MUS"});
    m.juego.mus.MusCorrido = false;
    PonManos(m.juego, {"R R C C", "2 3 4 5", "6 7 S 5", "6 7 S 4"});
    EXPECT_TRUE(PreguntaMusHumano(m.juego));
    const auto& v = m.politica.vistas;
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].opciones, (Lista{"Prefiero MUS", "Prefiero NO MUS"}));
    EXPECT_FALSE(v[1].tiempoSenas);
    EXPECT_EQ(v[1].bajada, 7);
    EXPECT_GE(v[1].ms - v[0].ms, 20000);
    EXPECT_LE(v[1].ms - v[0].ms, 20400);
    EXPECT_DOUBLE_EQ(m.plataforma.Mesa().BarraSenas(), 1.0);
    // The panel stayed up through the change of list: it went down once, at the choice.
    const auto& llamadas = m.plataforma.Traza().LlamadasMesa();
    EXPECT_EQ(std::count(llamadas.begin(), llamadas.end(), "OcultaPanel"), 1);
}

}  // namespace
