// The table window's layout and hit-testing, without a window.
#include <gtest/gtest.h>

#include "presentation/DibujoCartas.h"
#include "presentation/DisenoMesa.h"
#include "presentation/NombresImagenes.h"
#include "presentation/SeguimientoVentana.h"

namespace {

// The centre of a rectangle of pixels.
std::pair<int, int> Centro(const Rectangulo& r)
{
    return {r.izquierda + r.ancho / 2, r.arriba + r.alto / 2};
}

MesaDibujada MesaConPanel(std::vector<std::string> rotulos, int bajada)
{
    MesaDibujada m;
    m.panel.visible = true;
    m.panel.rotulos = std::move(rotulos);
    m.panel.bajada = bajada;
    return m;
}

}  // namespace

TEST(DisenoMesa, FactoresDeUnaPantallaDe1024x768)
{
    const FactoresEscala f = FactoresDeVentana(1024, 768);
    EXPECT_DOUBLE_EQ(f.x, 1.6);
    EXPECT_DOUBLE_EQ(f.y, 1.92);
    EXPECT_DOUBLE_EQ(f.fuente, 1.6);
    // The design's width fills the window; a 10-point font is 21 pixels.
    EXPECT_EQ(APixeles({0, 0, 9600, 6000}, f), (Rectangulo{0, 0, 1024, 768}));
    EXPECT_EQ(PixelesFuente(10, f), 21);
    // A wide window keeps the width at most 10/9 of the height's factor.
    const FactoresEscala ancha = FactoresDeVentana(2560, 1080);
    EXPECT_DOUBLE_EQ(ancha.x, 10.0 / 9.0 * ancha.y);
}

TEST(DisenoMesa, LosControlesPequenosOCuadradosGuardanSuForma)
{
    const FactoresEscala f = FactoresDeVentana(1024, 768);
    // An option label (174 high): both sides by x.
    EXPECT_EQ(ControlAPixeles({0, 0, 2004, 174}, f), (Rectangulo{0, 0, 214, 19}));
    // A square icon under 500: by x; a tall box: its height by y.
    EXPECT_EQ(ControlAPixeles({0, 0, 276, 276}, f).alto, 29);
    EXPECT_EQ(ControlAPixeles({0, 0, 2400, 1200}, f).alto, 154);
}

TEST(DisenoMesa, UnPanelDeDosOpcionesBajaSieteRotulos)
{
    const MesaDibujada dos = MesaConPanel({"  Quiero  ", "  No quiero  "}, 7);
    const MesaDibujada ocho = MesaConPanel(std::vector<std::string>(8, "  Paso  "), 1);
    // The last label of both panels ends at the same bottom line.
    EXPECT_EQ(LugarOpcion(dos.panel, 1).Abajo(), LugarOpcion(ocho.panel, 7).Abajo());
    EXPECT_EQ(
        LugarOpcion(dos.panel, 0).arriba - LugarOpcion(MesaConPanel({"a", "b"}, 0).panel, 0).arriba,
        7 * 174);
    // The lowered panel stays inside the window, and so does the full one with its bar.
    EXPECT_LE(LugarPanel(dos.panel).Abajo(), kAltoMesa);
}

TEST(DisenoMesa, ElTiempoParaSenasQuedaDentroDelPanel)
{
    // The mus prompt has five options; a lance may have eight.
    for (const std::size_t opciones : {2u, 5u, 8u}) {
        SCOPED_TRACE(opciones);
        PanelDibujado panel;
        panel.rotulos.assign(opciones, "  Paso  ");
        panel.tiempoSenas = true;  // and then the panel is not lowered
        const Rectangulo marco = LugarPanel(panel);
        const Rectangulo ultima = LugarOpcion(panel, static_cast<int>(opciones) - 1);
        const Rectangulo rotulo = LugarTiempoSenas(panel);
        const Rectangulo barra = LugarBarraSenas(panel);
        EXPECT_GE(rotulo.arriba, ultima.Abajo());
        EXPECT_GE(barra.arriba, rotulo.Abajo());
        EXPECT_LE(barra.Abajo(), marco.Abajo());
        EXPECT_LE(marco.Abajo(), kAltoMesa);
    }
}

constexpr std::array<int, 4> kSinPersonajes{};

