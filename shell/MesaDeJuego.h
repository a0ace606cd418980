// Who sits at a match's table and how the match loop reaches them: the
// person's seat answers on the human's panel, the other three are the
// computer characters (or whoever is given in their place), the table's clicks and keys go to the
// panel and the toolbar (its close button to the exit dialog the program
// registered), the loop calls the file routines, and the characters of the
// options are seated. With the Maestro settings on, the search decides for
// the seats they name. The desktop program, the simulator, the benchmarks and the
// tests all set a table through here.
#pragma once

#include <memory>
#include <vector>

#include "human/AsientosDeLaMesa.h"
#include "players/AsientosMaquina.h"

struct Juego;

class MesaDeJuego {
  public:
    // Seats the characters the options name, so set the options first.
    // otros: who decides the other seats; none, the computer characters.
    explicit MesaDeJuego(Juego& juego, DecisionesAsientos* otros = nullptr);
    ~MesaDeJuego();
    MesaDeJuego(const MesaDeJuego&) = delete;
    MesaDeJuego& operator=(const MesaDeJuego&) = delete;

    // The table's seats: the person's panel and the other three.
    DecisionesAsientos& Asientos() { return mesa_; }
    // What the match loop asks: the seats, under the log of the hand that
    // the Maestro and the person's advice read, when either is there.
    DecisionesAsientos& DeLaPartida() { return *delaPartida_; }
    // The other three alone.
    DecisionesAsientos& Otros() { return otros_; }

  private:
    struct PiezasMaestro;
    static std::unique_ptr<PiezasMaestro> SientaMaestro(Juego& juego, DecisionesAsientos* otros,
                                                        DecisionesAsientos& personajes);
    struct PiezasConsejo;
    void ConectaEntrada();
    // The tables that stand, of every game on this thread.
    static std::vector<MesaDeJuego*>& Vivas();

    Juego& juego_;
    AsientosMaquina maquina_;
    std::unique_ptr<PiezasMaestro> maestro_;
    DecisionesAsientos& otros_;
    AsientosDeLaMesa mesa_;
    // The person's advice, while the options allow it.
    std::unique_ptr<PiezasConsejo> consejo_;
    DecisionesAsientos* delaPartida_ = &mesa_;
    DecisionesAsientos* anteriores_;  // given back when this table goes
    // The table set over this one while it stood, if it still stands: two
    // routines' tables (a load window left open, a match started beside it)
    // may go in either order.
    MesaDeJuego* encima_ = nullptr;
    MesaDeJuego* debajo_ = nullptr;
};
