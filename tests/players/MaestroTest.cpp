#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "MesaJugadores.h"
#include "headless/AsientosDeCodigo.h"
#include "players/AsientosDelMaestro.h"
#include "players/BitacoraMano.h"
#include "players/JugadaSilenciosa.h"
#include "players/Maestro.h"
#include "players/MesaDelMaestro.h"
#include "players/Muestreo.h"
#include "players/ResultadosBusqueda.h"
#include "rules/Invariantes.h"
#include "rules/Lances.h"
#include "rules/Partida.h"
#include "rules/ValoresMano.h"
#include "shell/MesaDeJuego.h"

namespace {

// A hand being bet in the Juego: seat 0 (mano) with 31, seat 1 with the 31
// real, seats 2 and 3 without juego, the other 24 cards in the deck. Pair 1
// holds 10 of 30 stones.
struct MesaMaestro : MesaJugadores {
    // maestro is handed the platform, the log and the scripted seats, which must therefore be
    // declared before it: members are built in declaration order, whatever the order of this list.
    explicit MesaMaestro(std::uint64_t semilla = 7)
        : guionados({std::deque<std::string>{"ordago"}, {}, {}, {}}),
          maestro(plataformaMaestro, bitacora, guionados, 32, semilla)
    {
        juego.opciones.PiedrasPorJuego = 30;
        juego.opciones.TreintaYUnaReal = true;
        Manos({"R C S 1", "7 7 7 S", "4 4 5 5", "6 6 5 4"});
        Piedras(5, 10);
        MesaCartas& c = juego.cartas;
        std::array<bool, kNumeroCartas> enMano{};
        for (int j = 0; j < 4; ++j)
            for (int h = 0; h < 4; ++h)
                enMano[c.CartasJugador[j][h]] = true;
        c.SiguienteCarta = 16;
        c.CartasDisponibles = kNumeroCartas;
        // The first sixteen positions stand for the cards already dealt, and the 24 others go from
        // 16 to 39 in card order. The dealt cards must all be different, or a 25th card would be
        // left for 24 places.
        int i = 16;
        for (Carta carta = 0; carta < kNumeroCartas; ++carta)
            if (!enMano[carta]) c.CartasBaraja[i++] = carta;
        bitacora.Envuelve(guionados);
        // The log stands between the game and the scripted seats, so decisions are recorded as
        // they are answered. The pointer is to a member of this same object, which must therefore
        // stay where it was built.
        juego.decisiones = &bitacora;
    }

    // Seat 0's órdago through the log, as the flow asks it; then the
    // Maestro's answer for seat 1, which answers alone.
    int RespuestaAlOrdago()
    {
        EXPECT_EQ(bitacora.EligeApertura(juego, kJuego, 0), 6);
        return maestro.EligeRespuestaOrdago(juego, kJuego, 1, false);
    }

    std::vector<std::string> LineasMaestro() const
    {
        std::vector<std::string> r;
        for (const auto& l : historial)
            if (l.starts_with("Jug1 Maestro")) r.push_back(l);
        return r;
    }

    MesaDelMaestro plataformaMaestro;
    AsientosGuionados guionados;
    BitacoraMano bitacora;
    Maestro maestro;
};

}  // namespace

TEST(Maestro, ConTodoSabidoElOrdagoQueSeGanaValeLasPiedrasQueFaltanYSeQuiere)
{
    MesaMaestro m;
    EXPECT_EQ(m.RespuestaAlOrdago(), kQuiero);
    // Nothing the others may hold beats the 31 real: every playout of
    // "Quiero" wins the game, worth the 20 stones pair 1 still needed.
    const auto lineas = m.LineasMaestro();
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_TRUE(lineas[0].starts_with("Jug1 Maestro: Quiero +20.00, No quiero ")) << lineas[0];
    // The search played on its own table: the match's own draws and score
    // are untouched.
    EXPECT_EQ(m.juego.tanteo.Piedras, (std::array<std::int16_t, 2>{5, 10}));
    EXPECT_EQ(CompruebaMesaYTanteo(m.juego), "");
}

