// The trick console: its phrase, its commands and what they do to the game.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "presentation/NombresImagenes.h"
#include "shell/ConsolaTrucos.h"

namespace {

// Answers each input box from a list (none left: Cancelar) and every message
// box at once, as a person would.
struct ConsolaGrabada : VistaConsolaTrucos {
    // Holds a reference to the console's state, because each answer is written there. The answer
    // arrives before PideTexto or MuestraMensaje returns, so the console never has to wait for a
    // person.
    explicit ConsolaGrabada(EstadoConsolaTrucos& estado) : estado(estado) {}
    void PideTexto(const std::string& titulo, const std::string& pregunta) override
    {
        preguntas.push_back(titulo + "|" + pregunta);
        std::optional<std::string> r;
        if (!respuestas.empty()) {
            // The answer leaves the queue before it is delivered, so a question asked from within
            // RespondeConsola would get the next one.
            r = respuestas.front();
            respuestas.pop_front();
        }
        RespondeConsola(estado, r);
    }
    void MuestraMensaje(const std::string& titulo, const std::string& texto) override
    {
        mensajes.push_back(titulo + "|" + texto);
        // A message box has no text to return, so closing it is reported as an empty answer.
        RespondeConsola(estado, std::nullopt);
    }
    void Cierra() override { ++cierres; }

    EstadoConsolaTrucos& estado;
    std::deque<std::optional<std::string>> respuestas;
    std::vector<std::string> preguntas;
    std::vector<std::string> mensajes;
    int cierres = 0;
};

struct Consola {
    MesaDePrueba m;
    EstadoConsolaTrucos estado;
    // Bound to the estado declared just above, which must come first. Copying a Consola would
    // leave the copy's view answering into the original's state.
    ConsolaGrabada vista{estado};

