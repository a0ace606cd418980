// What the rules announce of a hand, who may know it, and a hand with nobody
// watching.
#include <gtest/gtest.h>

#include <variant>

#include "ComunReglas.h"
#include "rules/FinDePartida.h"
#include "rules/OyenteSucesos.h"
#include "rules/Partida.h"
#include "rules/Sucesos.h"

namespace {

// Keeps every happening, then hands it on to the table's director.
class OyenteQueGraba : public OyenteSucesos {
  public:
    void Oye(Juego& juego, const Suceso& suceso) override
    {
        oidos.push_back(suceso);
        juego.director.Oye(juego, suceso);
    }

    std::vector<Suceso> oidos;
};

// A new match's first hand: seat 3 cuts the mus corrido, every lance is
// passed and the count scores it.
struct PrimeraMano : MesaGuionada {
    PrimeraMano()
        : MesaGuionada({{{"paso", "paso", "paso"},
                         {"mus", "paso", "paso"},
                         {"mus", "paso", "paso", "paso"},
                         {"no mus", "paso", "paso", "paso"}}},
                       5)
    {
        ReiniciaPartida(juego);
        juego.orden.Mano = 3;
        NuevoJuego(juego);
        Resiembra();
        Nuevas();
        plataforma.Traza().BorraLlamadasMesa();
    }
};

template <class T>
std::size_t Primero(const std::vector<Suceso>& sucesos)
{
    for (std::size_t i = 0; i < sucesos.size(); ++i)
        if (std::holds_alternative<T>(sucesos[i].que)) return i;
    return sucesos.size();
}

TEST(Sucesos, CadaCartaLaSabeSoloSuAsientoYLoDemasTodos)
{
    PrimeraMano mesa;
    OyenteQueGraba oyente;
    mesa.juego.oyente = &oyente;
    JuegaMano(mesa.juego);

    int cartas = 0;
    for (const Suceso& s : oyente.oidos) {
        if (const auto* c = std::get_if<CartaRepartida>(&s.que)) {
            ++cartas;
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(s.conocen.Sabe(j), j == c->jugador) << "carta de Jug" << c->jugador;
        } else if (const auto* m = std::get_if<ManoOrdenada>(&s.que)) {
            EXPECT_EQ(s.conocen.asientos, Conocedores::Asiento(m->jugador).asientos);
        } else {
            EXPECT_EQ(s.conocen.asientos, Conocedores::Todos().asientos) << s.que.index();
        }
    }
    EXPECT_EQ(cartas, 16);
    const auto& o = oyente.oidos;
    EXPECT_LT(Primero<MesaRecogida>(o), Primero<SeBaraja>(o));
    EXPECT_LT(Primero<SeBaraja>(o), Primero<CartaRepartida>(o));
    EXPECT_LT(Primero<MusCortado>(o), Primero<EmpiezanLances>(o));
    EXPECT_LT(Primero<Declaracion>(o), Primero<EmpiezaRecuento>(o));
    EXPECT_LT(Primero<EmpiezaRecuento>(o), Primero<ManoTerminada>(o));
    EXPECT_FALSE(mesa.plataforma.Traza().LlamadasMesa().empty());
}

// Nothing is said, drawn, played or waited for, and the history still tells
// the whole hand.
TEST(Sucesos, SinOyenteLaManoSeJuegaCallada)
{
    PrimeraMano mesa;
    mesa.juego.oyente = nullptr;
    mesa.juego.peticiones = nullptr;
    const auto antes = mesa.plataforma.Reloj().MilisegundosVirtuales();
    JuegaMano(mesa.juego);

    EXPECT_TRUE(mesa.plataforma.Traza().LlamadasMesa().empty())
        << mesa.plataforma.Traza().LlamadasMesa().front();
    EXPECT_EQ(mesa.plataforma.Reloj().MilisegundosVirtuales(), antes);
    const auto lineas = mesa.Nuevas();
    for (const char* linea :
         {"((  Nueva baza  ))", "Jug3 = No mus", "<<< Juego >>>", "---Recuento ---\""}) {
        EXPECT_NE(std::find(lineas.begin(), lineas.end(), linea), lineas.end()) << linea;
    }
}

// With neither the director nor the boxes a match ends without a box, a
// question or a file: nothing is saved and the answer is to leave.
TEST(Sucesos, SinPuertasLaPartidaAcabaSinCajasNiFicheros)
{
    for (const bool salvar : {false, true}) {
        MesaGuionada mesa({});
        Juego& j = mesa.juego;
        j.oyente = nullptr;
        j.peticiones = nullptr;
        int guardados = 0;
        j.servicios.SalvaPartida = [&](Juego&) { ++guardados; };
        j.servicios.GuardaRecords = [&](Juego&) { ++guardados; };
        j.opciones.VacasPorPartida = 0;
        j.tanteo.Juegos = {0, static_cast<std::int16_t>(salvar ? 0 : 1)};
        j.partida.SalvarAlTerminar = salvar;
        mesa.plataforma.Traza().BorraLlamadasMesa();

        EXPECT_TRUE(FinDePartida(j));
        EXPECT_EQ(guardados, 0);
        EXPECT_TRUE(mesa.plataforma.Cajas().Avisos().empty());
        EXPECT_TRUE(mesa.plataforma.Traza().LlamadasMesa().empty());
        EXPECT_TRUE(j.partida.SalirDelPrograma);
        EXPECT_EQ(mesa.Nuevas().at(0),
                  salvar ? "--->   Salvar partida" : "*** 1 Juego terminado ***");
    }
}

}  // namespace