TEST(DisenoMesa, UnClicLlegaAlControlQueSeVe)
{
    const FactoresEscala f = FactoresDeVentana(1024, 768);
    MesaDibujada m = MesaConPanel({"  Mus  ", "  No hay mus  "}, 7);
    const GeometriaCartas g = GeometriaCartasMesa({});
    for (int h = 0; h < 4; ++h)
        m.cartas[0][static_cast<std::size_t>(h)] =
            AspectoCarta(g, {}, 0, h, h, kCartaBocaArriba, 0, false);

    auto [ox, oy] = Centro(ControlAPixeles(LugarOpcion(m.panel, 1), f));
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, ox, oy), (ControlMesa{ControlMesa::Opcion, 1}));
    // Where an eighth option would be, a two-option panel has nothing.
    auto [vx, vy] = Centro(ControlAPixeles(LugarOpcion(m.panel, -3), f));
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, vx, vy).tipo, ControlMesa::Ninguno);

    // Overlapping cards: the later slot is on top; the earlier one shows at its left edge.
    const Rectangulo c1 = APixeles(m.cartas[0][1].lugar, f);
    const Rectangulo c2 = APixeles(m.cartas[0][2].lugar, f);
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, c1.izquierda + 2, c1.arriba + 5),
              (ControlMesa{ControlMesa::Carta, 1}));
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, c2.izquierda + 2, c2.arriba + 5),
              (ControlMesa{ControlMesa::Carta, 2}));
    m.cartas[0][2] = AspectoCarta(g, m.cartas[0][2], 0, 2, 2, kCartaOculta, 0, false);
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, c2.izquierda + c2.ancho - 2, c2.arriba + 5).tipo,
              ControlMesa::Carta);  // slot 3 or nothing, never the hidden card
    EXPECT_NE(HitMesa(m, kSinPersonajes, f, c2.izquierda + 2, c2.arriba + 5),
              (ControlMesa{ControlMesa::Carta, 2}));

    auto [dx, dy] = Centro(ControlAPixeles(LugarDescarte(), f));
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, dx, dy).tipo, ControlMesa::Ninguno);
    m.controlDescarte = true;
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, dx, dy).tipo, ControlMesa::Descarte);

    // The right toolbar's minimise and close icons.
    auto [mx, my] = Centro(ControlAPixeles(LugarIconoBarra(1, 2), f));
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, mx, my).tipo, ControlMesa::Minimizar);
    auto [cx, cy] = Centro(ControlAPixeles(LugarIconoBarra(1, 3), f));
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, cx, cy).tipo, ControlMesa::Cerrar);

    // The seen-signal panel stands where the choice panel was.
    m.panelSenas = true;
    auto [sx, sy] = Centro(ControlAPixeles(LugarOpcionSena(3), f));
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, sx, sy), (ControlMesa{ControlMesa::OpcionSena, 3}));
    m.panelSenas = false;
    m.panel.visible = false;
    EXPECT_EQ(HitMesa(m, kSinPersonajes, f, ox, oy).tipo, ControlMesa::Ninguno);
}

