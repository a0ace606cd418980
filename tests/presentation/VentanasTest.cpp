// The message windows: how long the information box stays, and one box of
// each kind at a time.
#include <gtest/gtest.h>

#include <algorithm>

#include "MesaConClips.h"
#include "presentation/ServiciosMesa.h"

TEST(MuestraInformacion, NoventaCaracteresSonNuevePausasDeMedioSegundo)
{
    MesaConClips mesa;
    const std::string texto(90, 'x');
    EXPECT_DOUBLE_EQ(LimiteInformacion(texto), 80);
    EXPECT_DOUBLE_EQ(LimiteInformacion("áé"), 2.0 * 2 / 3 + 20);  // characters, not bytes
    MuestraInformacion(mesa.juego, texto);
    EXPECT_EQ(mesa.Llamadas("ProgresoInformacion").size(), 9u);
    EXPECT_EQ(mesa.Llamadas("ProgresoInformacion").front(), "ProgresoInformacion 12");
    EXPECT_EQ(mesa.Llamadas("ProgresoInformacion").back(), "ProgresoInformacion 100");
    EXPECT_EQ(mesa.Ms(), 9 * 11 * 50);  // each pause of 500 ms sleeps 11 steps
    EXPECT_EQ(mesa.Llamadas("Efecto"), std::vector<std::string>{"Efecto 11"});
    EXPECT_EQ(mesa.Llamadas("CierraInformacion").size(), 1u);
    EXPECT_FALSE(mesa.juego.ventanas.InformacionAbierta);
}

TEST(MuestraInformacion, UnaSegundaSeDescartaYUnClickLaCierra)
{
    MesaConClips mesa;
    int id = 0;
    id = mesa.plataforma.sistema.CreaTemporizador(1000, [&] {
        MuestraInformacion(mesa.juego, "otra");  // dropped, not queued
        CierraInformacion(mesa.juego);           // the click on the box
        mesa.plataforma.sistema.ParaTemporizador(id);
    });
    MuestraInformacion(mesa.juego, std::string(90, 'x'));
    EXPECT_EQ(mesa.Llamadas("Informacion"),
              std::vector<std::string>{"Informacion " + std::string(90, 'x')});
    EXPECT_LT(mesa.Llamadas("ProgresoInformacion").size(), 9u);
    EXPECT_LT(mesa.Ms(), 2000);
    // Closed, the next one shows.
    MuestraInformacion(mesa.juego, "tercera");
    EXPECT_EQ(mesa.Llamadas("Informacion").back(), "Informacion tercera");
}

TEST(Pregunta, UnaALaVezYLaRespuestaQuedaLegible)
{
    MesaConClips mesa;
    mesa.plataforma.Cajas().RespondePreguntas({false});
    EXPECT_FALSE(Pregunta(mesa.juego, TipoMensaje::Pregunta, "¿Seguro?"));
    EXPECT_TRUE(mesa.juego.ventanas.RespuestaNo);
    EXPECT_EQ(mesa.Llamadas("Efecto"), (std::vector<std::string>{"Efecto 11", "Efecto 10"}));
    mesa.juego.ventanas.preguntaVisible = true;  // as while another question waits
    mesa.plataforma.Traza().BorraLlamadasMesa();
    EXPECT_FALSE(Pregunta(mesa.juego, TipoMensaje::Pregunta, "¿Otra?"));
    EXPECT_TRUE(mesa.Llamadas("Pregunta").empty());
}

// The box's sound comes before the box, as a window that opens with a click.
TEST(MuestraInformacion, ElEfectoAntesDeLaCaja)
{
    MesaConClips mesa;
    MuestraInformacion(mesa.juego, "hola");
    const auto& llamadas = mesa.plataforma.Traza().LlamadasMesa();
    const auto efecto = std::find(llamadas.begin(), llamadas.end(), "Efecto 11");
    const auto caja = std::find(llamadas.begin(), llamadas.end(), "Informacion hola");
    ASSERT_NE(efecto, llamadas.end());
    EXPECT_LT(efecto, caja);
}

// The floating message paints before the step it announces: pending events
// run once; MensajeVisible follows it up and down.
TEST(MuestraMensaje, DejaCorrerLosEventosYSeRecuerda)
{
    MesaConClips mesa;
    const int antes = mesa.plataforma.Reloj().VecesProcesado();
    MuestraMensaje(mesa.juego, "Cargando jugadores seleccionados");
    EXPECT_EQ(mesa.plataforma.Reloj().VecesProcesado(), antes + 1);
    EXPECT_TRUE(mesa.juego.ventanas.MensajeVisible);
    EXPECT_EQ(mesa.Llamadas("Mensaje"),
              std::vector<std::string>{"Mensaje Cargando jugadores seleccionados"});
    OcultaMensaje(mesa.juego);
    EXPECT_FALSE(mesa.juego.ventanas.MensajeVisible);
}
