// Sound effects by number: the effect table picks the clip, the clip player
// plays it. One effect at a time; a request while one runs is dropped.
#pragma once

struct Juego;

// The effects by name. Each value is the effect's row in the effect table
// (TablaEfectos), which the platform records by number.
namespace Efecto {
inline constexpr int AnotaPiedra = 0;
inline constexpr int JuegoGanado = 1;
inline constexpr int AbucheoJuego = 2;  // the opposing pair won the game
inline constexpr int CelebraJuego = 3;  // our pair won it
inline constexpr int Vaca = 4;
inline constexpr int AbucheoOrdago = 5;
inline constexpr int FinRecuento = 6;
inline constexpr int Baraja = 7;
inline constexpr int Reparto = 8;
inline constexpr int CartaRepartida = 9;  // one card dealt; our own short sound
inline constexpr int Pulsacion = 10;
inline constexpr int AbreVentana = 11;
inline constexpr int NuevaPartida = 13;
inline constexpr int Cualquiera = 14;  // any clip of the collection
inline constexpr int Opcion = 15;
}  // namespace Efecto

struct EstadoEfectos {
    // True while an effect runs. The table's timer clears it every 2 s, so an
    // effect cut short by an error does not silence the others for longer.
    bool EfectoEnCurso = false;
};

// Plays effect numero (a number the table lacks plays nothing); waiting effects return after the
// clip's estimated length, quick ones at once.
void EfectoSonido(Juego& juego, int numero);
