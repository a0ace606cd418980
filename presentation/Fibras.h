// Stackful routines on one thread, so that the desktop keeps a single event
// loop: a routine that waits suspends itself and hands control back to
// whoever resumed it (the loop, at the end of the chain), and whatever it
// waits for resumes it later. Waits therefore end in any order. No Qt here:
// the desktop's clock drives it with its timers, the tests by hand.
#pragma once

#include <functional>
#include <memory>
#include <vector>

// Runs rutina so that nothing it throws gets out: ProgramaTerminado ends it
// quietly, anything else is written to the error output with donde. Every
// routine runs under it, and so does a handler where there are no routines.
void EjecutaAtrapando(const std::function<void()>& rutina, const char* donde);

class Fibras {
  public:
    using Id = int;  // 0 is the thread's own stack

    Fibras();
    ~Fibras();  // ends every routine still waiting, as Termina does
    Fibras(const Fibras&) = delete;
    Fibras& operator=(const Fibras&) = delete;

    // Starts rutina on a stack of its own at once, under EjecutaAtrapando;
    // returns when it first waits or ends. After Termina nothing starts.
    void Lanza(std::function<void()> rutina, const char* donde);

    Id Actual() const;
    bool EnFibra() const { return Actual() != 0; }
    // Routines started and not yet ended.
    int Vivas() const;

    // The current routine waits until Reanuda(its id). Outside a routine it
    // is an error (std::logic_error). Throws ProgramaTerminado when it comes
    // back because the program is ending.
    void Suspende();
    // Resumes a waiting routine and returns when it waits again or ends. An id
    // that is not waiting (ended, running, unknown) is ignored.
    void Reanuda(Id id);

    // The program ends: every waiting routine is resumed to unwind through
    // ProgramaTerminado(codigo), and from then on nothing starts and every
    // wait ends the same way. Safe to call more than once.
    void Termina(int codigo);
    bool Terminando() const { return terminando_; }

  private:
    struct Fibra;
    Fibra* Busca(Id id) const;
    void Cambia(Fibra& destino);
    void Recoge();

    std::vector<std::unique_ptr<Fibra>> fibras_;
    std::vector<Fibra*> pila_;  // the chain of running routines, innermost last
    Id siguiente_ = 1;
    bool terminando_ = false;
    int codigo_ = 0;
};
