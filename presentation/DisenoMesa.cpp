/*
 * Gives the rectangle of each table piece in design twips and answers, from those rectangles, what
 * a click or a tooltip at a pixel refers to. HitMesa and ConsejoMesa scale the rectangles with the
 * window's factors and test them one after another; the first match wins, so the order of the
 * tests decides between overlapping pieces. AccionTeclaMesa uses no places and reads the record
 * alone. Nothing is remembered between calls: the record, the characters and the factors passed in
 * decide each answer.
 */
#include "presentation/DisenoMesa.h"

#include <algorithm>

#include "presentation/NombresImagenes.h"
#include "presentation/Pantalla.h"

namespace {

constexpr int kAltoOpcion = 174;
constexpr int kAnchoOpcion = 2004;
// Left edge of the rows themselves; the frames around them reach 40 twips further on each side,
// hence the -40 and +80 below.
constexpr int kIzquierdaPanel = 7480;
constexpr int kArribaPanel = 4100;
constexpr int kAltoBarraSenas = 120;
constexpr int kAltoLineaConsejo = 150;

int OpcionesPanel(const PanelDibujado& panel)
{
    // The same limit of eight is applied to clicks and keys, so a label past the eighth gets
    // neither room nor an answer. Change all of them together.
    return static_cast<int>(std::min<std::size_t>(panel.rotulos.size(), 8));
}

bool Dentro(const Rectangulo& r, int x, int y)
{
    // The right and bottom edges are outside, so of two rows that touch only one claims the shared
    // edge: design row 4274 belongs to the first option, not to the title above it. An empty
    // rectangle holds no point.
    return r.ancho > 0 && r.alto > 0 && x >= r.izquierda && x < r.Derecha() && y >= r.arriba &&
           y < r.Abajo();
}

bool Visible(const MesaDibujada& mesa, PiezaMesa pieza)
{
    return mesa.piezas[static_cast<std::size_t>(pieza)];
}

}  // namespace

Rectangulo LugarBaraja(int lugar)
{
    static constexpr Punto kLugares[4] = {{2700, 5004}, {6804, 4932}, {6300, 3828}, {3132, 3852}};
    // An index out of range takes the nearest entry instead of reading past the table: -1 gives
    // place 0 and 7 gives place 3.
    const Punto p = kLugares[std::clamp(lugar, 0, 3)];
    return {p.x, p.y, 504, 324};
}

Rectangulo LugarBurbuja(int asiento)
{
    // The right seat's oval ends inside the design's width, which is all a
    // window shows; the left seat's starts right of the clocks.
    static constexpr Rectangulo kOvalos[4] = {{5436, 4860, 4092, 552},
                                              {5800, 330, 3729, 550},
                                              {2805, 0, 4092, 550},
                                              {840, 330, 4040, 550}};
    return kOvalos[std::clamp(asiento, 0, 3)];
}

Rectangulo LugarColaBurbuja(int asiento)
{
    const Rectangulo ovalo = LugarBurbuja(asiento);
    // From the oval towards whoever speaks: the human sits below its left end.
    if (asiento == 0) return {ovalo.izquierda - 280, ovalo.arriba + 150, 300, 300};
    // Centred under the oval and overlapping it by 40, so no gap shows between them. For seat 1
    // that is 5800 + 1864 - 150 = 7514 across and 880 - 40 = 840 down.
    return {ovalo.izquierda + ovalo.ancho / 2 - 150, ovalo.Abajo() - 40, 300, 300};
}

Rectangulo LugarNombre(int asiento, int personaje)
{
    // The human's name goes below the cards, which reach down to 5819, and
    // above the window's bottom even where labels grow with the width.
    static constexpr Rectangulo kNombres[5] = {{4188 - 600, 5820, 1200, 160},
                                               {7164 - 600, 828, 1200, 200},
                                               {4104 - 600, 468, 1200, 200},
                                               {1008 - 600, 792, 1200, 200},
                                               {6100, 20, 1900, 170}};
    Rectangulo r = kNombres[std::clamp(asiento, 0, 4)];
    // The human, the version label and a seat without a character keep the place from the table
    // above.
    if (asiento < 1 || asiento > 3 || personaje <= 0) return r;
    // Beside what the character wears on the head, on the side of the
    // table's middle (left of the one across), never across it.
    const Rectangulo cima = GeometriaDePersonaje(personaje).capas[CapaCima];
    constexpr int kHolgura = 60;
    // Seat 3 gets its name to the right of the headwear, seats 1 and 2 to the left, where the
    // label's own width must be taken off as well. The height stays the table's.
    r.izquierda = asiento == 3 ? cima.Derecha() + kHolgura : cima.izquierda - kHolgura - r.ancho;
    return r;
}