TEST(DisenoMesa, LosClicsDeLaBarraLasCarasYLaPausa)
{
    const FactoresEscala f = FactoresDeVentana(1920, 1080);
    const std::array<int, 4> personajes{0, 4, 8, 12};
    MesaDibujada m = MesaConPanel({"  Mus  ", "  No hay mus  "}, 7);
    const auto en = [&](const Rectangulo& control) {
        auto [x, y] = Centro(ControlAPixeles(control, f));
        return HitMesa(m, personajes, f, x, y);
    };
    const auto enDibujo = [&](const Rectangulo& dibujo) {
        auto [x, y] = Centro(APixeles(dibujo, f));
        return HitMesa(m, personajes, f, x, y);
    };
    EXPECT_EQ(en(LugarIconoBarra(0, 0)).tipo, ControlMesa::Voces);
    EXPECT_EQ(en(LugarIconoBarra(0, 1)), (ControlMesa{ControlMesa::Ayuda, 0}));
    EXPECT_EQ(en(LugarIconoBarra(0, 4)), (ControlMesa{ControlMesa::Ayuda, 2}));
    EXPECT_EQ(en(LugarIconoBarra(0, 3)).tipo, ControlMesa::Estadisticas);
    EXPECT_EQ(en(LugarMarcador()).tipo, ControlMesa::Estadisticas);
    EXPECT_EQ(en(LugarIconoBarra(0, 5)).tipo, ControlMesa::Ninguno);  // the activity light
    // The save button takes clicks only while it shows.
    EXPECT_EQ(en(LugarIconoBarra(1, 0)).tipo, ControlMesa::Ninguno);
    m.botonSalvar = true;
    EXPECT_EQ(en(LugarIconoBarra(1, 0)).tipo, ControlMesa::Salvar);
    EXPECT_EQ(en(LugarIconoBarra(1, 1)).tipo, ControlMesa::Pausa);

    // The seen-signal buttons name the seat they point at.
    EXPECT_EQ(en(LugarBotonSena(0)).tipo, ControlMesa::Ninguno);
    m.botonesSena = true;
    EXPECT_EQ(en(LugarBotonSena(0)), (ControlMesa{ControlMesa::BotonSena, 1}));
    EXPECT_EQ(en(LugarBotonSena(1)), (ControlMesa{ControlMesa::BotonSena, 3}));

    // A mouth switches the voices; the rest of the head tells who plays there.
    const GeometriaPersonaje g = GeometriaDePersonaje(8);
    EXPECT_EQ(enDibujo(g.cara[ParteBoca]), (ControlMesa{ControlMesa::Voces, 2}));
    const Rectangulo frente{g.cabeza.izquierda, g.cabeza.arriba, g.cabeza.ancho, 60};
    EXPECT_EQ(enDibujo(frente), (ControlMesa{ControlMesa::InfoJugador, 2}));
    // Food takes clicks only where a picture lies.
    EXPECT_NE(enDibujo(LugarComidaBebida(1, 4)).tipo, ControlMesa::Comida);
    m.comidaBebida[1] = "Comida.png";
    EXPECT_EQ(enDibujo(LugarComidaBebida(1, 4)), (ControlMesa{ControlMesa::Comida, 1}));

    // The pause box lies over everything while it shows.
    m.pausaVisible = true;
    EXPECT_EQ(en(LugarCajaPausa()).tipo, ControlMesa::Pausa);
}

TEST(DisenoMesa, ElTeclado)
{
    MesaDibujada m = MesaConPanel({"  Mus  ", "  No hay mus  ", "  Meto 10  "}, 6);
    using A = AccionTecla;
    EXPECT_EQ(AccionTeclaMesa(m, -1, TeclaMesa::Abajo, 0), (A{A::MueveFoco, 1}));
    EXPECT_EQ(AccionTeclaMesa(m, -1, TeclaMesa::Arriba, 0), (A{A::MueveFoco, 2}));
    EXPECT_EQ(AccionTeclaMesa(m, 2, TeclaMesa::Abajo, 0), (A{A::MueveFoco, 0}));
    EXPECT_EQ(AccionTeclaMesa(m, 0, TeclaMesa::Arriba, 0), (A{A::MueveFoco, 2}));
    EXPECT_EQ(AccionTeclaMesa(m, 2, TeclaMesa::Intro, 0), (A{A::Opcion, 2}));
    EXPECT_EQ(AccionTeclaMesa(m, -1, TeclaMesa::Intro, 0), (A{A::Opcion, 0}));
    EXPECT_EQ(AccionTeclaMesa(m, 0, TeclaMesa::Caracter, ' '), (A{A::Caracter, ' '}));
    EXPECT_EQ(AccionTeclaMesa(m, 0, TeclaMesa::Caracter, '2'), (A{A::Caracter, '2'}));
    // While the discard waits: 1..4 mark cards and Enter confirms.
    m.panel.visible = false;
    m.controlDescarte = true;
    EXPECT_EQ(AccionTeclaMesa(m, 0, TeclaMesa::Caracter, '2'), (A{A::Carta, 1}));
    EXPECT_EQ(AccionTeclaMesa(m, 0, TeclaMesa::Intro, 0), (A{A::Descarte, 0}));
    EXPECT_EQ(AccionTeclaMesa(m, 0, TeclaMesa::Abajo, 0), (A{}));
    // The pause key pauses; while the pause box shows, space and Enter
    // continue and nothing else plays.
    EXPECT_EQ(AccionTeclaMesa(m, 0, TeclaMesa::Pausa, 0), (A{A::Pausa, 0}));
    m.pausaVisible = true;
    for (const auto& [tecla, caracter] :
         {std::pair{TeclaMesa::Pausa, 0}, {TeclaMesa::Intro, 0}, {TeclaMesa::Caracter, int{' '}}})
        EXPECT_EQ(AccionTeclaMesa(m, 0, tecla, caracter), (A{A::Pausa, 0}));
    m.panel.visible = true;
    for (const auto& [tecla, caracter] : {std::pair{TeclaMesa::Caracter, int{'1'}},
                                          {TeclaMesa::Caracter, int{'m'}},
                                          {TeclaMesa::Abajo, 0}})
        EXPECT_EQ(AccionTeclaMesa(m, 0, tecla, caracter), (A{}));
}

