// The message windows as the core sees them: it waits for an answer that
// comes back later through the entry, and it tells a platform what each box
// shows and how its backgrounds are painted.
#include <gtest/gtest.h>

#include <memory>

#include "ComunPruebas.h"
#include "base/EsperaCajas.h"
#include "presentation/AspectoCajas.h"
#include "presentation/Degradados.h"
#include "presentation/NombresImagenes.h"
#include "presentation/ServiciosMesa.h"

namespace {

// Boxes that answer only when the test says, as a person does.
class CajasQueEsperan : public CajasSinVentanas {
  public:
    using CajasSinVentanas::CajasSinVentanas;
    // Keeps the callbacks so that the test can answer later, while the core is still waiting.
    void ConectaEntradaCajas(EntradaCajas e) override { entrada = std::move(e); }
    void MuestraAviso(TipoMensaje, const std::string& texto) override { Anota("Aviso " + texto); }
    void CierraAviso() override { Anota("CierraAviso"); }
    // Only notes the text and gives no answer, so the core has to go on waiting until Responde's
    // timer fires.
    void MuestraPregunta(TipoMensaje, const std::string& texto) override
    {
        Anota("Pregunta " + texto);
    }
    void CierraPregunta() override { Anota("CierraPregunta"); }

    EntradaCajas entrada;
    std::vector<std::string> vistas;

  private:
    void Anota(std::string linea) { vistas.push_back(std::move(linea)); }
};

// A whole platform built by hand around the waiting boxes. The members are built in the order
// written, so the parts come before the Plataforma that refers to them, and juego comes last.
struct MesaQueEspera {
    MomentoLocal inicio{2025, 1, 5, 12, 0, 0, 0};
    TrazaMesa traza;
    // The clock is handed mesa before mesa is built; that is valid only as long as its constructor
    // keeps the reference and does not use the object.
    RelojSinVentanas reloj{inicio, mesa};
    MesaSinVentanas mesa{traza, reloj};
    CajasQueEsperan cajas{traza};
    SonidoSinVentanas sonido{traza};
    PintorSinVentanas pintor{traza};
    Plataforma plataforma{reloj, cajas, mesa, sonido, pintor};
    Juego juego{plataforma, 1};

    // The entry's call, due after ms of the wait.
    void Responde(int ms, std::function<void(EntradaCajas&)> respuesta)
    {
        // The timer outlives this call: its id lives with the callback.
        auto id = std::make_shared<int>(0);
        *id = reloj.CreaTemporizador(ms, [this, id, respuesta] {
            // The answer comes in through the stored entry, in the middle of the wait, just as a
            // click on a real box would.
            respuesta(cajas.entrada);
            // Stopped after its first firing, so one Responde gives one answer and can't also
            // answer a later box.
            reloj.ParaTemporizador(*id);
        });
    }
};

}  // namespace

TEST(EsperaCajas, LaPreguntaYElAvisoEsperanEnPausaHastaQueLlegaLaRespuesta)
{
    MesaQueEspera m;
    // Scheduled first, because Pregunta does not return until it is answered.
    m.Responde(1000, [](EntradaCajas& e) { e.respuestaPregunta(false); });
    EXPECT_FALSE(Pregunta(m.juego, TipoMensaje::Pregunta, "¿Seguro?"));
    EXPECT_TRUE(m.juego.ventanas.RespuestaNo);
    EXPECT_GE(m.reloj.MilisegundosVirtuales(), 1000);
    // The bound leaves room for the wait noticing the answer at its next step, and still fails if
    // it took a second step more.
    EXPECT_LT(m.reloj.MilisegundosVirtuales(), 1000 + 400);  // answered within one 250 ms step

    m.Responde(2000, [](EntradaCajas& e) { e.avisoLeido(); });
    Aviso(m.juego, TipoMensaje::Cruz, "Leído");
    EXPECT_TRUE(m.juego.ventanas.AvisoLeido);
    EXPECT_FALSE(m.juego.ventanas.avisoVisible);
    // Each box is closed after its answer and before the next one is shown.
    EXPECT_EQ(m.cajas.vistas, (std::vector<std::string>{"Pregunta ¿Seguro?", "CierraPregunta",
                                                        "Aviso Leído", "CierraAviso"}));
}