Rectangulo LugarPanel(const PanelDibujado& panel)
{
    const int opciones = OpcionesPanel(panel);
    // One row for the title, one per option and, with the signal time, a caption row and the bar.
    // Three options with the time take 174 * 4 + 174 + 120 = 990, or 1070 with the frame.
    const int alto =
        kAltoOpcion * (1 + opciones) + (panel.tiempoSenas ? kAltoOpcion + kAltoBarraSenas : 0);
    // bajada counts rows, not twips: each unit lowers the frame by 174, and the title and options
    // follow by the same amount.
    return {kIzquierdaPanel - 40, kArribaPanel + panel.bajada * kAltoOpcion - 40, kAnchoOpcion + 80,
            alto + 80};
}

Rectangulo LugarTituloPanel(const PanelDibujado& panel)
{
    return {kIzquierdaPanel, kArribaPanel + panel.bajada * kAltoOpcion, kAnchoOpcion, kAltoOpcion};
}

Rectangulo LugarOpcion(const PanelDibujado& panel, int indice)
{
    Rectangulo r = LugarTituloPanel(panel);
    // The extra row skips the title, so option 0 of a panel that is not lowered starts at 4274. An
    // index past the last option is allowed and is how the signal caption and bar find their rows.
    r.arriba += (indice + 1) * kAltoOpcion;
    return r;
}

// Right below the last option: the panel is only as tall as its options.
Rectangulo LugarTiempoSenas(const PanelDibujado& panel)
{
    return LugarOpcion(panel, OpcionesPanel(panel));
}

Rectangulo LugarBarraSenas(const PanelDibujado& panel)
{
    // One row below the caption. With three options the caption starts at 4796 and the bar at
    // 4970, ending at 5090, just where the 990 twips of rows end.
    Rectangulo r = LugarOpcion(panel, OpcionesPanel(panel) + 1);
    r.alto = kAltoBarraSenas;
    return r;
}

Rectangulo LugarPanelSenas()
{
    // Always one row above eight signal rows, and never lowered, unlike the choice panel.
    return {kIzquierdaPanel - 40, kArribaPanel - 40, kAnchoOpcion + 80, kAltoOpcion * 9 + 80};
}

Rectangulo LugarOpcionSena(int indice)
{
    return {kIzquierdaPanel, kArribaPanel + (indice + 1) * kAltoOpcion, kAnchoOpcion, kAltoOpcion};
}

Rectangulo LugarBotonSena(int lado)
{
    return lado == 0 ? Rectangulo{7100, 2500, 1500, 240} : Rectangulo{1000, 2500, 1500, 240};
}

Rectangulo LugarDescarte()
{
    return {6380, 5600, 1060, 260};
}
Rectangulo LugarEstado()
{
    return {180, 4500, 1800, 192};
}

Rectangulo LugarReloj(int reloj)
{
    // Both above the left seat's name.
    return reloj == 0 ? Rectangulo{20, 10, 780, 370} : Rectangulo{20, 400, 780, 370};
}

Rectangulo LugarTituloReloj(int reloj)
{
    const Rectangulo zona = LugarReloj(reloj);
    return {zona.izquierda, zona.arriba, zona.ancho, 160};
}

Rectangulo LugarCifrasReloj(int reloj)
{
    const Rectangulo zona = LugarReloj(reloj);
    // The digits end at 165 + 200 = 365, inside the clock's height of 370, and start 5 below the
    // caption.
    return {zona.izquierda, zona.arriba + 165, zona.ancho, 200};
}

Rectangulo LugarMarcador()
{
    return {120, 4760, 2400, 1070};
}

namespace {

// The top left of pair 0's (Nosotros) or pair 1's (Ellos) rows of the board.
// The square pictures grow with the width, up to 10/9 of the height's
// factor: even then the last row ends above the scene's bottom edge.
Punto EsquinaPareja(int pareja)
{
    const Rectangulo zona = LugarMarcador();
    // Each pair uses 500 twips, the label row and then the pictures from 250 to 500, so a step of
    // 540 leaves 40 between pairs. The second pair ends at 1040 of the board's 1070.
    return {zona.izquierda, zona.arriba + std::clamp(pareja, 0, 1) * 540};
}

}  // namespace