TEST(DisenoMesa, ElEstadoDeLaVentana)
{
    struct Paso {
        bool min, max, cubre;
        EstadoVentana espera;
    };
    // Minimised is reported with maximised set too; a restore from minimised
    // and a window that never was maximised stay "maximised"; only a real
    // restore of a maximised window that then leaves the screen is normal.
    const std::vector<std::vector<Paso>> casos = {
        {{true, true, true, EstadoVentana::Minimizada}},
        {{false, false, false, EstadoVentana::Maximizada}},
        {{false, true, true, EstadoVentana::Maximizada},
         {true, true, true, EstadoVentana::Minimizada},
         {false, false, true, EstadoVentana::Maximizada}},
        {{false, true, true, EstadoVentana::Maximizada},
         {false, false, true, EstadoVentana::Maximizada},
         {false, false, false, EstadoVentana::Normal},
         {false, false, false, EstadoVentana::Normal}},
    };
    for (std::size_t c = 0; c < casos.size(); ++c) {
        SeguimientoVentana s;
        for (std::size_t i = 0; i < casos[c].size(); ++i) {
            const Paso& p = casos[c][i];
            s.Cambia(p.min, p.max, p.cubre);
            EXPECT_EQ(s.Estado(), p.espera) << "caso " << c << " paso " << i;
        }
    }
}

TEST(DisenoMesa, LosConsejosDeLoQueHayBajoElRaton)
{
    const FactoresEscala f = FactoresDeVentana(1920, 1080);
    const std::array<int, 4> personajes{0, 4, 8, 12};
    MesaDibujada m;
    m.baraja.lugar = 2;
    auto [bx, by] = Centro(APixeles(LugarBaraja(2), f));
    EXPECT_EQ(ConsejoMesa(m, personajes, f, bx, by),
              "El jugador a la derecha de la baraja es el Mano");
    m.baraja.lugar = kBarajaOculta;
    EXPECT_EQ(ConsejoMesa(m, personajes, f, bx, by), "");
    auto [ox, oy] = Centro(APixeles(GeometriaDePersonaje(8).cara[ParteBoca], f));
    EXPECT_EQ(ConsejoMesa(m, personajes, f, ox, oy), "Click para hablar o callar");
    auto [px, py] = Centro(ControlAPixeles(LugarIconoBarra(1, 1), f));
    EXPECT_EQ(ConsejoMesa(m, personajes, f, px, py), "Pausar el Juego");
    // While paused the pictures blink; the tooltip holds.
    m.pausaVisible = true;
    for (const bool continuar : {true, false}) {
        m.pausaContinuar = continuar;
        EXPECT_EQ(ConsejoMesa(m, personajes, f, px, py), "Continuar el Juego");
    }
    m.pausaVisible = false;
    const std::pair<Rectangulo, std::string> controles[] = {
        {LugarIconoBarra(0, 1), "Ayuda de esta pantalla"},
        {LugarIconoBarra(0, 2), "Ayuda e instrucciones del Borinda"},
        {LugarIconoBarra(0, 3), "Estadísticas de la partida"},
        {LugarIconoBarra(0, 4), "Página web del Borinda"},
        {LugarRotuloPareja(1), "Click para ver estadísticas del tanteo"},
        {LugarPiedrasPareja(0), "Piedras de nosotros"},
        {LugarPiedrasPareja(1), "Piedras de ellos"},
        {LugarJuegoPareja(0, 2), "Juegos que hemos hecho nosotros"},
        {LugarJuegoPareja(1, 0), "Juegos que han hecho ellos"},
        {LugarVacaPareja(0, m.marcador.huecosJuego, 0), "Vacas que hemos hecho nosotros"},
        {LugarVacaPareja(1, m.marcador.huecosJuego, 0), "Vacas que han hecho ellos"},
    };
    for (const auto& [lugar, consejo] : controles) {
        auto [x, y] = Centro(ControlAPixeles(lugar, f));
        EXPECT_EQ(ConsejoMesa(m, personajes, f, x, y), consejo);
    }
    m.iconosImpaciencia = {3, 1, 0, 7, 2};
    auto [ix, iy] = Centro(ControlAPixeles(LugarIconoImpaciencia(4), f));
    EXPECT_EQ(ConsejoMesa(m, personajes, f, ix, iy), "Eres muy lento");
}