    // Replaces the whole list, so answers left over from an earlier opening cannot leak into this
    // one. The lists in these tests hold the phrase first and the command second.
    void Abre(std::deque<std::optional<std::string>> respuestas)
    {
        vista.respuestas = std::move(respuestas);
        ConsolaTrucos(m.juego, vista, estado);
    }
};

TEST(ConsolaTrucos, FraseEquivocadaOCanceladaCierraSinDecirNada)
{
    for (const auto& frase : {std::optional<std::string>("txoco"), std::optional<std::string>()}) {
        Consola c;
        // The command is queued only as bait: if a bad phrase were let through, a second question
        // would be recorded and the cards would turn up.
        c.Abre({frase, "ver cartas"});
        EXPECT_EQ(c.vista.preguntas.size(), 1u);
        EXPECT_TRUE(c.vista.mensajes.empty());
        EXPECT_FALSE(c.m.juego.dibujoCartas.VerTodasLasCartas);
        EXPECT_EQ(c.vista.cierres, 1);
        EXPECT_FALSE(c.estado.abierta);
    }
}

TEST(ConsolaTrucos, LaFraseSePasaAMinusculasYLaOrdenSeCompara)
{
    Consola c;
    // The mixed-case phrase is accepted, as the second question proves, while the unknown command
    // ends in "Nada de nada".
    c.Abre({"TxOkO", "reset emails"});
    ASSERT_EQ(c.vista.preguntas.size(), 2u);
    EXPECT_EQ(c.vista.preguntas[0], "Trucos del Borinda|Introduce la frase clave\r\n\r\ntx..");
    EXPECT_EQ(c.vista.preguntas[1], std::string("Trucos del Borinda|") + kOrdenesConsola);
    EXPECT_EQ(c.vista.mensajes, (std::vector<std::string>{"Borinda|Nada de nada"}));
    // Only the phrase is lowered. A capital, a trailing space or an empty text is enough for a
    // command not to match. Each one gets a new console, so a single message is expected every
    // time.
    for (const char* orden : {"Ver cartas", "ver cartas ", "", "ordago"}) {
        Consola otra;
        otra.Abre({"txoko", orden});
        EXPECT_EQ(otra.vista.mensajes, (std::vector<std::string>{"Borinda|Nada de nada"})) << orden;
    }
}

TEST(ConsolaTrucos, VerCartasPoneBocaArribaLasTapadas)
{
    Consola c;
    c.m.juego.cartas.CartasJugador[1][0] = 15;
    // Face down to begin with, so the image of card 15 can only appear on the table because of the
    // command.
    c.m.juego.cartas.EstadoCarta[1][0] = kCartaBocaAbajo;
    c.Abre({"txoko", "ver cartas"});
    EXPECT_EQ(c.vista.mensajes, (std::vector<std::string>{"Borinda|Las cartas se ven"}));
    EXPECT_EQ(c.m.plataforma.Mesa().Dibujo().cartas[1][0].imagen, ImagenCarta(15));
    c.Abre({"txoko", "no ver cartas"});
    // Asks only that the face is gone, without fixing which image replaces it. The second opening
    // reuses the same console, so it also shows that the first left it ready to open again.
    EXPECT_NE(c.m.plataforma.Mesa().Dibujo().cartas[1][0].imagen, ImagenCarta(15));
}

TEST(ConsolaTrucos, JuegoNosotrosConDosJuegosDaUnaVaca)
{
    Consola c;
    // Two games already won, so the one granted completes the set: the games go from 2 back to 0
    // and the vacas from 0 to 1.
    c.m.juego.tanteo.Juegos = {2, 1};
    c.m.juego.tanteo.Piedras = {5, 7};
    c.Abre({"txoko", "juego nosotros"});
    EXPECT_EQ(c.vista.mensajes, (std::vector<std::string>{"Borinda|Un juegos para nosotros"}));
    EXPECT_EQ(c.m.juego.tanteo.Vacas[0], 1);
    EXPECT_EQ(c.m.juego.tanteo.Juegos[0], 0);
}

TEST(ConsolaTrucos, VerBarajaDiceLosRangosQueQuedanDelUltimoAlSiguiente)
{
    Consola c;
    MesaCartas& cartas = c.m.juego.cartas;
    cartas.CartasBaraja[0] = 9;   // already dealt
    cartas.CartasBaraja[1] = 10;  // an ace
    cartas.CartasBaraja[2] = 12;  // a Tres, a king with 8 kings
    cartas.CartasBaraja[3] = 35;  // past the dealable ones
    // Together with CartasDisponibles these bound the cards still to come: positions 1 and 2.
    // Position 0 lies before the range and position 3 after it.
    cartas.SiguienteCarta = 1;
    cartas.CartasDisponibles = 3;
    c.m.juego.opciones.ReyesPitos4 = false;
    c.Abre({"txoko", "ver baraja"});
    // Read from the end of the range: card 12 at position 2 counts as a king and gives 9, then
    // card 10 at position 1 gives 0. With ReyesPitos4 set, the Tres would not count as a king.
    EXPECT_EQ(c.vista.mensajes, (std::vector<std::string>{"Borinda|Cartas = 9 0"}));
}

TEST(ConsolaTrucos, DuplesYSolomilloDanLaManoAlHumano)
{
    // The two hands differ only in the first card, 9 or 0. The order of the four is checked as
    // well, since each position is compared separately.
    for (const auto& [orden, cartas] :
         {std::pair{"duples", std::array<int, 4>{9, 19, 29, 39}},
          std::pair{"solomillo", std::array<int, 4>{0, 19, 29, 39}}}) {
        Consola c;
        c.Abre({"txoko", orden});
        for (std::size_t h = 0; h < 4; ++h)
            EXPECT_EQ(c.m.juego.cartas.CartasJugador[0][h], cartas[h]) << orden << h;
        // These commands end without a message box, unlike the others tested here.
        EXPECT_TRUE(c.vista.mensajes.empty());
    }
}

}  // namespace