Rectangulo LugarRotuloPareja(int pareja)
{
    const Punto p = EsquinaPareja(pareja);
    return {p.x, p.y, 760, 220};
}

Rectangulo LugarPiedrasPareja(int pareja)
{
    const Punto p = EsquinaPareja(pareja);
    // The label ends at 760, the stones run from 780 to 1000 and the count starts at 1040;
    // widening one means moving those after it.
    return {p.x + 780, p.y, 220, 220};
}

Rectangulo LugarCuentaPiedras(int pareja)
{
    const Punto p = EsquinaPareja(pareja);
    return {p.x + 1040, p.y, 300, 220};
}

Rectangulo LugarJuegoPareja(int pareja, int indice)
{
    const Punto p = EsquinaPareja(pareja);
    return {p.x + indice * 280, p.y + 250, 250, 250};
}

Rectangulo LugarVacaPareja(int pareja, int huecosJuego, int indice)
{
    // Cows continue the row of games, pushed 120 further to set the groups apart. With three game
    // slots the first cow starts 3 * 280 + 120 = 960 from the pair's left edge.
    Rectangulo r = LugarJuegoPareja(pareja, huecosJuego + indice);
    r.izquierda += 120;
    return r;
}

Rectangulo LugarIconoImpaciencia(int indice)
{
    static constexpr Punto kLugares[8] = {{2300, 3300}, {7000, 3300}, {4700, 2900}, {2000, 4100},
                                          {7300, 4000}, {3500, 3000}, {6000, 3000}, {2600, 2700}};
    const Punto p = kLugares[std::clamp(indice, 0, 7)];
    return {p.x, p.y, 276, 276};
}

Rectangulo LugarPlanta(int indice)
{
    // On the wall between the heads, in the corners and on the table between the hands.
    static constexpr Punto kLugares[8] = {{3100, 300},  {5900, 300},  {60, 1500},   {9000, 1000},
                                          {3600, 3300}, {5500, 3300}, {7300, 4200}, {1200, 4000}};
    const Punto p = kLugares[std::clamp(indice, 0, 7)];
    return {p.x, p.y, 560, 700};
}

Rectangulo LugarConsejo(int lineas)
{
    constexpr int kAbajo = 4040;  // over the choice panel with its signal bar
    // The bottom edge is fixed and the panel grows upwards. Eight lines take 1280 and put the top
    // at 2760, just below the icon, which ends at 2740; a line count of zero still gets room for
    // one.
    const int alto = std::clamp(lineas, 1, kLineasConsejo) * kAltoLineaConsejo + 80;
    return {7440, kAbajo - alto, 2084, alto};
}

Rectangulo LugarLineaConsejo(int lineas, int indice)
{
    const Rectangulo marco = LugarConsejo(lineas);
    // Pass the same line count as for the frame, because the frame's top depends on it. The 40
    // above the first line and the 40 left below the last make up the 80 added to the height.
    return {marco.izquierda + 50, marco.arriba + 40 + indice * kAltoLineaConsejo, marco.ancho - 100,
            kAltoLineaConsejo};
}

Rectangulo LugarIconoConsejo()
{
    return {9250, 2470, 270, 270};
}

Rectangulo LugarCajaPausa()
{
    return {3606, 2100, 2400, 1200};
}
Rectangulo LugarBarraIzquierda()
{
    return {816, 0, 6 * 300, 300};
}
Rectangulo LugarBarraDerecha()
{
    return {8352, 0, 4 * 300, 300};
}

Rectangulo LugarIconoBarra(int barra, int posicion)
{
    const Rectangulo b = barra == 0 ? LugarBarraIzquierda() : LugarBarraDerecha();
    // Each icon sits in a cell of 300 with a margin of 22 on both sides, 22 + 256 + 22. Position 2
    // on the left starts at 816 + 22 + 600 = 1438.
    return {b.izquierda + 22 + posicion * 300, b.arriba + 22, 256, 256};
}

Rectangulo LugarInfoJugador(int asiento, int personaje)
{
    const GeometriaPersonaje g = GeometriaDePersonaje(personaje);
    // The human's box, and that of a seat without a character, has no head to follow and takes a
    // fixed place.
    if (asiento == 0 || personaje <= 0) return {3300, 3000, 3000, 700};
    const int ancho = 3000;
    // Inside the design's width: a window shows no more.
    const int izquierda =
        std::clamp(g.cabeza.izquierda - g.cabeza.ancho / 2, 0, kAnchoDiseno - ancho);
    return {izquierda, g.cabeza.arriba, ancho, 700};
}