TEST(Maestro, CuentaLasJugadasQueSiguenLoAnotado)
{
    // Its 32 deals, each played with both answers.
    MesaMaestro sigue;
    sigue.RespuestaAlOrdago();
    EXPECT_EQ(sigue.maestro.Jugadas().jugadas, 64);
    EXPECT_EQ(sigue.maestro.Jugadas().validas, 64);
    // After seat 0's órdago the flow asks pair 1 to answer, never seat 2 to
    // open: every playout leaves the notes at its first question.
    MesaMaestro seDesvia;
    seDesvia.bitacora.EligeApertura(seDesvia.juego, kJuego, 0);
    EXPECT_EQ(seDesvia.maestro.Busca(seDesvia.juego, TipoDecision::Apertura, 2, {{0, "Paso"}}), -1);
    EXPECT_EQ(seDesvia.maestro.Jugadas().jugadas, 32);
    EXPECT_EQ(seDesvia.maestro.Jugadas().validas, 0);
}

TEST(Maestro, ConElPensamientoALaVistaLaMesaMuestraLasCifrasDeSuLinea)
{
    MesaMaestro m;
    m.juego.jugadores.MostrarInfoJugador = true;
    m.RespuestaAlOrdago();
    const auto lineas = m.LineasMaestro();
    ASSERT_EQ(lineas.size(), 1u);
    const auto info = m.Llamadas("InfoJugador 1 ");
    ASSERT_FALSE(info.empty());
    // The player's panel gets the log line without its "Jug1 " prefix. Only the last message is
    // compared, so earlier ones are allowed.
    EXPECT_EQ(info.back(), "InfoJugador 1 " + lineas[0].substr(std::string("Jug1 ").size()));
}

TEST(Maestro, LaMismaSemillaDaLaMismaBusquedaYElSorteoDeLaPartidaNoSeToca)
{
    MesaMaestro a(11), b(11), sinBusqueda(11);
    a.RespuestaAlOrdago();
    b.RespuestaAlOrdago();
    // The control table hears the same órdago but does no search, so its next draw is the one a
    // and b must also give if the search took none from the match.
    sinBusqueda.bitacora.EligeApertura(sinBusqueda.juego, kJuego, 0);
    EXPECT_EQ(a.LineasMaestro(), b.LineasMaestro());
    const int siguiente = sinBusqueda.juego.azar.Entero(1000000);
    EXPECT_EQ(a.juego.azar.Entero(1000000), siguiente);
    EXPECT_EQ(b.juego.azar.Entero(1000000), siguiente);
}

TEST(Maestro, UnaSenaImposibleSeDejaDeLadoConUnaLinea)
{
    MesaMaestro m;
    // A caught signal of duples from seat 0, which then said "pares no".
    m.juego.senas.SenaVista[0] = kSenaDuples;
    m.bitacora.TurnoDeSenas(m.juego, 0);
    EXPECT_EQ(m.RespuestaAlOrdago(), kQuiero);
    const auto lineas = m.LineasMaestro();
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0], "Jug1 Maestro: ningún reparto encaja con las señas, las deja de lado");
    EXPECT_TRUE(lineas[1].starts_with("Jug1 Maestro: Quiero +20.00")) << lineas[1];
}

TEST(Maestro, LoQueSabeUnAsientoSaleDeLoDeclaradoYDeLasSenasDeEstaRonda)
{
    MesaMaestro m;
    m.juego.senas.SenaPasada[3] = kSena2Pitos;  // passed to seat 1, its partner
    m.bitacora.TurnoDeSenas(m.juego, 3);
    m.juego.mus.MusesEnMano = 1;           // a later exchange: that signal is stale
    m.juego.senas.SenaVista[0] = kSena31;  // caught from seat 0
    m.bitacora.TurnoDeSenas(m.juego, 0);
    m.bitacora.EligeApertura(m.juego, kJuego, 0);
    const Conocimiento c = QueSabe(*m.bitacora.Tramo(), m.bitacora, 1);
    // For pares and juego, 1 means yes and 0 means no. Seat 0's R C S 1 has no pares but makes 31;
    // seats 2 and 3 add up to 18 and 21, so they have no juego.
    EXPECT_EQ(c.pares, (std::array<std::int8_t, 4>{0, 1, 1, 1}));
    EXPECT_EQ(c.juego, (std::array<std::int8_t, 4>{1, 1, 0, 0}));
    // Seat 3's signal was logged with MusesEnMano at 0 and the count is now 1, so it is left out.
    EXPECT_EQ(c.sena, (std::array<std::int16_t, 4>{kSena31, kSinSena, kSinSena, kSinSena}));
    for (int h = 0; h < 4; ++h)
        EXPECT_TRUE(c.sabida[m.juego.cartas.CartasJugador[1][h]]);
    EXPECT_EQ(std::count(c.sabida.begin(), c.sabida.end(), true), 4);
}

