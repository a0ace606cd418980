// What the rules announce as a match goes on. Each happening is a small value
// with the seats that may know it; whoever listens (the director of the show,
// nobody in a playout) decides how it is seen and heard. Announcing is
// synchronous: a listener acts at the very moment of the rule, in its order.
#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "rules/Tanteo.h"

struct Juego;

// The seats that may know a happening, one bit a seat.
struct Conocedores {
    std::uint8_t asientos = 0b1111;

    static Conocedores Todos() { return {}; }
    static Conocedores Asiento(int jugador) { return {static_cast<std::uint8_t>(1u << jugador)}; }
    bool Sabe(int jugador) const { return (asientos >> jugador & 1u) != 0; }
};

// The table is set up for a match, before its first game.
struct EmpiezaPartida {};
// The table is ready and the match begins.
struct PartidaIniciada {};
// A game is about to begin (the floating message), then begins.
struct AnunciaJuego {};
struct EmpiezaJuego {};
// The match may be saved from the table again, or no longer.
struct SalvarPosible {
    bool posible;
};
// A hand is about to begin; a hand has ended.
struct EmpiezaMano {};
struct ManoTerminada {};

// Seat 0 opens the mus corrido of a match's first hand.
struct EmpiezaMusCorrido {};
// Everything on the table goes back to the deck.
struct MesaRecogida {};
// The shuffle, and the seat that says so.
struct SeBaraja {
    int quien;
};
// The deck sits before a seat (the mano who receives it, or the next seat
// of a mus corrido).
struct MazoEn {
    int lugar;
};
// A deal begins: the first of a hand or the one after a mus.
struct EmpiezaReparto {
    bool primero;
};
// One card to a seat's slot: its face is known to that seat only.
struct CartaRepartida {
    int jugador;
    int hueco;
    bool primerReparto;
};
// A seat's hand sorted after the deal.
struct ManoOrdenada {
    int jugador;
};
// The time for señas opens (after the deal) or closes (after the mus).
struct TiempoDeSenas {
    bool abierto;
};

// The words of the mus stage.
struct EmpiezaMus {};
struct MusPedido {
    int jugador;
};
struct MusCortado {
    int jugador;
};
struct VaBien {
    int jugador;
    bool cierraElMus;  // false: a partner's hint before the person's word
};
// The mus corrido found its mano; the word passes to the next seat.
struct ManoDelMusCorrido {
    int mano;
};
// The partner of a mano that cut the mus says "no hay mus" too.
struct CorteRespetado {
    int jugador;
};
// Everyone said mus: the discards follow.
struct TodosDanMus {};
// The person's discard is awaited; was asked to be checked; had no card;
// the cards it threw.
struct DescarteEsperado {
    int jugador;
};
struct DescartePedido {};
struct DescarteVacio {
    int jugador;
};
struct CartasTiradas {
    int jugador;
    std::array<bool, 4> huecos;
};
// A computer seat threw tiradas cards.
struct Descarte {
    int jugador;
    int tiradas;
};

// The lances: mano and postre are known, a lance begins, a seat declares,
// how a lance of pares or juego is disputed.
struct EmpiezanLances {
    int mano;
    int postre;
};
struct EmpiezaLance {
    int lance;
};
struct Declaracion {
    int jugador;
    bool pares;  // false: juego
    bool tiene;
};
enum class Disputa { SeDisputa, AlPunto, NoSeDisputa };
struct DisputaDeLance {
    int lance;
    Disputa disputa;
};
// An opening (0 Paso, 1 Envido, 2..5 Meto 3, 5, 10, 15, 6 Ordago) and the bet
// it left on the table.
struct Apertura {
    int jugador;
    int indice;
    int envite;
};
// A raise of piedras, or an órdago (codigo kOrdago), as an answer.
struct Subida {
    int jugador;
    int codigo;
    int piedras;
};
// An answer to a bet or an órdago: the pair's first word, a recommendation,
// or the pair's last; piedrasDeje and bonoPunto are what a refusal gives.
struct Respuesta {
    int jugador;
    int codigo;
    bool primero;
    bool alOrdago;
    int piedrasDeje;
    int bonoPunto;
};
// A refused bet scored at once; the Punto's refusals are said aloud.
struct EnviteNoQuerido {
    int pareja;
    int piedrasDeje;
    int bonoPunto;
};
// Every card is turned face up (an accepted órdago, the count).
struct CartasALaVista {};
// An accepted órdago: its winner says so; boos before its stones; the
// stones are down.
struct OrdagoGanado {
    int ganador;
};
struct OrdagoAbucheado {};
struct OrdagoAnotado {};

// The score: stones to a pair (antes is the score before them), a game won,
// a cow won.
struct PiedrasAnotadas {
    int pareja;
    int piedras;
    Tanteo antes;
};
struct JuegoGanado {
    int pareja;
};
struct VacaGanada {
    int pareja;
};

// The count: it begins with the hands shown, each lance's turn, a lance
// without a bet to collect, a collection about to be scored and once scored,
// the end.
struct EmpiezaRecuento {
    int mano;
};
struct CuentaDeLance {
    int lance;
};
struct LanceSinCobro {
    int lance;
    int estado;  // EstadoLance
};
enum class MotivoCobro { EnPaso, Envite, Tenencia };
struct Cobro {
    int lance;
    bool punto;  // the Juego lance played as Punto
    MotivoCobro motivo;
    int jugador;
    int piedras;
};
struct Cobrado {
    Cobro cobro;
};
struct FinDelRecuento {};

// The end of a match: it is saved to go on another day, or over by the
// score (porTanteo), with the loaded match it came from to delete.
struct PartidaSalvandose {};
struct PartidaTerminada {
    bool porTanteo;
    bool cargada;
};
// A fresh match that no saved one replaced.
struct PartidaNueva {};

using CuerpoSuceso =
    std::variant<EmpiezaPartida, PartidaIniciada, AnunciaJuego, EmpiezaJuego, SalvarPosible,
                 EmpiezaMano, ManoTerminada, EmpiezaMusCorrido, MesaRecogida, SeBaraja, MazoEn,
                 EmpiezaReparto, CartaRepartida, ManoOrdenada, TiempoDeSenas, EmpiezaMus, MusPedido,
                 MusCortado, VaBien, ManoDelMusCorrido, CorteRespetado, TodosDanMus,
                 DescarteEsperado, DescartePedido, DescarteVacio, CartasTiradas, Descarte,
                 EmpiezanLances, EmpiezaLance, Declaracion, DisputaDeLance, Apertura, Subida,
                 Respuesta, EnviteNoQuerido, CartasALaVista, OrdagoGanado, OrdagoAbucheado,
                 OrdagoAnotado, PiedrasAnotadas, JuegoGanado, VacaGanada, EmpiezaRecuento,
                 CuentaDeLance, LanceSinCobro, Cobro, Cobrado, FinDelRecuento, PartidaSalvandose,
                 PartidaTerminada, PartidaNueva>;

struct Suceso {
    CuerpoSuceso que;
    Conocedores conocen;
};

// Hands the happening to the match's listener at once; none: nothing.
void Anuncia(Juego& juego, CuerpoSuceso que, Conocedores conocen = Conocedores::Todos());