TEST(EsperaCajas, UnAvisoMientrasOtroEsperaSeDescarta)
{
    MesaQueEspera m;
    m.Responde(500, [&m](EntradaCajas& e) {
        // Runs inside the wait of the first box. If this call waited too, the line below would not
        // be reached and neither box would ever be answered.
        EsperaAviso(m.juego, TipoMensaje::Atencion, "segundo");  // returns at once
        e.avisoLeido();
    });
    EsperaAviso(m.juego, TipoMensaje::Atencion, "primero");
    EXPECT_EQ(m.cajas.vistas, (std::vector<std::string>{"Aviso primero", "CierraAviso"}));
}

TEST(AspectoCajas, TituloDibujoFondoYBotonesDeCadaCaja)
{
    struct Caso {
        ClaseCaja clase;
        TipoMensaje tipo;
        int icono;
        int degradado;
        std::vector<std::string> botones;
    };
    const std::vector<std::string> siNo = {" Aceptar ", " Cancelar   "};
    const std::vector<std::string> leido = {" Aceptar  "};
    // A question keeps background 26 whatever its type, while a notice changes it with the type.
    // Types without a picture of their own fall back to the question mark in a question and to the
    // information icon in a notice. The last two classes have no buttons, as they ask for no
    // answer.
    const Caso casos[] = {
        {ClaseCaja::Pregunta, TipoMensaje::Atencion, MensajeAtencion, 26, siNo},
        {ClaseCaja::Pregunta, TipoMensaje::Cruz, MensajeCruz, 26, siNo},
        {ClaseCaja::Pregunta, TipoMensaje::Informacion, MensajeInformacion, 26, siNo},
        {ClaseCaja::Pregunta, TipoMensaje::Pregunta, MensajePregunta, 26, siNo},
        {ClaseCaja::Pregunta, TipoMensaje::Imagen, MensajePregunta, 26, siNo},
        {ClaseCaja::Aviso, TipoMensaje::Atencion, MensajeAtencion, 26, leido},
        {ClaseCaja::Aviso, TipoMensaje::Cruz, MensajeCruz, 22, leido},
        {ClaseCaja::Aviso, TipoMensaje::Pregunta, MensajeInformacion, 20, leido},
        {ClaseCaja::Aviso, TipoMensaje::Imagen, MensajeInformacion, 20, leido},
        {ClaseCaja::Informacion, TipoMensaje::Informacion, MensajeInformacion, 20, {}},
        {ClaseCaja::Mensaje, TipoMensaje::Informacion, MensajeInformacion, 30, {}},
    };
    for (const Caso& c : casos) {
        const AspectoCaja a = AspectoDeCaja(c.clase, c.tipo);
        // Turned into numbers so that a failing case can be told from its message.
        const auto clase = static_cast<int>(c.clase);
        const auto tipo = static_cast<int>(c.tipo);
        EXPECT_EQ(a.icono, ImagenIconoMensaje(c.icono)) << clase << " " << tipo;
        EXPECT_EQ(a.degradado, c.degradado) << clase << " " << tipo;
        std::vector<std::string> botones;
        for (const BotonCaja& b : a.botones)
            botones.push_back(b.texto);
        EXPECT_EQ(botones, c.botones) << clase << " " << tipo;
        // The message box alone has no title.
        EXPECT_EQ(a.titulo, c.clase == ClaseCaja::Mensaje ? "" : "Información del MUS");
    }
    const AspectoCaja pregunta = AspectoDeCaja(ClaseCaja::Pregunta, TipoMensaje::Pregunta);
    EXPECT_EQ(pregunta.botones[0].imagen, ImagenIconoMensaje(MensajeVisto));
    EXPECT_EQ(pregunta.botones[1].imagen, ImagenIconoMensaje(MensajeCruz));
}

TEST(AspectoCajas, EnUnaPantallaDe1024x768)
{
    // The factors are taken against a window of 640 x 400: 1024 / 640 = 1.6 and 768 / 400 = 1.92.
    // The font uses the smaller one.
    const FactoresEscala f = FactoresDeVentana(1024, 768);
    EXPECT_DOUBLE_EQ(f.x, 1.6);
    EXPECT_DOUBLE_EQ(f.y, 1.92);
    EXPECT_DOUBLE_EQ(f.fuente, 1.6);
    EXPECT_EQ(PixelesFuente(10, f), 21);  // 200 twips × 1.6 / 15
    // A wide part takes each factor on its side; a small or square one keeps its shape.
    EXPECT_EQ(ControlAPixeles({960, 180, 4800, 1380}, f), (Rectangulo{102, 23, 512, 177}));
    // The position uses both factors but the size only 1.6: 480 twips are 32 pixels, and 32 x 1.6
    // = 51 on both sides, so the square stays square.
    EXPECT_EQ(ControlAPixeles({240, 300, 480, 480}, f), (Rectangulo{26, 38, 51, 51}));
    // Wide but low: the height also takes the width's factor, 16 x 1.6 = 26, where 1.92 would give
    // 31.
    EXPECT_EQ(ControlAPixeles({240, 1620, 5520, 240}, f), (Rectangulo{26, 207, 589, 26}));
    // A wide screen: the width's factor is held to 10/9 of the height's.
    EXPECT_DOUBLE_EQ(FactoresDeVentana(1920, 1000).x, 10.0 / 9.0 * 2.5);
}