TEST(Maestro, UnRepartoNuncaDaUnaCartaSabidaNiContradiceLoQueSeSabe)
{
    struct Caso {
        const char* nombre;
        Conocimiento conocimiento;
    };
    Conocimiento base;
    base.jugador = 1;
    Conocimiento declarado = base;
    declarado.pares = {0, -1, 1, 0};
    declarado.juego = {1, -1, 0, -1};
    Conocimiento senas = base;
    senas.sena = {kSenaDuples, kSinSena, kSena31, kSinSena};
    const Caso casos[] = {
        {"solo las cartas", base}, {"lo declarado", declarado}, {"las señas", senas}};
    // Whole deals at random, or straight to the hands that agree: the same
    // deals, as often.
    constexpr int kRepartos = 1000;
    for (const Caso& caso : casos) {
        std::array<std::array<std::array<int, kNumeroCartas>, 4>, 2> veces{};
        for (const int intentos : {5000, 0}) {
            MesaMaestro m;
            Conocimiento c = caso.conocimiento;
            const EstadoMano inicio = CapturaMano(m.juego);
            const auto propias = m.juego.cartas.CartasJugador[1];
            for (int h = 0; h < 4; ++h)
                c.sabida[propias[h]] = true;
            MotorMT64 motor(3);
            for (int n = 0; n < kRepartos; ++n) {
                RestauraMano(m.juego, inicio);
                ASSERT_TRUE(RepartoOculto(m.juego, c, Restricciones::Todas, motor, intentos))
                    << caso.nombre;
                EXPECT_EQ(m.juego.cartas.CartasJugador[1], propias) << caso.nombre;
                EXPECT_EQ(CompruebaMesaYTanteo(m.juego), "") << caso.nombre;
                for (int j : {0, 2, 3}) {
                    const ValorAsiento& v = m.juego.valores.asiento[j];
                    if (c.pares[j] >= 0) {
                        EXPECT_EQ(v.TipoPares != 0, c.pares[j] == 1) << caso.nombre;
                    }
                    if (c.juego[j] >= 0) {
                        EXPECT_EQ(v.ValorJuego >= 1, c.juego[j] == 1) << caso.nombre;
                    }
                    if (c.sena[j] != kSinSena) {
                        EXPECT_EQ(m.juego.senas.SenaMerecida[j], c.sena[j]) << caso.nombre;
                    }
                    for (int h = 0; h < 4; ++h)
                        ++veces[intentos == 0][j][m.juego.cartas.CartasJugador[j][h]];
                }
            }
        }
        double mayor = 0;
        for (int j : {0, 2, 3})
            for (int carta = 0; carta < kNumeroCartas; ++carta)
                mayor = std::max(mayor, std::abs(veces[0][j][carta] - veces[1][j][carta]) /
                                            static_cast<double>(kRepartos));
        EXPECT_LT(mayor, 0.07) << caso.nombre;
    }
}

TEST(Maestro, UnConocimientoImposibleNoCuelgaYAfloja)
{
    MesaMaestro m;
    Conocimiento c;
    c.jugador = 1;
    for (int h = 0; h < 4; ++h)
        c.sabida[m.juego.cartas.CartasJugador[1][h]] = true;
    c.sena[2] = kSenaDuples;
    c.pares[2] = 0;
    MotorMT64 motor(5);
    EXPECT_FALSE(RepartoOculto(m.juego, c, Restricciones::Todas, motor, 500));
    // Without the signal only "pares no" is left for seat 2, which can be met, so this level
    // succeeds where the full one gave up.
    EXPECT_TRUE(RepartoOculto(m.juego, c, Restricciones::SinSenas, motor, 500));
    // A card known in two places leaves one place without a card to fill it.
    c.sabida[m.juego.cartas.CartasBaraja[20]] = true;
    EXPECT_FALSE(RepartoOculto(m.juego, c, Restricciones::SoloCartas, motor, 500));
}

