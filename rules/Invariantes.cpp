/*
 * Audits a finished hand from two sides: the state of cards and score, and the lines its history
 * wrote. Both checks change nothing in the game and return the text of one broken rule, or an
 * empty string. The card check counts the cards in hands, deck and pile, then looks for gaps; the
 * history check walks the lines once, keeping counters, and tests the totals at the end.
 */
#include "rules/Invariantes.h"

#include <array>
#include <string_view>

#include "base/Juego.h"

namespace {

std::string Cuenta(const char* que, int valor)
{
    return std::string(que) + " " + std::to_string(valor);
}

}  // namespace

std::string CompruebaMesaYTanteo(const Juego& juego)
{
    const MesaCartas& m = juego.cartas;
    std::array<int, kNumeroCartas> vista{};
    std::string fallo;
    // Keeps only the first fault but goes on counting; the range test must come first, as carta
    // indexes vista.
    const auto anota = [&](Carta carta, const char* donde) {
        if (carta < 0 || carta >= kNumeroCartas) {
            if (fallo.empty()) fallo = Cuenta("carta fuera de la baraja en", carta) + " " + donde;
            return;
        }
        if (++vista[carta] > 1 && fallo.empty())
            fallo = Cuenta("la carta", carta) + " está dos veces (" + donde + ")";
    };
    for (int j = 0; j < kNumeroAsientos; ++j)
        for (int h = 0; h < 4; ++h)
            if (m.CartasJugador[j][h] != kHuecoVacio) anota(m.CartasJugador[j][h], "manos");
    // The limits are tested before the loop reads the deck by them. Entries below SiguienteCarta
    // were already dealt and may be in a hand or the pile, so they aren't counted.
    if (m.SiguienteCarta < 0 || m.SiguienteCarta > m.CartasDisponibles || m.CartasDisponibles > 40)
        return Cuenta("mazo incoherente: siguiente carta", m.SiguienteCarta) +
               Cuenta(", disponibles", m.CartasDisponibles);
    for (int i = m.SiguienteCarta; i < m.CartasDisponibles; ++i)
        anota(m.CartasBaraja[i], "mazo");
    if (m.NumDescartes < 0 || m.NumDescartes > 40) return Cuenta("descartes", m.NumDescartes);
    for (int i = 0; i < m.NumDescartes; ++i)
        anota(m.Descartes[i], "descartes");
    if (!fallo.empty()) return fallo;
    // With 16 cards in the hands and 4 in the pile, the deck must supply the other 20.
    for (int c = 0; c < kNumeroCartas; ++c)
        if (vista[c] == 0) return Cuenta("falta la carta", c);

    const Tanteo& t = juego.tanteo;
    const int vacasPartida = juego.opciones.VacasPorPartida;
    const int maxJuegos = vacasPartida == 0 ? 1 : 2;
    for (int p = 0; p < 2; ++p) {
        const std::string pareja = " de la pareja " + std::to_string(p);
        if (t.Piedras[p] < 0) return Cuenta("piedras negativas", t.Piedras[p]) + pareja;
        // At 40 stones per juego, 39 passes and 40 fails: a juego that is reached must already
        // have been closed.
        if (t.Piedras[p] >= juego.opciones.PiedrasPorJuego)
            return Cuenta("juego sin cerrar con", t.Piedras[p]) + " piedras" + pareja;
        if (t.Juegos[p] < 0 || t.Juegos[p] > maxJuegos)
            return Cuenta("juegos", t.Juegos[p]) + pareja;
        if (t.Vacas[p] < 0 || t.Vacas[p] > vacasPartida)
            return Cuenta("vacas", t.Vacas[p]) + pareja;
    }
    return {};
}

std::string CompruebaHistorialMano(std::span<const std::string> lineas)
{
    static const std::array<std::string_view, 4> kLances = {"<<< Grande >>>", "<<< Chica >>>",
                                                            "<<< Pares >>>", "<<< Juego >>>"};
    int nuevasBazas = 0, procesos = 0, manosVistas = 0, cortes = 0, lances = 0;
    bool recuento = false, ordago = false;
    for (const std::string& l : lineas) {
        const std::string_view v = l;
        // Stands apart from the chain below, so a line such as Jug1 = No mus passes here and is
        // still counted as a cut. The length is tested before v[3] is read.
        if (v.starts_with("Jug") && (v.size() < 4 || v[3] < '0' || v[3] > '3'))
            return "asiento no válido en \"" + l + "\"";
        if (v.starts_with("*** ERROR ***")) return "error en el historial: " + l;
        if (v == "((  Nueva baza  ))") {
            ++nuevasBazas;
        } else if (v == "--- Proceso de muses ---") {
            if (nuevasBazas == 0) return "proceso de muses antes de la nueva baza";
            ++procesos;
        } else if (v.find(" tiene estas cartas:") != std::string_view::npos) {
            ++manosVistas;
        } else if (v.find(" = No mus") != std::string_view::npos) {
            ++cortes;
        } else if (lances < 4 && v == kLances[static_cast<std::size_t>(lances)]) {
            if (procesos == 0) return std::string(v) + " antes del proceso de muses";
            if (recuento) return std::string(v) + " después del recuento";
            ++lances;
        } else if (v.starts_with("<<< ")) {
            // A lance title that isn't the next expected one ends here, so Pares straight after
            // Grande is rejected, and so is a repeat.
            return "lance fuera de orden: " + l;
        } else if (v == "Se juega un órdago.") {
            ordago = true;
        } else if (v == "---Recuento ---\"") {
            if (lances != 4) return "recuento sin los cuatro lances";
            if (ordago) return "recuento después de un órdago";
            recuento = true;
        }
    }
    if (nuevasBazas != 1) return Cuenta("nuevas bazas en la mano:", nuevasBazas);
    if (procesos == 0) return "mano sin proceso de muses";
    // Each mus stage shows four hands: two stages need 8 lines.
    if (manosVistas == 0 || manosVistas % 4 != 0 || manosVistas != 4 * procesos)
        return Cuenta("repartos mal contados:", manosVistas);
    if (cortes == 0) return "nadie ha cortado el mus";
    // An órdago can end the hand early, so one lance is enough.
    if (lances == 0) return "mano sin lances";
    return {};
}