Rectangulo LugarComidaBebida(int asiento, int personaje)
{
    constexpr int kAncho = 564;
    constexpr int kAlto = 516;
    // There is no place for the human's food, so seat 0 is treated as seat 1.
    const int a = std::clamp(asiento, 1, 3);
    const auto hueco = [&](int h) {
        // Food follows the hand: beside the character's card markers if there is one, otherwise
        // beside the design's cards.
        return personaje > 0 ? PosicionCartaColocada(personaje, h) : PosicionCartaDiseno(a, h);
    };
    // Below the fan for the side seats (towards the table's centre), beside it
    // for the seat across.
    if (a == 1) return {hueco(0).x + 200, hueco(0).y + kAltoReverso + 80, kAncho, kAlto};
    if (a == 3)
        return {hueco(3).x + kAnchoReverso - 200 - kAncho, hueco(3).y + kAltoReverso + 80, kAncho,
                kAlto};
    return {hueco(3).x + kAnchoReverso + 100, hueco(3).y + 20, kAncho, kAlto};
}

ControlMesa HitMesa(const MesaDibujada& mesa, const std::array<int, 4>& personajes,
                    const FactoresEscala& f, int x, int y)
{
    // Controls are scaled by ControlAPixeles, while cards, food and the characters' pictures go
    // through APixeles; keep each piece with its own scaling.
    const auto en = [&](const Rectangulo& lugar) {
        return Dentro(ControlAPixeles(lugar, f), x, y);
    };
    // Index 1 tells the box from the pause icon in the bar, which answers 0. A point outside the
    // box goes on to the tests below.
    if (mesa.pausaVisible && en(LugarCajaPausa())) return {ControlMesa::Pausa, 1};
    // The signal list takes the place of the choice panel, whose options get no clicks while it is
    // open.
    if (mesa.panelSenas) {
        for (int i = 0; i < 8; ++i)
            if (en(LugarOpcionSena(i))) return {ControlMesa::OpcionSena, i};
    } else if (mesa.panel.visible) {
        const int n = static_cast<int>(std::min<std::size_t>(mesa.panel.rotulos.size(), 8));
        for (int i = 0; i < n; ++i)
            if (en(LugarOpcion(mesa.panel, i))) return {ControlMesa::Opcion, i};
    }
    if (mesa.controlDescarte && en(LugarDescarte())) return {ControlMesa::Descarte, 0};
    if (mesa.consejo.icono && en(LugarIconoConsejo())) return {ControlMesa::Consejo, 0};
    // The index handed back is the seat beside the button, 1 or 3, not the side.
    if (mesa.botonesSena)
        for (int lado = 0; lado < 2; ++lado)
            if (en(LugarBotonSena(lado))) return {ControlMesa::BotonSena, lado == 0 ? 1 : 3};
    if (en(LugarIconoBarra(0, 0))) return {ControlMesa::Voces, 0};
    // Statistics sits between the help icons, so positions 1, 2 and 4 give help 0, 1 and 2.
    for (int i = 0; i < 2; ++i)
        if (en(LugarIconoBarra(0, 1 + i))) return {ControlMesa::Ayuda, i};
    if (en(LugarIconoBarra(0, 3))) return {ControlMesa::Estadisticas, 0};
    if (en(LugarIconoBarra(0, 4))) return {ControlMesa::Ayuda, 2};
    if (mesa.botonSalvar && en(LugarIconoBarra(1, 0))) return {ControlMesa::Salvar, 0};
    if (en(LugarIconoBarra(1, 1))) return {ControlMesa::Pausa, 0};
    if (en(LugarIconoBarra(1, 2))) return {ControlMesa::Minimizar, 0};
    if (en(LugarIconoBarra(1, 3))) return {ControlMesa::Cerrar, 0};
    // Seat 0's cards overlap; the later slot lies on top.
    for (int h = 3; h >= 0; --h) {
        // A hidden slot is passed over, so the click can reach a card lying under it.
        const CartaEnMesa& c = mesa.cartas[0][static_cast<std::size_t>(h)];
        if (c.Visible() && Dentro(APixeles(c.lugar, f), x, y)) return {ControlMesa::Carta, h};
    }
    // Tested after the cards, so a card that reaches over the status line or the board keeps its
    // click.
    if (en(LugarEstado()) || en(LugarMarcador())) return {ControlMesa::Estadisticas, 0};
    for (int asiento = 1; asiento <= 3; ++asiento) {
        const int personaje = personajes[static_cast<std::size_t>(asiento)];
        if (!mesa.comidaBebida[static_cast<std::size_t>(asiento)].empty() &&
            Dentro(APixeles(LugarComidaBebida(asiento, personaje), f), x, y))
            return {ControlMesa::Comida, asiento};
    }
    // A separate loop after the food of all the seats, so that a dish in front of any character is
    // found before the picture behind it.
    for (int asiento = 1; asiento <= 3; ++asiento) {
        const int personaje = personajes[static_cast<std::size_t>(asiento)];
        if (personaje <= 0) continue;
        const GeometriaPersonaje g = GeometriaDePersonaje(personaje);
        // The mouth goes before the head: in the other order a point inside both would only ever
        // open the information.
        if (Dentro(APixeles(g.cara[ParteBoca], f), x, y)) return {ControlMesa::Voces, asiento};
        if (Dentro(APixeles(g.cabeza, f), x, y)) return {ControlMesa::InfoJugador, asiento};
    }
    return {};
}