TEST(Maestro, ElResultadoDeUnaManoSeMideEnPiedrasHastaElJuego)
{
    struct Caso {
        const char* nombre;
        Tanteo despues;
        double paraLaPareja1;
    };
    Tanteo antes;
    antes.Piedras = {25, 10};
    const auto tanteo = [](std::int16_t p0, std::int16_t p1, std::int16_t j0, std::int16_t j1,
                           std::int16_t v0 = 0) {
        Tanteo t;
        t.Piedras = {p0, p1};
        t.Juegos = {j0, j1};
        t.Vacas = {v0, 0};
        return t;
    };
    // A win puts the stones back to 0, so subtracting scores would mislead: in the second row it
    // would give (0 - 10) - (0 - 25) = 15. The winner gains what it lacked, 30 - 10 = 20, and the
    // loser's stones are not counted. Only the first row is a plain difference, 6 - 2 = 4.
    const Caso casos[] = {
        {"piedras sueltas", tanteo(27, 16, 0, 0), +6 - 2},
        {"órdago ganado por la pareja 1: las 20 que le faltaban", tanteo(0, 0, 0, 1), +20},
        {"juego ganado por la pareja 0: sus 5, y las de la 1 se pierden", tanteo(0, 0, 1, 0), -5},
        {"vaca ganada por la pareja 0", tanteo(0, 0, 0, 0, 1), -5},
    };
    for (const Caso& caso : casos) {
        EXPECT_DOUBLE_EQ(ValorDelResultado(antes, caso.despues, 30, 1), caso.paraLaPareja1)
            << caso.nombre;
        EXPECT_DOUBLE_EQ(ValorDelResultado(antes, caso.despues, 30, 0), -caso.paraLaPareja1)
            << caso.nombre;
    }
}

TEST(Maestro, LaBitacoraGuardaLasPalabrasDichasConLasManosQueSiguenEnJuego)
{
    MesaJugadores m;
    m.Manos({"R C S 1", "7 7 7 S", "4 4 5 5", "6 6 5 4"});
    AsientosGuionados guion(
        {std::deque<std::string>{"mus", "paso", "paso", "mus"}, {"no mus", "envido"}, {}, {}});
    BitacoraMano bitacora;
    bitacora.Envuelve(guion);
    bitacora.DecideMus(m.juego, 0);
    bitacora.DecideMus(m.juego, 1);
    bitacora.EligeApertura(m.juego, kGrande, 0);
    EXPECT_EQ(bitacora.Indicios().size(), 2u) << "el corte del mus, ya en la grande";
    bitacora.EligeApertura(m.juego, kGrande, 1);
    bitacora.EligeApertura(m.juego, kChica, 0);
    const auto& indicios = bitacora.Indicios();
    // Five decisions have been asked for and four are listed: the latest one is not yet evidence.
    // The same holds above, with three asked and two listed.
    ASSERT_EQ(indicios.size(), 4u);
    EXPECT_EQ(indicios[1].tipo, TipoDecision::Mus);
    EXPECT_EQ(indicios[1].jugador, 1);
    EXPECT_EQ(indicios[1].valor, 0);
    // A mus decision belongs to no lance, hence -1, and its valor of 0 is the "no mus". In the
    // opening below, 1 is the envido.
    EXPECT_EQ(indicios[1].lance, -1);
    EXPECT_EQ(indicios[3].tipo, TipoDecision::Apertura);
    EXPECT_EQ(indicios[3].jugador, 1);
    EXPECT_EQ(indicios[3].lance, kGrande);
    EXPECT_EQ(indicios[3].valor, 1);
    // After a discard the hands are others: nothing said before speaks of them.
    m.juego.mus.MusesEnMano = 1;
    bitacora.DecideMus(m.juego, 0);
    EXPECT_TRUE(bitacora.Indicios().empty());
}

