#include "presentation/Fibras.h"

#include <algorithm>
#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "plataforma/RelojYSistema.h"

#if defined(__SANITIZE_ADDRESS__)
#define BORINDA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BORINDA_ASAN 1
#endif
#endif
#ifdef BORINDA_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace ctx = boost::context;

namespace {

// The match's search and the sanitizers' larger frames both fit; pages are
// only backed once touched.
constexpr std::size_t kTamPila = 8u << 20;

// AddressSanitizer keeps its own idea of the current stack: every switch is
// told to it, or it reports the other stack's frames as overflows.
struct Pila {
    const void* base = nullptr;
    std::size_t tam = 0;
};

void EmpiezaCambio([[maybe_unused]] void** falsa, [[maybe_unused]] const Pila& destino)
{
#ifdef BORINDA_ASAN
    __sanitizer_start_switch_fiber(falsa, destino.base, destino.tam);
#endif
}

// A stack's memory comes back from the system at addresses an ended routine
// used, whose frames never returned: their poisoned red zones would stay.
void LimpiaPila([[maybe_unused]] const ctx::stack_context& sc)
{
#ifdef BORINDA_ASAN
    __asan_unpoison_memory_region(static_cast<char*>(sc.sp) - sc.size, sc.size);
#endif
}

void AcabaCambio([[maybe_unused]] void* falsa, [[maybe_unused]] Pila* origen)
{
#ifdef BORINDA_ASAN
    __sanitizer_finish_switch_fiber(falsa, origen ? &origen->base : nullptr,
                                    origen ? &origen->tam : nullptr);
#endif
}

}  // namespace

struct Fibras::Fibra {
    enum class Estado { Corriendo, Esperando, Acabada };
    Id id = 0;
    Estado estado = Estado::Corriendo;
    ctx::fiber propia;             // this routine while it is not running
    ctx::fiber volver;             // whoever resumed it, while it runs
    Pila pila;                     // its own stack
    Pila vuelta;                   // the stack of whoever resumed it
    void* falsaAlCrear = nullptr;  // the creator's fake stack while Boost sets it up
};

namespace {

// A guarded stack that tells the routine where it lies. Boost jumps onto it
// once, right after allocating it, to set the routine up: that jump too is
// told to the sanitizer, or the setup's frames land among the creator's.
class PilaConBordes {
  public:
    PilaConBordes(Pila& bordes, void** falsa) : bordes_(&bordes), falsa_(falsa) {}
    ctx::stack_context allocate()
    {
        ctx::stack_context sc = base_.allocate();
        LimpiaPila(sc);
        bordes_->base = static_cast<char*>(sc.sp) - sc.size;
        bordes_->tam = sc.size;
        EmpiezaCambio(falsa_, *bordes_);
        return sc;
    }
    void deallocate(ctx::stack_context& sc) noexcept
    {
        LimpiaPila(sc);
        base_.deallocate(sc);
    }

  private:
    ctx::protected_fixedsize_stack base_{kTamPila};
    Pila* bordes_;
    void** falsa_;
};

}  // namespace

void EjecutaAtrapando(const std::function<void()>& rutina, const char* donde)
{
    try {
        rutina();
    } catch (const ProgramaTerminado&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borinda: %s (%s)\n", e.what(), donde);
    } catch (...) {
        std::fprintf(stderr, "borinda: error desconocido en %s\n", donde);
    }
}

Fibras::Fibras() = default;

Fibras::~Fibras()
{
    Termina(0);
}

void Fibras::Lanza(std::function<void()> rutina, const char* donde)
{
    if (terminando_ || !rutina) return;
    auto nueva = std::make_unique<Fibra>();
    Fibra* f = nueva.get();
    f->id = siguiente_++;
    fibras_.push_back(std::move(nueva));
    f->propia = ctx::fiber(std::allocator_arg, PilaConBordes(f->pila, &f->falsaAlCrear),
                           [f, rutina = std::move(rutina), donde](ctx::fiber&& llamante) {
                               f->volver = std::move(llamante);
                               AcabaCambio(nullptr, &f->vuelta);
                               // No exception may cross the switch back.
                               EjecutaAtrapando(rutina, donde);
                               f->estado = Fibra::Estado::Acabada;
                               // Its frames are in use until the switch back: the
                               // sanitizer keeps them instead of freeing them now.
                               void* falsa = nullptr;
                               EmpiezaCambio(&falsa, f->vuelta);
                               return std::move(f->volver);
                           });
    AcabaCambio(f->falsaAlCrear, nullptr);
    Cambia(*f);
}

Fibras::Id Fibras::Actual() const
{
    return pila_.empty() ? 0 : pila_.back()->id;
}

int Fibras::Vivas() const
{
    return static_cast<int>(std::count_if(fibras_.begin(), fibras_.end(), [](const auto& f) {
        return f->estado != Fibra::Estado::Acabada;
    }));
}

Fibras::Fibra* Fibras::Busca(Id id) const
{
    for (const auto& f : fibras_)
        if (f->id == id) return f.get();
    return nullptr;
}

void Fibras::Suspende()
{
    if (pila_.empty()) throw std::logic_error("una espera fuera de una rutina");
    if (terminando_) throw ProgramaTerminado{codigo_};
    Fibra& f = *pila_.back();
    f.estado = Fibra::Estado::Esperando;
    void* falsa = nullptr;
    EmpiezaCambio(&falsa, f.vuelta);
    f.volver = std::move(f.volver).resume();
    AcabaCambio(falsa, &f.vuelta);
    if (terminando_) throw ProgramaTerminado{codigo_};
}

void Fibras::Reanuda(Id id)
{
    Fibra* f = Busca(id);
    if (f == nullptr || f->estado != Fibra::Estado::Esperando) return;
    Cambia(*f);
}

void Fibras::Cambia(Fibra& destino)
{
    destino.estado = Fibra::Estado::Corriendo;
    pila_.push_back(&destino);
    void* falsa = nullptr;
    EmpiezaCambio(&falsa, destino.pila);
    destino.propia = std::move(destino.propia).resume();
    AcabaCambio(falsa, nullptr);
    pila_.pop_back();
    Recoge();
}

void Fibras::Recoge()
{
    std::erase_if(fibras_,
                  [](const auto& f) { return f->estado == Fibra::Estado::Acabada && !f->propia; });
}

void Fibras::Termina(int codigo)
{
    if (!terminando_) codigo_ = codigo;
    terminando_ = true;
    for (;;) {
        const auto esperando = std::find_if(fibras_.begin(), fibras_.end(), [](const auto& f) {
            return f->estado == Fibra::Estado::Esperando;
        });
        if (esperando == fibras_.end()) return;
        Cambia(**esperando);
    }
}
