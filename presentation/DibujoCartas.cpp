/*
 * Works out how each card slot and the deck should look and hands the result to the table view.
 * DibujaCarta turns the seat into its place about the table, feeds the slot's last look through
 * AspectoCarta and stores what comes back, so whatever a state leaves alone carries over to the
 * next drawing. MuestraBaraja keeps no look of its own and builds the deck's afresh on each call.
 * Card places derive from the geometry in juego.dibujoCartas, so a change of characters has to
 * reach it before the cards are redrawn.
 */
#include "presentation/DibujoCartas.h"

#include <cmath>
#include <stdexcept>

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/GeometriaPersonajes.h"
#include "presentation/NombresImagenes.h"

namespace {

// Where the computer seats' cards go when they are shown face up at the
// count: each hand side by side, centred where its backs lay, so that no card
// covers another. The one across rises above the side seats' row, which
// stays clear of the human's cards.
constexpr int kSubidaEnfrente = 820;
constexpr int kSubidaLado = 60;
constexpr int kHuecoEntreCartas = 30;

// Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int Redondea(double x)
{
    return static_cast<int>(std::lround(x));
}

// The deck images of places 0..3 in the design.
constexpr Rectangulo kSitioBaraja[4] = {
    {2700, 5004, 504, 324}, {6804, 4932, 504, 324}, {6300, 3828, 504, 324}, {3132, 3852, 504, 324}};

// Counts shows and hides together, five of each; an even number makes the last step a hidden one.
constexpr int kParpadeosBaraja = 10;
constexpr int kMsParpadeoBaraja = 200;
constexpr int kLugarParpadeo = 2;

}  // namespace

GeometriaCartas GeometriaCartasMesa(const std::array<int, 4>& personajes)
{
    GeometriaCartas g;
    for (int j = 0; j < 4; ++j) {
        const int personaje = personajes[static_cast<std::size_t>(j)];
        // Place 0 keeps the design's places whatever entry 0 holds, and a character outside 1..12
        // leaves the seat's cards there too.
        const bool colocado = j > 0 && personaje >= 1 && personaje <= 12;
        for (int h = 0; h < 4; ++h) {
            const Punto p =
                colocado ? PosicionCartaColocada(personaje, h) : PosicionCartaDiseno(j, h);
            g.imagenes[static_cast<std::size_t>(j)][static_cast<std::size_t>(h)] =
                j == 0 ? Rectangulo{p.x, p.y, kAnchoCarta, kAltoCarta}
                       : Rectangulo{p.x, p.y, kAnchoReverso, kAltoReverso};
        }
    }
    return g;
}

std::array<std::array<CartaEnMesa, 4>, 4> AspectosDeDiseno(const GeometriaCartas& g)
{
    std::array<std::array<CartaEnMesa, 4>, 4> aspectos;  // each slot by its own initialisers
    for (std::size_t j = 0; j < 4; ++j)
        for (std::size_t h = 0; h < 4; ++h)
            aspectos[j][h].lugar = g.imagenes[j][h];
    return aspectos;
}