TEST(Maestro, UnRepartoPesaMenosSiLoQueSeDijoAntesNoCuadraConSusCartas)
{
    MesaMaestro m;
    // Seat 0 envided the grande earlier: the sensible player does so with
    // two kings, not with one.
    const Indicio envido{CapturaMano(m.juego), TipoDecision::Apertura, 0, kGrande, 1};
    const MesaCartas conUnRey = m.juego.cartas;
    MesaMaestro otra;
    otra.Manos({"R R C S", "7 7 7 S", "4 4 5 5", "6 6 5 4"});
    const MesaCartas conDosReyes = otra.juego.cartas;
    // The table passed first is the same in all three calls; what is weighed is the candidate
    // deal. One king does not fit the envido, yet that deal keeps a tenth of its weight instead of
    // being ruled out.
    EXPECT_DOUBLE_EQ(PesoDeIndicios(m.juego, conUnRey, {envido}, 1), 0.1);
    EXPECT_DOUBLE_EQ(PesoDeIndicios(m.juego, conDosReyes, {envido}, 1), 1.0);
    // A seat's own words say nothing of the cards it cannot see.
    EXPECT_DOUBLE_EQ(PesoDeIndicios(m.juego, conUnRey, {envido}, 0), 1.0);
}

TEST(Maestro, LaEleccionNoSeFiaDeUnaVentajaQueCabeEnElRuido)
{
    // Per deal: a wild órdago, listed first, and a steady pass.
    struct Caso {
        const char* nombre;
        double ordagoGanado;  // the órdago's result on the deals where it wins
        double ruido;
        std::size_t eleccion;
    };
    // Winning 22 and losing 20 on alternate deals gives a mean of 1 with results 21 away on either
    // side, a standard error of about 2.1 over 100 deals, more than the lead. With 60 the mean is
    // 20 against an error of about 4.
    const Caso casos[] = {
        {"una ventaja pequeña con mucho ruido no basta", 22, 1, 1},
        {"sin exigir nada gana la mejor media", 22, 0, 0},
        {"una ventaja clara se juega aunque haya ruido", 60, 1, 0},
    };
    for (const Caso& caso : casos) {
        ResultadosBusqueda r(2);
        for (int k = 0; k < 100; ++k)
            r.Anota(1, {k % 2 == 0 ? caso.ordagoGanado : -20.0, 0.0});
        EXPECT_EQ(r.Eleccion(caso.ruido), caso.eleccion) << caso.nombre;
    }
}

TEST(Maestro, LaLineaDiceLaReglaQueEligioConSusCifras)
{
    // The same órdago against a steady pass, with 3 standard errors asked.
    struct Caso {
        double ordagoGanado;
        const char* porque;
    };
    const Caso casos[] = {
        {22, "la más segura: Ordago le saca +1.00, pero con ±2.10 no llega a 3 errores típicos"},
        {60, "le saca +20.00 a Paso, la más segura, con ±4.00: pasa de 3 errores típicos"},
        {10, "la más segura, y ninguna le saca ventaja"},
    };
    for (const Caso& caso : casos) {
        ResultadosBusqueda r(2);
        for (int k = 0; k < 100; ++k)
            r.Anota(1, {k % 2 == 0 ? caso.ordagoGanado : -20.0, 0.0});
        EXPECT_EQ(Porque(r.Juicio(3), {"Ordago", "Paso"}, 3), caso.porque);
    }
    // Of two that clear the noise, the firmer lead is played, and said so.
    ResultadosBusqueda r(3);
    for (int k = 0; k < 100; ++k)
        r.Anota(1, {k % 2 == 0 ? 60.0 : -20.0, 0.0, 10.0 + k % 2});
    EXPECT_EQ(Porque(r.Juicio(3), {"Ordago", "Paso", "Envido"}, 3),
              "le saca +10.50 a Paso, la más segura, con ±0.05: pasa de 3 errores típicos, la "
              "ventaja más firme de 2");
}

TEST(Maestro, UnRepartoSinPesoNoCuentaEnLasMedias)
{
    ResultadosBusqueda r(2);
    EXPECT_TRUE(r.Vacios());
    r.Anota(0, {100, -100});
    EXPECT_TRUE(r.Vacios());
    r.Anota(1, {1, 2});
    r.Anota(3, {5, 2});
    // The sums are divided by the total weight: (1 * 1 + 3 * 5) / 4 = 4 and (1 * 2 + 3 * 2) / 4 =
    // 2. The deal of weight 0 leaves no trace.
    EXPECT_DOUBLE_EQ(r.Media(0), 4);
    EXPECT_DOUBLE_EQ(r.Media(1), 2);
    EXPECT_EQ(r.Eleccion(0), 0u);
}

