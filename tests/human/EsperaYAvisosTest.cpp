/*
 * Runs the panel's blocking questions to their end on a scripted table and checks what the person
 * was told meanwhile. Script lines such as "espera 36000" let virtual time pass before the answer,
 * so minutes of waiting need no real time. A question returns only once it is answered, so
 * whatever must be seen or done during the wait is put in a repeating timer created beforehand.
 * The later tests set the level, the seats and the stakes, ask or report, and compare the
 * information boxes with the exact texts in order.
 */
#include <gtest/gtest.h>

#include "ComunHumano.h"
#include "human/Preguntas.h"
#include "rules/Lances.h"
#include "rules/Mus.h"

namespace {

// Compared whole with the entries of Informaciones, so other boxes shown during the same wait are
// not counted as reminders.
const std::string kRecordatorio = "Elige una opción del cuadro de la esquina inferior derecha...";

// A choice is taken as the headless player lets go, 300 ms after its press; a slow human is
// reminded every 30 s of the table's ticks with one more impatience icon, and after 13 reminders
// the table is minimised and the count starts again.
TEST(EsperaPanel, Recordatorios)
{
    // The wait before the answer and the reminders it must bring: 29 s falls short of the first,
    // 36 s passes the one at 30 s, and 75 s passes those at 30 and 60 s.
    struct Caso {
        int esperaMs;
        long recordatorios;
    };
    for (const Caso c : {Caso{100, 0}, Caso{29000, 0}, Caso{36000, 1}, Caso{75000, 2}}) {
        MesaHumana m({"espera " + std::to_string(c.esperaMs), "Paso"});
        int iconos = 0;
        // The icons are gone again when the question returns, so their number is sampled every 100
        // ms of the wait and the highest value kept.
        m.juego.plataforma.sistema.CreaTemporizador(
            100, [&] { iconos = std::max(iconos, m.plataforma.Mesa().IconosImpaciencia()); });
        const auto inicio = m.plataforma.Reloj().MilisegundosVirtuales();
        EXPECT_EQ(PreguntaApertura(m.juego, kGrande), 0);
        const auto informaciones = m.Informaciones();
        EXPECT_EQ(std::count(informaciones.begin(), informaciones.end(), kRecordatorio),
                  c.recordatorios)
            << c.esperaMs;
        EXPECT_EQ(iconos, c.recordatorios) << c.esperaMs;
        EXPECT_EQ(m.plataforma.Mesa().IconosImpaciencia(), 0);
        EXPECT_EQ(m.plataforma.mesa.EstadoVentanaMesa(), EstadoVentana::Maximizada);
        const auto tarda = m.plataforma.Reloj().MilisegundosVirtuales() - inicio;
        EXPECT_GE(tarda, c.esperaMs);
        // Without reminders the answer may cost no more than the 300 ms of the press: a wait of
        // 100 ms has to end between 100 and 400 ms.
        if (c.recordatorios == 0) {
            EXPECT_LE(tarda, c.esperaMs + 300) << c.esperaMs;
        }
    }
}

// Back at the table from a help page, a demonstration or the statistics
// (here at 20 s), the human is no idler: the 30 s count from the return.
TEST(EsperaPanel, ElTiempoFueraDeLaMesaNoEsEspera)
{
    // Counted from the return at 20 s, an answer at 36 s comes after only 16 s and brings no
    // reminder, while one at 55 s comes after 35 s and brings one.
    for (const auto& [esperaMs, recordatorios] : {std::pair{36000, 0L}, {55000, 1L}}) {
        MesaHumana m({"espera " + std::to_string(esperaMs), "Paso"});
        const auto inicio = m.plataforma.Reloj().MilisegundosVirtuales();
        // The return happens once. Repeated on every tick it would keep moving the start of the
        // count, and the 55 s case would never reach its reminder.
        bool vuelto = false;
        m.juego.plataforma.sistema.CreaTemporizador(100, [&] {
            if (vuelto || m.plataforma.Reloj().MilisegundosVirtuales() - inicio < 20000) return;
            vuelto = true;
            VueltaAlPanel(m.juego);
        });
        EXPECT_EQ(PreguntaApertura(m.juego, kGrande), 0);
        const auto informaciones = m.Informaciones();
        EXPECT_EQ(std::count(informaciones.begin(), informaciones.end(), kRecordatorio),
                  recordatorios)
            << esperaMs;
    }
}

TEST(EsperaPanel, TrasTreceRecordatoriosSeMinimiza)
{
    // Thirteen reminders take 390 s, so a wait of 480 s minimises the table and leaves about 90 s
    // in which the new count can grow.
    MesaHumana m({"espera 480000", "Paso"});
    int minimizada = 0;
    // Stays at -1 if the table never goes down, which makes the comparison with 13 fail.
    long recordatoriosAlMinimizar = -1;
    // The user restores the window a while after it went down.
    m.juego.plataforma.sistema.CreaTemporizador(1000, [&] {
        if (m.plataforma.mesa.EstadoVentanaMesa() != EstadoVentana::Minimizada) return;
        // Counts the ticks that find the table down. The first notes how many reminders there had
        // been, and the third restores the window, so it stays down for a few seconds.
        if (++minimizada == 1) {
            const auto info = m.Informaciones();
            recordatoriosAlMinimizar = std::count(info.begin(), info.end(), kRecordatorio);
        }
        if (minimizada == 3) m.plataforma.mesa.PonEstadoVentanaMesa(EstadoVentana::Maximizada);
    });
    EXPECT_EQ(PreguntaApertura(m.juego, kGrande), 0);
    EXPECT_EQ(recordatoriosAlMinimizar, 13);
    const auto info = m.Informaciones();
    const auto recordatorios = std::count(info.begin(), info.end(), kRecordatorio);
    EXPECT_GT(recordatorios, 13);
    // The panel's counter holds just the reminders given since the table went down, so the 13
    // before it are taken off the total.
    EXPECT_EQ(m.juego.panel.Recordatorios, recordatorios - 13);
}

// The reminders that minimise the table are those of one prompt: two slow
// answers in a match, together over 13 reminders, leave it up.
TEST(EsperaPanel, LosRecordatoriosEmpiezanConCadaPregunta)
{
    // The first wait brings about 6 reminders and the second about 8. Neither reaches 13 alone,
    // but a count carried over from one question to the next would.
    MesaHumana m({"espera 200000", "Paso", "espera 250000", "Paso"});
    bool minimizada = false;
    m.juego.plataforma.sistema.CreaTemporizador(1000, [&] {
        // Once true it stays true: the window may be up again by the end, so its final state would
        // not show that it had gone down.
        minimizada =
            minimizada || m.plataforma.mesa.EstadoVentanaMesa() == EstadoVentana::Minimizada;
    });
    EXPECT_EQ(PreguntaApertura(m.juego, kGrande), 0);
    EXPECT_EQ(PreguntaApertura(m.juego, kChica), 0);
    const auto info = m.Informaciones();
    EXPECT_GE(std::count(info.begin(), info.end(), kRecordatorio), 13);
    EXPECT_FALSE(minimizada);
}

// On a minimised table the timer holds the game until the window comes back;
// the headless player brings it back when it answers, as a person would.
TEST(EsperaPanel, ElJugadorSinVentanasRestauraLaMesaMinimizada)
{
    MesaHumana m({"espera 12000", "Paso"});
    m.plataforma.mesa.PonEstadoVentanaMesa(EstadoVentana::Minimizada);
    EXPECT_EQ(PreguntaApertura(m.juego, kGrande), 0);
    EXPECT_EQ(m.plataforma.mesa.EstadoVentanaMesa(), EstadoVentana::Maximizada);
    // The 12 s wait is far shorter than this limit, so a game held by the minimised window would
    // show up here as lost time.
    EXPECT_LT(m.plataforma.Reloj().MilisegundosVirtuales(), 30000);
}

// The speaker, a mouth (the same handler) and the minimise icon click as
// every command does, whether sound is on or off.
TEST(EsperaPanel, LosIconosDeLaMesaSuenanAlPulsarlos)
{
    // Voices start off on this table, so the first click comes with them off and turns them on,
    // and the second comes with them on. Both must give the same effect.
    MesaHumana m({});
    const EntradaMesa e = EntradaHumano(m.juego);
    e.clicVoces();
    EXPECT_TRUE(m.juego.opciones.VocesActivadas);
    e.clicMinimizar();
    std::vector<std::string> efectos;
    for (const auto& l : m.plataforma.Traza().LlamadasMesa())
        if (l.starts_with("Efecto")) efectos.push_back(l);
    EXPECT_EQ(efectos, (std::vector<std::string>{"Efecto 10", "Efecto 10"}));
}

// Level-0 and level-1 hints before the opening, by lance and by who cut the
// mus and who is mano; none from level 2 up.
TEST(AvisosNivel, Apertura)
{
    const std::string chica =
        "Es recomendable dejar la CHICA en paso. ⏎Ya se tendrá la oportunidad de meter más "
        "piedras si alguien envida y tenemos buenas cartas.";
    const std::string contraria =
        "La pareja contraria ha cortado el MUS. Siempre PASA, ⏎aunque tengas buenas cartas, ya "
        "tendrás la oportunidad de meter MAS u ORDAGO.";
    const std::string habeis = "Habéis cortado el MUS.";
    const std::string postre =
        "Como eres POSTRE y hablas en último (dentro de tu pareja), ⏎tu compañero ha pasado para "
        "que ENVIDES.";
    const std::string mano =
        "Como eres MANO y tu compañero habla después de tí, ⏎di PASO, que tu compañero ENVIDARA.";
    // `corta` is the seat that cut the mus and `manoSeat` the one that speaks first. Seats 0 and 2
    // are the person's pair, 1 and 3 the other.
    struct Caso {
        int nivel, lance, corta, manoSeat;
        std::vector<std::string> avisos;
    };
    // The chica hint goes alone, whoever cut. Otherwise a cut by seat 1 or 3 gives the single
    // warning to pass, and a cut by 0 or 2 gives two boxes, the second depending on the order
    // within the pair. With mano 1 the turn runs 1, 2, 3, 0 and the partner speaks first; with
    // mano 3 it runs 3, 0, 1, 2 and the person does.
    const std::vector<Caso> casos = {
        {0, kChica, 0, 0, {chica}},
        {1, kChica, 1, 1, {chica}},
        {1, kGrande, 1, 0, {contraria}},
        {0, kJuego, 3, 2, {contraria}},
        {1, kPares, 0, 1, {habeis, postre}},
        {0, kGrande, 2, 2, {habeis, postre}},
        {1, kGrande, 2, 0, {habeis, mano}},
        {0, kJuego, 0, 3, {habeis, mano}},
        {2, kChica, 0, 0, {}},
        {3, kGrande, 1, 0, {}},
    };
    for (const Caso& c : casos) {
        MesaHumana m({"Paso"});
        // MesaHumana starts at level 2, where these hints are silent, so the level has to be set
        // after it is built and before the question.
        m.juego.opciones.NivelJuego = static_cast<std::int16_t>(c.nivel);
        m.juego.mus.CortaMus = static_cast<std::int16_t>(c.corta);
        m.juego.orden.Mano = static_cast<std::int16_t>(c.manoSeat);
        PreguntaApertura(m.juego, c.lance);
        EXPECT_EQ(m.Informaciones(), c.avisos)
            << "nivel " << c.nivel << " lance " << c.lance << " corta " << c.corta;
    }
}

TEST(AvisosNivel, RespuestasYOrdago)
{
    const std::string primera =
        "La pareja contraria ha ENVIDADO o metido MAS piedras. ⏎Como eres MANO indica a tu "
        "compañero que prefieres según tus cartas...";
    const std::string segunda =
        "Tu compañero te ha hecho una recomendación según sus cartas. ⏎Debes tomar una decisión "
        "teniendo en cuenta tus cartas y la recomendación de tu compañero...";
    const std::string ordagoPrimera =
        "La pareja contraria ha metido ORDAGO. ⏎Como eres MANO indica a tu compañero que "
        "prefieres según tus cartas...";
    const std::string ordagoSegunda =
        "La situación es delicada ya que se juega un ORDAGO. ⏎Tu compañero te ha hecho una "
        "recomendación según sus cartas. Debes tomar una decisión teniendo en cuenta la "
        "recomendación de tu compañero...";
    for (const int nivel : {0, 1, 2}) {
        // One key for each of the four questions below. The flag tells whether the person answers
        // first or second in the pair, and since all four share a table the order of the boxes is
        // checked too.
        MesaHumana m({"tecla espacio", "tecla espacio", "tecla espacio", "tecla espacio"});
        m.juego.opciones.NivelJuego = static_cast<std::int16_t>(nivel);
        PreguntaRespuesta(m.juego, true);
        PreguntaRespuesta(m.juego, false);
        PreguntaOrdago(m.juego, true);
        PreguntaOrdago(m.juego, false);
        const std::vector<std::string> esperados =
            nivel <= 1 ? std::vector<std::string>{primera, segunda, ordagoPrimera, ordagoSegunda}
                       : std::vector<std::string>{};
        EXPECT_EQ(m.Informaciones(), esperados) << nivel;
    }
}

TEST(AvisosNivel, DecideMusDelNovato)
{
    for (const int nivel : {0, 1}) {
        MesaHumana m({"Mus"});
        m.juego.opciones.NivelJuego = static_cast<std::int16_t>(nivel);
        m.juego.mus.MusCorrido = true;
        EXPECT_TRUE(DecideMusHumano(m.juego));
        // Only level 0 explains the mus; level 1 already goes without. The hint leaves no line in
        // the history, which holds just the answer.
        EXPECT_EQ(m.Informaciones().size(), nivel == 0 ? 1u : 0u);
        EXPECT_EQ(m.historial, std::vector<std::string>{"Jug0 = Mus"});
    }
}

// The advice after the human's answer names the figures once it is applied.
TEST(AvisosNivel, AvisoRespuesta)
{
    // The answer's code and the stakes as they stand once it has been applied: `envite` is already
    // the raised total, so a raise of 2 that ends at 4 is told as 2 more and 4 in all.
    struct Caso {
        int codigo, envite, deje, bono;
        std::string texto;
    };
    // A refusal adds the bonus to the stones left, 2 + 1 = 3. The ordago text names the 5 stones
    // left without the bonus, and its stake of 1000 is not shown.
    const std::vector<Caso> casos = {
        {kNoQuiero, 4, 2, 1, "Como NO SE QUIERE la otra pareja se ha anotado 3 piedras"},
        {kQuiero, 2, 1, 0, "Como SE QUIERE, en el recuento se anotará las piedras quien gane."},
        {kDosMas, 4, 2, 0,
         "Se ha incrementado el ENVITE en 2 piedras más. ⏎El total de piedras envidadas es 4 "
         "piedras."},
        {kTresMas, 5, 2, 0,
         "Se ha incrementado el ENVITE e 3 piedras más. ⏎El total de piedras envidadas es 5 "
         "piedras."},
        {kCincoMas, 7, 2, 0,
         "Se ha incrementado el ENVITE en 5 piedras más. ⏎El total de piedras envidadas es 7 "
         "piedras."},
        {kDiezMas, 15, 5, 0,
         "Se ha incrementado el ENVITE en 10 piedras más. ⏎El total de piedras envidadas es 15 "
         "piedras."},
        {kOrdago, 1000, 5, 1,
         "Se ha metido ORDAGO. ⏎Si no se quiere, la pareja contraria se lleva 5 piedras."},
    };
    for (const Caso& c : casos) {
        // Level 2 runs the same cases to show that the advice stops after level 1.
        for (const int nivel : {1, 2}) {
            MesaHumana m({});
            m.juego.opciones.NivelJuego = static_cast<std::int16_t>(nivel);
            m.juego.apuestas.EnviteActual = static_cast<std::int16_t>(c.envite);
            m.juego.apuestas.PiedrasDeje = static_cast<std::int16_t>(c.deje);
            m.juego.apuestas.BonoPunto = static_cast<std::int16_t>(c.bono);
            AvisoRespuesta(m.juego, c.codigo);
            EXPECT_EQ(m.Informaciones(),
                      nivel == 1 ? std::vector<std::string>{c.texto} : std::vector<std::string>{});
        }
    }
}

}  // namespace