TEST(Degradados, CadaCodigoSuEstiloYSuColor)
{
    struct Caso {
        int codigo;
        EstiloDegradado estilo;
        int r, g, b;
    };
    const auto ondulado = EstiloDegradado::Ondulado;
    const auto recto = EstiloDegradado::Recto;
    // Codes 20 to 25 and 30 to 35 run in pairs with the same colour, wavy and straight, except
    // that blue is 160 at 20 and 128 at 30. Code 26 has no straight partner, so 36 is among the
    // unknown codes below.
    const Caso casos[] = {
        {20, ondulado, 0, 0, 160},   {21, ondulado, 0, 128, 0},  {22, ondulado, 160, 0, 0},
        {23, ondulado, 0, 128, 128}, {24, ondulado, 64, 64, 96}, {25, ondulado, 128, 128, 0},
        {26, ondulado, 128, 0, 128}, {30, recto, 0, 0, 128},     {31, recto, 0, 128, 0},
        {32, recto, 160, 0, 0},      {33, recto, 0, 128, 128},   {34, recto, 64, 64, 96},
        {35, recto, 128, 128, 0},
    };
    for (const Caso& c : casos) {
        const auto d = DegradadoDeCodigo(c.codigo);
        // Must stop the test here: the lines below read the value, which an empty optional does
        // not have.
        ASSERT_TRUE(d.has_value()) << c.codigo;
        EXPECT_EQ(d->estilo, c.estilo) << c.codigo;
        EXPECT_EQ((ColorFila{d->rojo, d->verde, d->azul}), (ColorFila{c.r, c.g, c.b})) << c.codigo;
    }
    for (int codigo : {19, 27, 29, 36, 0})
        EXPECT_FALSE(DegradadoDeCodigo(codigo).has_value()) << codigo;
}

TEST(Degradados, FilasDeNegroArribaAlColorAbajoYElCodigoQueNoExiste)
{
    const Degradado recto = *DegradadoDeCodigo(30);
    EXPECT_EQ(ColorDeFila(recto, 0, 100, 768), (ColorFila{0, 0, 0}));
    // At the last row the fraction is 1, so the full colour shows with 15 added to each part: 0 +
    // 15 and 128 + 15.
    EXPECT_EQ(ColorDeFila(recto, 100, 100, 768), (ColorFila{15, 15, 143}));  // (base + 15) × 1
    // The fraction acts twice, first on the colour and then on the sum: (128 x 0.5 + 15) x 0.5 =
    // 39.5, cut to 39; the empty parts give 15 x 0.5 = 7.5, cut to 7.
    EXPECT_EQ(ColorDeFila(recto, 50, 100, 768), (ColorFila{7, 7, 39}));      // (64 + 15) / 2
    // Wavy: (base + 10 + 50 sin(25)) at the bottom, sin(25) = -0.132.
    const Degradado ondulado = *DegradadoDeCodigo(20);
    // 10 - 6.6 leaves about 3.4 to add, so 0 becomes 3 and 160 becomes 163.
    EXPECT_EQ(ColorDeFila(ondulado, 200, 200, 768), (ColorFila{3, 3, 163}));
    // A target under a tenth of the screen waves with k = 50/3: sin(50/3) = -0.812.
    EXPECT_EQ(ColorDeFila(ondulado, 50, 50, 768), (ColorFila{0, 0, 129}));

    MesaDePrueba mesa;
    // The lookup through the game also returns nothing for an unknown code, but it writes the
    // error in the history; DegradadoDeCodigo has no game to write to.
    EXPECT_FALSE(BuscaDegradado(mesa.juego, 27).has_value());
    EXPECT_EQ(mesa.Lineas(kFicheroHistorial).back(),
              "*** ERROR ***  No existe color de formulario degradado 27");
}