TEST(Maestro, EnUnaMesaQueNoMienteSiempreHayUnRepartoQueEncaja)
{
    // Whole matches of one game with the Maestro in every seat and characters
    // that never bluff: every signal passed or caught and every declaration
    // is true, so some deal always agrees with what a seat knows.
    int senas = 0, senasDelAsiento0 = 0, busquedas = 0;
    std::vector<std::string> sinReparto;
    for (std::uint64_t semilla = 1; semilla <= 40; ++semilla) {
        MesaDePrueba p({2025, 1, 5, 12, 0, 0, 0}, semilla);
        Juego& juego = p.juego;
        juego.registro.historialEnFichero = false;
        std::vector<std::string> historial;
        juego.registro.espiaHistorial = [&](std::string_view l) { historial.emplace_back(l); };
        juego.opciones.VacasPorPartida = 0;
        juego.opciones.NivelJuego = 3;
        juego.opciones.VocesActivadas = false;
        juego.opciones.JugadorGlobalQueJuega = {0, 1, 5, 12};  // the most skilled at signals
        MesaDeJuego mesa(juego);
        for (int j = 1; j <= 3; ++j)
            juego.jugadores.rasgos[j].TendenciaFarol = 0;
        MesaDelMaestro plataformaMaestro;
        BitacoraMano bitacora;
        Maestro maestro(plataformaMaestro, bitacora, mesa.Otros(), 12, semilla);
        AsientosDelMaestro asientos(mesa.Asientos(), maestro, {true, true, true, true});
        bitacora.Envuelve(asientos);
        juego.decisiones = &bitacora;
        ReiniciaPartida(juego);
        BucleDePartida(juego);
        for (const std::string& l : historial) {
            if (l.find("pasada seña") != std::string::npos) ++senas;
            if (l.starts_with("Jug0 pasada seña")) ++senasDelAsiento0;
            if (l.find(" Maestro: ") != std::string::npos && l.find(" -> ") != std::string::npos)
                ++busquedas;
            if (l.find("ningún reparto encaja") != std::string::npos ||
                l.find("farol") != std::string::npos)
                sinReparto.push_back("semilla " + std::to_string(semilla) + ": " + l);
        }
    }
    EXPECT_EQ(sinReparto, std::vector<std::string>{});
    EXPECT_GT(busquedas, 100);
    // The signals were there to be met, the Maestro at seat 0's among them.
    EXPECT_GT(senas, 10) << busquedas;
    EXPECT_GT(senasDelAsiento0, 0);
}

// The sampler values each listed hand once for all the seats it tests.
TEST(Maestro, ElBonoDelAsientoSoloSumaAlValorDePares)
{
    for (const bool reyes4 : {false, true})
        for (Carta a = 0; a < kNumeroCartas; ++a)
            for (Carta b = a + 1; b < kNumeroCartas; ++b)
                for (Carta c = b + 1; c < kNumeroCartas; ++c)
                    for (Carta d = c + 1; d < kNumeroCartas; ++d) {
                        const std::array<Carta, 4> fila{a, b, c, d};
                        const ValorAsiento sinBono = ValoraMano(fila, reyes4, true, 0);
                        for (int bono = 1; bono <= 3; ++bono) {
                            ValorAsiento esperado = sinBono;
                            esperado.ValorPares += bono;
                            const ValorAsiento v = ValoraMano(fila, reyes4, true, bono);
                            const auto campos = [](const ValorAsiento& x) {
                                return std::tie(x.ValorGrande, x.ValorChica, x.TipoPares,
                                                x.ValorPares, x.PuntosJuego, x.ValorJuego,
                                                x.TieneTreintaYUnaReal);
                            };
                            ASSERT_TRUE(campos(v) == campos(esperado))
                                << a << " " << b << " " << c << " " << d << " bono " << bono;
                        }
                    }
}
