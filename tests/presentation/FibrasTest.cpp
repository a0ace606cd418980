// Routines that wait on stacks of their own: waits that end in any order,
// a routine started from inside another, the end of the program unwinding
// every routine still waiting, and faults that stay inside their routine.
#include "presentation/Fibras.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "plataforma/RelojYSistema.h"

namespace {

// A routine that notes its start, waits once and notes its end.
struct Anotador {
    // Both members are references, so the Fibras object and the list must outlive every routine
    // started through this helper.
    Fibras& fibras;
    std::vector<std::string>& notas;
    // The id comes back through a reference written inside the routine. Lanza runs the routine at
    // once up to its first wait, so id is already set when this method returns.
    void Espera(const std::string& quien, Fibras::Id& id)
    {
        // quien is captured by copy because the caller passes a temporary string that is gone by
        // the time the routine resumes. The rest is captured by reference and must still exist
        // then.
        fibras.Lanza(
            [&, quien] {
                id = fibras.Actual();
                notas.push_back(quien + " espera");
                fibras.Suspende();
                notas.push_back(quien + " sigue");
            },
            "prueba");
    }
};

}  // namespace

// Each routine keeps its own stack, so the one launched first can finish first or last. The loop
// runs both orders and expects the "sigue" notes to follow the order of the Reanuda calls, not the
// order of launching.
TEST(Fibras, DosEsperasAcabanEnCualquierOrden)
{
    for (const bool primeroLaSegunda : {false, true}) {
        Fibras fibras;
        std::vector<std::string> notas;
        Anotador a{fibras, notas};
        Fibras::Id partida = 0, ventana = 0;
        a.Espera("partida", partida);
        a.Espera("ventana", ventana);
        EXPECT_EQ(fibras.Vivas(), 2);
        EXPECT_NE(partida, ventana);
        // Both launches have returned because their routines are suspended, so control is back
        // outside any routine.
        EXPECT_FALSE(fibras.EnFibra());
        fibras.Reanuda(primeroLaSegunda ? ventana : partida);
        fibras.Reanuda(primeroLaSegunda ? partida : ventana);
        const std::vector<std::string> esperado =
            primeroLaSegunda ? std::vector<std::string>{"partida espera", "ventana espera",
                                                        "ventana sigue", "partida sigue"}
                             : std::vector<std::string>{"partida espera", "ventana espera",
                                                        "partida sigue", "ventana sigue"};
        EXPECT_EQ(notas, esperado);
        EXPECT_EQ(fibras.Vivas(), 0);
    }
}

// A nested launch hands control back to the routine that made it, not to the test body. The inner
// routine then lives on independently and can end after its launcher has.
TEST(Fibras, UnaRutinaLanzadaDesdeOtraVuelveAEllaAlEsperar)
{
    Fibras fibras;
    std::vector<std::string> notas;
    Anotador a{fibras, notas};
    Fibras::Id dentro = 0, fuera = 0;
    fibras.Lanza(
        [&] {
            fuera = fibras.Actual();
            a.Espera("dentro", dentro);
            // Actual must name the outer routine again once the inner one waits; to_string turns
            // the true comparison into "1", hence the expected note "fuera vuelve en 1".
            notas.push_back("fuera vuelve en " + std::to_string(fibras.Actual() == fuera));
            fibras.Suspende();
            notas.push_back("fuera sigue");
        },
        "prueba");
    fibras.Reanuda(fuera);
    fibras.Reanuda(fuera);  // already ended: ignored
    fibras.Reanuda(dentro);
    EXPECT_EQ(notas, (std::vector<std::string>{"dentro espera", "fuera vuelve en 1", "fuera sigue",
                                               "dentro sigue"}));
    EXPECT_EQ(fibras.Vivas(), 0);
}

// Termina makes the pending Suspende of each waiting routine throw ProgramaTerminado with the
// given code, so local objects are destroyed as in any exception. Afterwards Lanza starts nothing.
TEST(Fibras, AlTerminarCadaEsperaSeDeshaceYNadaEmpieza)
{
    // Declared before fibras so that it is destroyed after it; routines unwinding late would still
    // find a valid counter.
    int deshechas = 0;
    struct Cuenta {
        int& n;
        ~Cuenta() { ++n; }
    };
    Fibras fibras;
    Fibras::Id terca = 0;
    for (int i = 0; i < 2; ++i)
        fibras.Lanza(
            [&] {
                // Its destructor runs only if this stack is really unwound, so two routines must
                // bring deshechas to 2.
                const Cuenta c{deshechas};
                fibras.Suspende();
                ADD_FAILURE() << "una espera sigue tras el final";
            },
            "prueba");
    // A routine that would wait again while unwinding.
    fibras.Lanza(
        [&] {
            terca = fibras.Actual();
            try {
                fibras.Suspende();
            } catch (const ProgramaTerminado& p) {
                EXPECT_EQ(p.codigo, 7);
                // A wait requested during the unwinding throws again at once. If it suspended
                // instead, Termina could not bring Vivas down to 0.
                EXPECT_THROW(fibras.Suspende(), ProgramaTerminado);
                throw;
            }
        },
        "prueba");
    fibras.Termina(7);
    EXPECT_EQ(deshechas, 2);
    EXPECT_EQ(fibras.Vivas(), 0);
    bool empezada = false;
    fibras.Lanza([&] { empezada = true; }, "prueba");
    EXPECT_FALSE(empezada);
    // Resuming a routine that Termina has already ended must do nothing.
    fibras.Reanuda(terca);
}

// An exception leaving a routine ends that routine but does not come out of Lanza, so the next
// launch works normally. Suspende called outside any routine has nothing to suspend and throws
// logic_error.
TEST(Fibras, UnFalloQuedaEnSuRutinaYEsperarFueraEsUnError)
{
    Fibras fibras;
    bool despues = false;
    fibras.Lanza([] { throw std::runtime_error("roto"); }, "prueba");
    fibras.Lanza([&] { despues = true; }, "prueba");
    EXPECT_TRUE(despues);
    EXPECT_EQ(fibras.Vivas(), 0);
    EXPECT_THROW(fibras.Suspende(), std::logic_error);
}

// Destroying the object unwinds waiting routines just as Termina does, without an explicit call.
// The flag lives outside the inner block so it can be read after the destructor has run.
TEST(Fibras, AlDestruirseDeshaceLasQueEsperan)
{
    bool deshecha = false;
    {
        Fibras fibras;
        fibras.Lanza(
            [&] {
                try {
                    fibras.Suspende();
                } catch (const ProgramaTerminado&) {
                    deshecha = true;
                    throw;
                }
            },
            "prueba");
    }
    EXPECT_TRUE(deshecha);
}
