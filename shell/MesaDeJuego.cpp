#include "shell/MesaDeJuego.h"

#include <random>

#include "base/Juego.h"
#include "human/ConsejoMaestro.h"
#include "human/PanelOpciones.h"
#include "players/AsientosDelMaestro.h"
#include "players/BitacoraMano.h"
#include "players/Consejo.h"
#include "players/Maestro.h"
#include "players/MesaDelMaestro.h"
#include "players/Personajes.h"
#include "shell/Arranque.h"
#include "shell/DialogoSalir.h"
#include "storage/SalvarYCargar.h"

// The search plays on a table of its own, which nothing shows, and reads
// the hand's decisions from the log between the match flow and the seats.
struct MesaDeJuego::PiezasMaestro {
    PiezasMaestro(Juego& juego, DecisionesAsientos& personajes)
        : maestro(mesa, bitacora, personajes, kMuestrasMaestro, Semilla(juego)),
          asientos(personajes, maestro,
                   {false, juego.maestro.RivalesMaestros, juego.maestro.CompaneroMaestro,
                    juego.maestro.RivalesMaestros})
    {
    }
    // From the run's fixed seed, so a seeded match replays; else one draw of
    // the match's own generator.
    static std::uint64_t Semilla(Juego& juego)
    {
        constexpr std::uint64_t kMezcla = 0xD1B54A32D192ED03ULL;
        if (juego.semillaFija) return *juego.semillaFija ^ kMezcla;
        return static_cast<std::uint64_t>(juego.azar.Fraccion() * 0x1.0p53) ^ kMezcla;
    }

    MesaDelMaestro mesa;
    BitacoraMano bitacora;
    Maestro maestro;
    AsientosDelMaestro asientos;
};

// The advice reads the hand's decisions from the log too: the Maestro's when
// it sits, else one of its own. Its search has an engine of its own, never
// seeded from the match's draws.
struct MesaDeJuego::PiezasConsejo {
    PiezasConsejo(Juego& juego, BitacoraMano* delMaestro, DecisionesAsientos& mesa,
                  DecisionesAsientos& personajes)
        : bitacora(delMaestro ? *delMaestro : propia),
          consejero(bitacora, personajes, kMuestrasMaestro, Semilla(juego)),
          consejo(std::make_shared<ConsejoMaestro>(consejero)),
          asientos(mesa, *consejo)
    {
    }
    static std::uint64_t Semilla(const Juego& juego)
    {
        constexpr std::uint64_t kMezcla = 0x9E3779B97F4A7C15ULL;
        if (juego.semillaFija) return *juego.semillaFija ^ kMezcla;
        std::random_device azar;
        return (static_cast<std::uint64_t>(azar()) << 32) ^ azar();
    }

    BitacoraMano propia;
    BitacoraMano& bitacora;
    Consejero consejero;
    // Shared with the table's entry, which may outlive the table.
    std::shared_ptr<ConsejoMaestro> consejo;
    AsientosAconsejados asientos;
};

std::vector<MesaDeJuego*>& MesaDeJuego::Vivas()
{
    thread_local std::vector<MesaDeJuego*> vivas;
    return vivas;
}

std::unique_ptr<MesaDeJuego::PiezasMaestro> MesaDeJuego::SientaMaestro(
    Juego& juego, DecisionesAsientos* otros, DecisionesAsientos& personajes)
{
    // The search still takes the person for seat 0: elsewhere the characters play.
    if (otros != nullptr || !juego.maestro.Alguno() || AsientoHumano(juego) != 0) return nullptr;
    return std::make_unique<PiezasMaestro>(juego, personajes);
}

MesaDeJuego::MesaDeJuego(Juego& juego, DecisionesAsientos* otros)
    : juego_(juego),
      maestro_(SientaMaestro(juego, otros, maquina_)),
      otros_(otros      ? *otros
             : maestro_ ? static_cast<DecisionesAsientos&>(maestro_->asientos)
                        : maquina_),
      mesa_(otros_),
      anteriores_(juego.decisiones)
{
    for (MesaDeJuego* otra : Vivas())
        if (&otra->juego_ == &juego && otra->encima_ == nullptr) {
            otra->encima_ = this;
            debajo_ = otra;
        }
    Vivas().push_back(this);
    ConectaFicheros(juego);
    CargaPersonajes(juego);
    if (juego.maestro.Consejo)
        consejo_ = std::make_unique<PiezasConsejo>(juego, maestro_ ? &maestro_->bitacora : nullptr,
                                                   mesa_, maquina_);
    DecisionesAsientos& delaMesa =
        consejo_ ? static_cast<DecisionesAsientos&>(consejo_->asientos) : mesa_;
    if (maestro_ || consejo_) {
        BitacoraMano& bitacora = maestro_ ? maestro_->bitacora : consejo_->propia;
        bitacora.Envuelve(delaMesa);
        delaPartida_ = &bitacora;
    }
    juego.decisiones = delaPartida_;
    ConectaEntrada();
}

void MesaDeJuego::ConectaEntrada()
{
    EntradaMesa e = EntradaHumano(juego_);
    // The entry may outlive this table: it holds only the game.
    Juego& juego = juego_;
    e.clicSalvar = [&juego] { PideSalvarAlTerminar(juego); };
    e.clicCerrar = [&juego] {
        EstadoPrograma& p = juego.programa;
        if (p.dialogoSalir) DialogoSalir(juego, *p.dialogoSalir, p.estadoDialogoSalir);
    };
    if (consejo_) {
        std::weak_ptr<ConsejoMaestro> consejo = consejo_->consejo;
        e.clicConsejo = [&juego, consejo] {
            if (const auto c = consejo.lock()) c->Pide(juego);
        };
    }
    e.clicEstadisticas = [&juego] {
        if (const auto& muestra = juego.programa.servicios.MuestraEstadisticas) muestra(juego);
    };
    // 0 the help menu, 1 the program's help, 2 the web page.
    e.clicAyuda = [&juego](int cual) {
        const ServiciosVentanas& s = juego.programa.servicios;
        if (const auto& abre = cual == 0 ? s.MenuAyuda : cual == 1 ? s.AbreAyuda : s.AbreWeb)
            abre(juego);
    };
    juego_.plataforma.mesa.ConectaEntradaMesa(std::move(e));
}

MesaDeJuego::~MesaDeJuego()
{
    // Gone before the table over it: that one gives back what this one would.
    if (encima_ != nullptr) {
        encima_->anteriores_ = anteriores_;
        encima_->debajo_ = debajo_;
    } else {
        juego_.decisiones = anteriores_;
    }
    if (debajo_ != nullptr) debajo_->encima_ = encima_;
    std::erase(Vivas(), this);
}