namespace {

std::string ConsejoMarcador(const MesaDibujada& mesa, const FactoresEscala& f, int x, int y)
{
    const auto en = [&](const Rectangulo& lugar) {
        return Dentro(ControlAPixeles(lugar, f), x, y);
    };
    const int huecosJuego = mesa.marcador.huecosJuego;
    for (int pareja = 0; pareja < 2; ++pareja) {
        const bool nosotros = pareja == 0;
        if (en(LugarRotuloPareja(pareja))) return "Click para ver estadísticas del tanteo";
        if (en(LugarPiedrasPareja(pareja)))
            return nosotros ? "Piedras de nosotros" : "Piedras de ellos";
        // Visibility is part of the loop's condition, so hidden pictures end the loop at once and
        // give no tooltip.
        for (int i = 0; i < huecosJuego && Visible(mesa, PiezaMesa::DibujosJuegos); ++i)
            if (en(LugarJuegoPareja(pareja, i)))
                return nosotros ? "Juegos que hemos hecho nosotros" : "Juegos que han hecho ellos";
        for (int i = 0; i < mesa.marcador.huecosVaca && Visible(mesa, PiezaMesa::DibujosVacas); ++i)
            if (en(LugarVacaPareja(pareja, huecosJuego, i)))
                return nosotros ? "Vacas que hemos hecho nosotros" : "Vacas que han hecho ellos";
    }
    return {};
}

}  // namespace

std::string ConsejoMesa(const MesaDibujada& mesa, const std::array<int, 4>& personajes,
                        const FactoresEscala& f, int x, int y)
{
    if (mesa.pausaVisible && Dentro(ControlAPixeles(LugarCajaPausa(), f), x, y))
        return "Pulse aquí para continuar el juego";
    // When saving is not offered its slot has an empty text, and pointing at it ends the search
    // without a tooltip.
    const std::string derecha[4] = {mesa.botonSalvar ? "Salvar partida" : "",
                                    mesa.pausaVisible ? "Continuar el Juego" : "Pausar el Juego",
                                    "Minimizar y ocultar el Borinda.",
                                    "Click para cerrar el Borinda"};
    for (int i = 0; i < 4; ++i)
        if (Dentro(ControlAPixeles(LugarIconoBarra(1, i), f), x, y)) return derecha[i];
    static constexpr const char* kIzquierda[6] = {
        "Click para activar y desactivar las voces y el sonido",
        "Ayuda de esta pantalla",
        "Ayuda e instrucciones del Borinda",
        "Estadísticas de la partida",
        "Página web del Borinda",
        "Control ejecución del juego"};
    // Position 5 answers even when the sound and help icons are hidden; the other five depend on
    // that piece.
    for (int i = 0; i < 6; ++i)
        if ((i == 5 || Visible(mesa, PiezaMesa::IconosSonidoYAyuda)) &&
            Dentro(ControlAPixeles(LugarIconoBarra(0, i), f), x, y))
            return kIzquierda[i];
    if (mesa.consejo.icono && Dentro(ControlAPixeles(LugarIconoConsejo(), f), x, y))
        return "¿Qué haría el Maestro? (tecla F2)";
    // An empty text means that the point missed the board, and the search goes on.
    if (const std::string consejo = ConsejoMarcador(mesa, f, x, y); !consejo.empty())
        return consejo;
    static constexpr const char* kComidas[4] = {"", "No está mal", "Pagan los que pierdan",
                                                "¡Que bueno!"};
    for (int asiento = 1; asiento <= 3; ++asiento)
        if (!mesa.comidaBebida[static_cast<std::size_t>(asiento)].empty() &&
            Dentro(
                APixeles(LugarComidaBebida(asiento, personajes[static_cast<std::size_t>(asiento)]),
                         f),
                x, y))
            return kComidas[asiento];
    static constexpr const char* kImpaciencia[4] = {"Nos van a dar la uvas", "¡Vamos!",
                                                    "Tardas mucho", "Date prisa, crecen hongos"};
    // The limit matches the eight places: LugarIconoImpaciencia would put a ninth icon on top of
    // the eighth. The first four have their own text and the rest share one.
    for (std::size_t i = 0; i < mesa.iconosImpaciencia.size() && i < 8; ++i)
        if (Dentro(ControlAPixeles(LugarIconoImpaciencia(static_cast<int>(i)), f), x, y))
            return i < 4 ? kImpaciencia[i] : "Eres muy lento";
    if (mesa.baraja.Visible() && Dentro(APixeles(LugarBaraja(mesa.baraja.lugar), f), x, y))
        return "El jugador a la derecha de la baraja es el Mano";
    for (int asiento = 1; asiento <= 3; ++asiento) {
        const int personaje = personajes[static_cast<std::size_t>(asiento)];
        if (personaje <= 0) continue;
        const GeometriaPersonaje g = GeometriaDePersonaje(personaje);
        if (Dentro(APixeles(g.cara[ParteBoca], f), x, y)) return "Click para hablar o callar";
        if (Dentro(APixeles(g.cabeza, f), x, y)) return "Click para Información";
    }
    return {};
}

