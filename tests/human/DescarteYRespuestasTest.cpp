#include <gtest/gtest.h>

#include "ComunHumano.h"
#include "rules/Apuestas.h"
#include "rules/Lances.h"
#include "rules/Mus.h"

namespace {

struct MesaDeDescarte : MesaHumana {
    explicit MesaDeDescarte(std::deque<std::string> humano) : MesaHumana(std::move(humano))
    {
        PonManos(juego, {"1 4 C R", "2 3 4 5", "6 7 S C", "R R 1 1"});
        for (int h = 0; h < 4; ++h)
            juego.cartas.EstadoCarta[0][h] = kCartaBocaArriba;
    }
};

// The marks are clicks on the cards, the confirmation the table's control.
TEST(DescarteHumano, MarcaYConfirma)
{
    MesaDeDescarte m({"tira 0 1 3"});
    const Carta guardada = m.juego.cartas.CartasJugador[0][2];
    DescarteHumano(m.juego);
    EXPECT_FALSE(m.juego.mus.EsperandoDescarte);
    EXPECT_EQ(m.juego.cartas.NumDescartes, 3);
    EXPECT_EQ(m.juego.cartas.CartasJugador[0][2], guardada);
    EXPECT_EQ(m.juego.cartas.CartasJugador[0][0], kHuecoVacio);
    EXPECT_EQ(m.historial.back(), "Jug0: Descarta 3 cartas");
    EXPECT_EQ(m.Llamadas("ControlDescarte 1"), 1);
    EXPECT_EQ(m.Llamadas("ControlDescarte 0"), 1);
}

// A click toggles the mark only while the discard is open, and only on a card
// face up or marked.
TEST(DescarteHumano, ClicEnCarta)
{
    MesaDeDescarte m({});
    ClicCartaHumano(m.juego, 1);
    EXPECT_EQ(m.juego.cartas.EstadoCarta[0][1], kCartaBocaArriba);
    m.juego.mus.EsperandoDescarte = true;
    ClicCartaHumano(m.juego, 1);
    EXPECT_EQ(m.juego.cartas.EstadoCarta[0][1], kCartaMarcada);
    ClicCartaHumano(m.juego, 1);
    EXPECT_EQ(m.juego.cartas.EstadoCarta[0][1], kCartaBocaArriba);
    m.juego.cartas.EstadoCarta[0][2] = kCartaOculta;
    ClicCartaHumano(m.juego, 2);
    EXPECT_EQ(m.juego.cartas.EstadoCarta[0][2], kCartaOculta);
    ClicCartaHumano(m.juego, 4);
}

// A policy that first confirms with no card marked, then waits for the nudge.
class ConfirmaSinMarcar : public PoliticaHumano {
  public:
    explicit ConfirmaSinMarcar(PlataformaSinVentanas& p) : plataforma(p) {}
    GestoHumano Responde(const std::vector<std::string>&, int, std::int64_t) override { return {}; }
    std::optional<std::vector<int>> Descarta(std::int64_t) override
    {
        const auto ahora = plataforma.Reloj().MilisegundosVirtuales();
        if (momentos.empty()) {
            momentos.push_back(ahora);
            return std::vector<int>{};
        }
        if (ahora < 14000) return std::nullopt;
        momentos.push_back(ahora);
        return std::vector<int>{0};
    }
    PlataformaSinVentanas& plataforma;
    std::vector<std::int64_t> momentos;
};

// Confirming with nothing marked is refused and the wait goes on; after 10 s
// with no mark the control blinks 7 times, the help page on discarding opens
// and the impatience icon shows.
TEST(DescarteHumano, SinMarcarSeRechazaYSeAvisa)
{
    MesaDeDescarte m({});
    ConfirmaSinMarcar politica(m.plataforma);
    m.plataforma.Mesa().PonPoliticaHumano(&politica);
    m.juego.opciones.NombreJugador = "Ana Pérez";
    int ayudas = 0;
    m.juego.servicios.AyudaDescarte = [&](Juego&) { ++ayudas; };
    int iconosVistos = 0;
    m.plataforma.sistema.CreaTemporizador(100, [&] {
        iconosVistos = std::max(iconosVistos, m.plataforma.Mesa().IconosImpaciencia());
    });
    DescarteHumano(m.juego);
    EXPECT_EQ(m.Informaciones(), std::vector<std::string>{"Ana, no puedes quedarte con todas las "
                                                          "cartas. ⏎Debes tirar al menos 1."});
    ASSERT_EQ(politica.momentos.size(), 2u);
    EXPECT_GE(politica.momentos[1], 14000);
    EXPECT_EQ(m.juego.cartas.NumDescartes, 1);
    EXPECT_EQ(iconosVistos, 1);
    EXPECT_EQ(m.plataforma.Mesa().IconosImpaciencia(), 0);
    EXPECT_EQ(m.Llamadas("ControlDescarte 0"), 8);  // 7 blinks and the end
    EXPECT_EQ(ayudas, 1);
}

// In the human's pair the first answerer's word is spoken as advice; a human
// answering second decides alone, and at level 1 hears what his answer did.
TEST(RespuestaDeLaPareja, ConsejoYDecisionDelHumano)
{
    struct Caso {
        int mano;
        std::string humano;
        std::string companero;
        int respuesta;
        std::vector<std::string> habla;
    };
    const std::vector<Caso> casos = {
        // The human first (mano), his partner second: the larger code wins.
        {0, "Yo no quiero", "quiero", kQuiero, {"Habla 0 40 0", "Habla 2 45 0"}},
        {0, "Por mi quiero", "no quiero", kQuiero, {"Habla 0 41 0", "Habla 2 45 0"}},
        {0, "2 más", "", kDosMas, {"Habla 0 29 2"}},
        // The partner first: his advice, then the human alone decides.
        {2, "No quiero", "quiero", kNoQuiero, {"Habla 2 41 0", "Habla 0 33 0", "Habla 0 28 3"}},
        {2, "Quiero", "no quiero", kQuiero, {"Habla 2 40 0", "Habla 0 45 0"}},
    };
    for (const Caso& c : casos) {
        std::array<std::deque<std::string>, 4> otros;
        if (!c.companero.empty()) otros[2] = {c.companero};
        MesaHumana m({c.humano}, otros);
        m.juego.opciones.NivelJuego = 1;
        PonManos(m.juego, {"R R 1 1", "2 3 4 5", "6 7 S C", "R 4 5 6"});
        m.juego.orden.Mano = static_cast<std::int16_t>(c.mano);
        AsignaOrden(m.juego, 0);
        m.juego.apuestas.EnviteActual = 5;
        m.juego.apuestas.PiedrasDeje = 3;
        m.plataforma.Traza().BorraLlamadasMesa();
        EXPECT_EQ(QuieroNoquieroMasOrdago(m.juego, kGrande, 0), c.respuesta) << c.humano;
        std::vector<std::string> habla;
        for (const auto& l : m.plataforma.Traza().LlamadasMesa())
            if (l.starts_with("Habla")) habla.push_back(l);
        EXPECT_EQ(habla, c.habla) << c.humano;
        const auto avisos = m.Informaciones();
        const bool avisa = c.mano == 2;
        ASSERT_EQ(avisos.size(), 2u - (avisa ? 0 : 1)) << c.humano;
        if (avisa && c.respuesta == kNoQuiero) {
            EXPECT_EQ(avisos.back(), "Como NO SE QUIERE la otra pareja se ha anotado 3 piedras");
        }
    }
}

}  // namespace