CartaEnMesa AspectoCarta(const GeometriaCartas& g, const CartaEnMesa& antes, int lugar, int hueco,
                         int carta, int estado, int disenoReverso, bool verTodas)
{
    // Starting from the last look is what lets the branches below set only the fields their state
    // changes.
    CartaEnMesa a = antes;
    a.carta = carta;
    a.estado = estado;
    const Rectangulo& base = g.Imagen(lugar, hueco);
    const double escala = lugar == 0 ? 1.0 : 0.8;
    if (estado == kCartaOculta || estado == kCartaPorRepartir) {
        a.visible = false;
    } else if (estado == kCartaBocaArriba || (estado == kCartaBocaAbajo && verTodas)) {
        a.imagen = ImagenCarta(carta >= 0 && carta < 40 ? carta : kImagenCartaDesconocida);
        a.lugar = {base.izquierda, base.arriba, Redondea(escala * g.Cara().ancho),
                   Redondea(escala * g.Cara().alto)};
        if (lugar != 0) {
            // Four cards span three steps and one width. With cards 400 wide and factor 1 the step
            // is 430 and the span 1690, so slot 0 starts 845 left of the centre and slot 3 ends
            // 845 right of it.
            const int centro = (g.Imagen(lugar, 0).izquierda + g.Imagen(lugar, 3).Derecha()) / 2;
            const int paso = a.lugar.ancho + Redondea(kHuecoEntreCartas * g.factorX);
            a.lugar.izquierda = centro - (3 * paso + a.lugar.ancho) / 2 + hueco * paso;
            a.lugar.arriba -= Redondea((lugar == 2 ? kSubidaEnfrente : kSubidaLado) * g.factorY);
        }
        a.visible = true;
    } else if (estado == kCartaBocaAbajo) {
        a.imagen = ImagenReverso(disenoReverso);
        a.lugar = {base.izquierda, base.arriba, g.Reverso().ancho, g.Reverso().alto};
        a.visible = true;
    } else if (estado == kCartaMarcada) {
        // Only the corner is reset at place 0, so a marked card keeps the size it was last drawn
        // at; the other places return to the back's size.
        a.imagen = ImagenCartaMarcada();
        a.lugar.izquierda = base.izquierda;
        a.lugar.arriba = base.arriba;
        if (lugar != 0) {
            a.lugar.ancho = g.Reverso().ancho;
            a.lugar.alto = g.Reverso().alto;
        }
        a.visible = true;
    }
    return a;
}

BarajaEnMesa AspectoBaraja(int lugar, int disenoReverso)
{
    if (lugar < 0 || lugar >= 4) return {};
    return {lugar, ImagenBaraja(disenoReverso), kSitioBaraja[lugar]};
}

void DibujaCarta(Juego& juego, int jugador, int hueco)
{
    Protegido(juego, "PC", [&] {
        // Checked before the casts, since a negative index would turn into a huge unsigned one.
        if (jugador < 0 || jugador > 3 || hueco < 0 || hueco > 3)
            throw std::out_of_range("Carta fuera de la mesa");
        const auto j = static_cast<std::size_t>(jugador);
        const auto h = static_cast<std::size_t>(hueco);
        const int lugar = LugarDeAsiento(juego, jugador);
        EstadoDibujoCartas& d = juego.dibujoCartas;
        // The slot is filed by place while the card and its state are read by seat; mixing the two
        // would draw another player's cards.
        CartaEnMesa& aspecto = d.aspecto[static_cast<std::size_t>(lugar)][h];
        aspecto =
            AspectoCarta(d.geometria, aspecto, lugar, hueco, juego.cartas.CartasJugador[j][h],
                         juego.cartas.EstadoCarta[j][h], d.DisenoReverso, d.VerTodasLasCartas);
        juego.plataforma.mesa.DibujaCarta(lugar, hueco, aspecto);
    });
}

void MuestraBaraja(Juego& juego, int asiento)
{
    Protegido(juego, "PMAZ", [&] {
        VistaMesa& mesa = juego.plataforma.mesa;
        const int diseno = juego.dibujoCartas.DisenoReverso;
        if (asiento >= 0 && asiento < 4) {
            mesa.MuestraBaraja(AspectoBaraja(LugarDeAsiento(juego, asiento), diseno));
            return;
        }
        if (asiento == kBarajaOculta) {
            mesa.MuestraBaraja({});
            return;
        }
        // Hiding first makes the first step of the blink a visible change even when the deck was
        // already showing.
        mesa.MuestraBaraja({});
        for (int vez = 1; vez <= kParpadeosBaraja; ++vez) {
            mesa.MuestraBaraja(vez % 2 == 1 ? AspectoBaraja(kLugarParpadeo, diseno)
                                            : BarajaEnMesa{});
            Pausa(juego, kMsParpadeoBaraja);
        }
    });
}
