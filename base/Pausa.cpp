/*
 * Blocks the calling routine in 50 ms rounds and, for the match's routine, goes on blocking while
 * the match is held. Holds are a list of routine numbers in juego.mesa, which RetencionPartida
 * adds to and removes from and PartidaRetenida reads. The waits ask about holds only after their
 * timed rounds, so one that ends earlier adds no time.
 */
#include "base/Pausa.h"

#include <algorithm>

#include "base/Errores.h"
#include "base/Juego.h"

namespace {

constexpr int kPasoMs = 50;

bool Retiene(const EstadoMesa& m, int rutina)
{
    return std::find(m.rutinasQueRetienen.begin(), m.rutinasQueRetienen.end(), rutina) !=
           m.rutinasQueRetienen.end();
}

}  // namespace

void Pausa(Juego& juego, int ms)
{
    Protegido(juego, "PAUSA", [&] {
        RelojYSistema& sistema = juego.plataforma.sistema;
        if (ms <= 0)
            sistema.ProcesaEventos();
        else
            sistema.EsperaEnRondas(ms / kPasoMs + 1, kPasoMs);
        while (PartidaRetenida(juego))
            sistema.EsperaEnRondas(1, kPasoMs);
    });
}

void PausaHastaTimbre(Juego& juego, int ms, Timbre& timbre)
{
    Protegido(juego, "PAUSA", [&] {
        RelojYSistema& sistema = juego.plataforma.sistema;
        sistema.EsperaTimbre(timbre, ms / kPasoMs + 1, kPasoMs);
        while (PartidaRetenida(juego))
            sistema.EsperaEnRondas(1, kPasoMs);
    });
}

RetencionPartida::RetencionPartida(Juego& juego)
    : juego_(juego), rutina_(juego.plataforma.sistema.RutinaActual())
{
    juego_.mesa.rutinasQueRetienen.push_back(rutina_);
}

// Erases one entry only, so a routine that holds twice stays listed until its outer hold ends too.
RetencionPartida::~RetencionPartida()
{
    auto& rutinas = juego_.mesa.rutinasQueRetienen;
    const auto it = std::find(rutinas.begin(), rutinas.end(), rutina_);
    if (it != rutinas.end()) rutinas.erase(it);
}

bool PartidaRetenida(const Juego& juego)
{
    const EstadoMesa& m = juego.mesa;
    if (!juego.partida.PartidaEnMarcha) return false;
    const int rutina = juego.plataforma.sistema.RutinaActual();
    if (rutina != m.rutinaPartida) return false;
    // Another routine on the table holds the match, even in a box of its own.
    const auto& otras = m.rutinasQueRetienen;
    // Comes before the routine's own hold is looked at: with both listed, the other routine's hold
    // wins and the wait goes on.
    if (std::any_of(otras.begin(), otras.end(), [rutina](int r) { return r != rutina; }))
        return true;
    if (Retiene(m, rutina)) return false;
    // The match goes on once the tick has taken the pause box down.
    const bool enPausa = m.PartidaEnPausa || m.pausaMostrada;
    // A pause holds nothing while MesaActiva is false.
    return enPausa && juego.partida.MesaActiva;
}

void PunteroRaton(Juego& juego, TipoPuntero tipo)
{
    Protegido(juego, "CRAT", [&] {
        if (juego.programa.puntero == tipo) return;
        juego.programa.puntero = tipo;
        juego.plataforma.sistema.PonPuntero(tipo);
    });
}
