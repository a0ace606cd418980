// The effect table as the effect routine will read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "presentation/Clips.h"
#include "presentation/Efectos.h"
#include "presentation/TablaEfectos.h"

namespace {

// Turns a list of numbers into the draw function a plan asks for, so a test chooses the outcome of
// each random pick. The lambda holds a reference to the deque, which must outlive it.
SorteoEfecto Dados(std::deque<int>& valores)
{
    return [&valores](int n) {
        // Once the list is spent each further draw gives 0, so a case that lists too few numbers
        // does not fail by itself.
        const int v = valores.empty() ? 0 : valores.front();
        if (!valores.empty()) valores.pop_front();
        // A scripted number must be one a real draw of n could give, 0 to n - 1.
        EXPECT_LT(v, n);
        return v;
    };
}

// Takes the deque by value because the draws empty it; the caller's case stays whole.
PlanEfecto Planifica(int numero, std::deque<int> valores)
{
    const FilaEfecto* fila = BuscaEfecto(numero);
    EXPECT_NE(fila, nullptr) << numero;
    PlanEfecto plan = PlanificaEfecto(*fila, Dados(valores));
    // Numbers left over mean the plan drew fewer times than the case expects.
    EXPECT_TRUE(valores.empty()) << "sorteos sin gastar en el efecto " << numero;
    return plan;
}

using V = std::vector<std::string>;

}  // namespace

TEST(TablaEfectos, ClipsEsperaYPausaDeCadaCaso)
{
    struct Caso {
        int numero;
        // In the order the plan draws them. Effect 4 shows why the count matters: a first draw of
        // 5 gives the cow alone, while a 1 leads to a second draw, whose 6 adds the applause.
        std::deque<int> sorteos;
        V clips;
        bool espera;
        int pausa;
    };
    const std::vector<Caso> casos = {
        {0, {3}, {"toc"}, false, 0},    {1, {6}, {"caballo"}, true, 0},
        {2, {3}, {"abucheo"}, true, 0}, {5, {3}, {"abucheo"}, true, 0},
        {4, {5}, {"vaca"}, true, 0},    {4, {1, 6}, {"vaca", "aplausos"}, true, 0},
        {6, {3}, {"cucu"}, true, 1000}, {6, {2}, {"toilet"}, true, 1000},
        {7, {}, {"barajape"}, true, 0}, {9, {}, {"carta"}, false, 0},
        {10, {4}, {"toc"}, false, 0},   {11, {2}, {"puerta"}, false, 0},
        {13, {4}, {"sndzip"}, true, 0}, {14, {31}, {"Waah"}, true, 0},
        {15, {}, {"sndop"}, false, 0},
    };
    for (const Caso& caso : casos) {
        const PlanEfecto plan = Planifica(caso.numero, caso.sorteos);
        EXPECT_EQ(plan.clips, caso.clips) << caso.numero;
        EXPECT_EQ(plan.espera, caso.espera) << caso.numero;
        EXPECT_EQ(plan.pausaFinalMs, caso.pausa) << caso.numero;
    }
    EXPECT_EQ(BuscaEfecto(12), nullptr);
}

// Each name against a clip its row may play (nullptr: the effect has no row);
// the names cover the rows one to one.
TEST(TablaEfectos, CadaNombreEsLaFilaQueLoSuena)
{
    using namespace Efecto;
    const std::pair<int, const char*> casos[] = {
        {AnotaPiedra, "punch"},           {JuegoGanado, "gallo"},  {AbucheoJuego, "boo"},
        {CelebraJuego, "risa1"},          {Vaca, "vaca"},          {AbucheoOrdago, "boo"},
        {FinRecuento, "toilet"},          {Baraja, "barajape"},    {Reparto, "barajame"},
        {CartaRepartida, "carta"},        {Pulsacion, "sndclick"}, {AbreVentana, "sndmsg"},
        {Efecto::NuevaPartida, "sndzip"}, {Cualquiera, "Perro"},   {Opcion, "sndop"},
    };
    std::set<int> numeros;
    for (const auto& [numero, clip] : casos) {
        const FilaEfecto* fila = BuscaEfecto(numero);
        if (clip == nullptr) {
            EXPECT_EQ(fila, nullptr) << numero;
            continue;
        }
        // A set, so two names with the same number would count once and fail the size check below.
        numeros.insert(numero);
        ASSERT_NE(fila, nullptr) << clip;
        EXPECT_NE(std::find(fila->clips.begin(), fila->clips.end(), clip), fila->clips.end())
            << numero << " " << clip;
    }
    EXPECT_EQ(numeros.size(), std::size(casos));
    // With the numbers distinct and each one found, equal sizes mean no row lacks a name; a new
    // row needs its entry here.
    EXPECT_EQ(numeros.size(), TablaEfectos().size());
}

TEST(TablaEfectos, LosNombresSeEncuentranSinMirarMayusculas)
{
    // 32 clips make 31 the highest draw, the one the plan test uses for effect 14.
    EXPECT_EQ(BuscaEfecto(14)->clips.size(), 32u);
    EXPECT_EQ(FicheroClip("Abucheo"), FicheroClip("abucheo"));
    // Outer blanks go too, not only the capitals.
    EXPECT_EQ(FicheroClip("  Risa1 "), "risa1.wav");
    EXPECT_EQ(FicheroClip("PresentacionAT"), "presentacionat.wav");
}

TEST(Clips, NombresDeNumerosYEstimacionDeDuracion)
{
    EXPECT_EQ(NombreClipNumero(2, DigitoPareja(2)), "2_0");
    EXPECT_EQ(NombreClipNumero(15, DigitoPareja(3)), "15_1");
    EXPECT_DOUBLE_EQ(DuracionEstimadaMs(22168), 1100.0);
    EXPECT_DOUBLE_EQ(DuracionEstimadaMs(0), 0.0);
    // A negative size is held at 0; the plain formula would give about -0.25 ms.
    EXPECT_DOUBLE_EQ(DuracionEstimadaMs(-5), 0.0);
}