AccionTecla AccionTeclaMesa(const MesaDibujada& mesa, int foco, TeclaMesa tecla, int caracter)
{
    // Decided before the pause box is looked at, so the same key both pauses and continues.
    if (tecla == TeclaMesa::Pausa) return {AccionTecla::Pausa, 0};
    if (tecla == TeclaMesa::Consejo)
        return mesa.consejo.icono && !mesa.pausaVisible ? AccionTecla{AccionTecla::Consejo, 0}
                                                        : AccionTecla{};
    // From here a paused table answers only space and Enter, both with the pause key's own action;
    // other keys do nothing and cannot play a card behind the box.
    if (mesa.pausaVisible) {
        const bool continua =
            tecla == TeclaMesa::Intro || (tecla == TeclaMesa::Caracter && caracter == ' ');
        return continua ? AccionTecla{AccionTecla::Pausa, 0} : AccionTecla{};
    }
    // Zero while the signal list is open, so arrows and Enter cannot act on a choice panel that
    // takes no clicks either.
    const int opciones = mesa.panel.visible && !mesa.panelSenas
                             ? static_cast<int>(std::min<std::size_t>(mesa.panel.rotulos.size(), 8))
                             : 0;
    switch (tecla) {
        case TeclaMesa::Arriba:
        case TeclaMesa::Abajo:
            if (opciones == 0) return {};
            // With no focus yet the yellow option counts as chosen: the first
            // arrow goes to the one below it, or round to the last.
            if (foco < 0 || foco >= opciones) foco = 0;
            // Going up adds one less than the count, because subtracting 1 could give a negative
            // remainder. With four options, up from 0 gives (0 + 3) % 4 = 3 and down from 3 gives
            // 0.
            return {AccionTecla::MueveFoco,
                    (foco + (tecla == TeclaMesa::Abajo ? 1 : opciones - 1)) % opciones};
        case TeclaMesa::Intro:
            // The discard comes before the options when both are present. Without it, a focus of
            // -1 is clamped and Enter picks the first option.
            if (mesa.controlDescarte) return {AccionTecla::Descarte, 0};
            if (opciones > 0) return {AccionTecla::Opcion, std::clamp(foco, 0, opciones - 1)};
            return {};
        case TeclaMesa::Caracter:
            // Keys 1 to 4 become card slots 0 to 3, but only during the discard; otherwise digits
            // are handed on like any other character.
            if (mesa.controlDescarte && caracter >= '1' && caracter <= '4')
                return {AccionTecla::Carta, caracter - '1'};
            return {AccionTecla::Caracter, caracter};
        // Both were answered before the switch; they are listed so that it names each value of the
        // enum.
        case TeclaMesa::Pausa:
        case TeclaMesa::Consejo:
            break;
    }
    return {};
}
