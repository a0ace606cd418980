/*
 * Deals from a deck that refills itself: cards leave through TomaCarta, return to the pile through
 * Descarta, and BarajaCartas turns the pile into the next deck. SiguienteCarta is both the deal
 * position and the sign that tells BarajaCartas which deck to build.
 */
#include "rules/Cartas.h"

#include <stdexcept>

#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "rules/Sucesos.h"

int RangoCarta(const Juego& juego, Carta carta)
{
    return RangoCarta(juego.opciones.ReyesPitos4, carta);
}

int PuntosCarta(const Juego& juego, Carta carta)
{
    return PuntosCarta(juego.opciones.ReyesPitos4, carta);
}

std::string LetraCarta(Juego& juego, Carta carta)
{
    return Protegido(juego, "TC", [&] {
        static const std::string kLetras = "11R4567SCR";
        if (carta < 0) throw std::out_of_range("Carta negativa");
        return std::string(1, kLetras.at(static_cast<std::size_t>(carta % 10)));
    });
}

void BarajaCartas(Juego& juego)
{
    Protegido(juego, "BLC", [&] {
        MesaCartas& m = juego.cartas;
        if (m.SiguienteCarta == 0) {
            m.NumDescartes = 0;
            m.CartasDisponibles = kNumeroCartas;
            for (int i = 0; i <= kNumeroCartas; ++i)
                m.CartasBaraja[i] = static_cast<Carta>(i);
        } else {
            // Only thrown cards come back; those still in hands stay out, so no card appears
            // twice. The count is copied before the pile is emptied.
            for (int i = 0; i < m.NumDescartes; ++i)
                m.CartasBaraja[i] = m.Descartes[i];
            m.CartasDisponibles = m.NumDescartes;
            m.NumDescartes = 0;
        }
        const int postre = juego.orden.Postre;
        Historial(juego, "Baraja las cartas el Jug" + std::to_string(postre));
        // Reads SiguienteCarta before the reset below.
        const bool alComienzo = juego.mus.MusCorrido && m.SiguienteCarta < 5;
        Anuncia(juego, SeBaraja{alComienzo ? 0 : postre});
        for (int k = 0; k <= 1000; ++k) {
            const int a = Aleatorio(juego, m.CartasDisponibles);
            const int b = Aleatorio(juego, m.CartasDisponibles);
            std::swap(m.CartasBaraja[a], m.CartasBaraja[b]);
        }
        // A second call before any card is taken would therefore build a fresh deck.
        m.SiguienteCarta = 0;
    });
}

Carta TomaCarta(Juego& juego)
{
    MesaCartas& m = juego.cartas;
    const Carta carta = m.CartasBaraja.at(static_cast<std::size_t>(m.SiguienteCarta));
    ++m.SiguienteCarta;
    // SiguienteCarta is above 0 here, so this shuffle takes the pile, not a fresh deck.
    if (m.SiguienteCarta == m.CartasDisponibles) BarajaCartas(juego);
    return carta;
}

void Descarta(Juego& juego, int jugador, int hueco)
{
    MesaCartas& m = juego.cartas;
    Carta& slot =
        m.CartasJugador.at(static_cast<std::size_t>(jugador)).at(static_cast<std::size_t>(hueco));
    // The slot must hold a card: its content is piled unchecked, before being emptied.
    m.Descartes.at(static_cast<std::size_t>(m.NumDescartes)) = slot;
    ++m.NumDescartes;
    slot = kHuecoVacio;
}
