/*
 * Stands in front of the real seats and records their decisions without altering them. Each
 * decision follows one order: open the stretch if it is new, capture the table, ask the wrapped
 * seat, then note the answer. Words of the current stretch wait in indiciosTramo_ and join
 * indicios_ when betting on another lance begins; a new mus exchange drops both lists. Envuelve
 * must have been called before any question, since every one goes through asientos_.
 */
#include "players/BitacoraMano.h"

#include "base/Juego.h"

void BitacoraMano::BorraSenas(Juego& juego)
{
    // Lowering the flag is enough to retire the old stretch: Tramo() then gives null, and the next
    // question rewrites every field of tramo_.
    hayTramo_ = false;
    for (auto& t : tiradas_)
        t.clear();
    // NotaSenas writes only over negative entries, so a round left here would hide the signals of
    // the next hand.
    rondaSena_.fill(-1);
    indicios_.clear();
    indiciosTramo_.clear();
    asientos_->BorraSenas(juego);
}

int BitacoraMano::SenaMerecida(Juego& juego, int jugador)
{
    return asientos_->SenaMerecida(juego, jugador);
}

void BitacoraMano::TurnoDeSenas(Juego& juego, int jugador)
{
    EntraEnMus(juego);
    asientos_->TurnoDeSenas(juego, jugador);
    // Looked at after the seat's turn, so that a signal made in it is dated with this exchange.
    NotaSenas(juego);
}

bool BitacoraMano::DecideMus(Juego& juego, int jugador)
{
    EntraEnMus(juego);
    // Taken before asking, because the seat receives a Juego it may change while it answers.
    const EstadoMano antes = CapturaMano(juego);
    const bool mus = asientos_->DecideMus(juego, jugador);
    Anota(juego, antes, TipoDecision::Mus, jugador, mus ? 1 : 0);
    return mus;
}

std::array<bool, 4> BitacoraMano::EligeDescarte(Juego& juego, int jugador)
{
    EntraEnMus(juego);
    const EstadoMano antes = CapturaMano(juego);
    const auto tira = asientos_->EligeDescarte(juego, jugador);
    // Slots 0 and 2 thrown give 1 + 4 = 5. The cards are read from the hand after the answer, so
    // the wrapped seat must only choose and leave them in place.
    int bits = 0;
    for (int h = 0; h < 4; ++h) {
        if (!tira[h]) continue;
        bits |= 1 << h;
        tiradas_[jugador].push_back(juego.cartas.CartasJugador[jugador][h]);
    }
    Anota(juego, antes, TipoDecision::Descarte, jugador, bits);
    return tira;
}

void BitacoraMano::DescarteHumano(Juego& juego, int jugador)
{
    EntraEnMus(juego);
    const EstadoMano antes = CapturaMano(juego);
    const auto j = static_cast<std::size_t>(jugador);
    const auto& mano = antes.cartas.CartasJugador.at(j);
    asientos_->DescarteHumano(juego, jugador);
    // This call returns nothing, so the discard is worked out by comparison: a slot that held a
    // card before and is empty now was thrown. The card itself comes from the capture, as its slot
    // no longer has it.
    int bits = 0;
    for (int h = 0; h < 4; ++h) {
        if (mano[h] == kHuecoVacio || juego.cartas.CartasJugador[j][h] != kHuecoVacio) continue;
        bits |= 1 << h;
        tiradas_.at(j).push_back(mano[h]);
    }
    Anota(juego, antes, TipoDecision::Descarte, jugador, bits);
}

int BitacoraMano::EligeApertura(Juego& juego, int lance, int jugador)
{
    EntraEnLance(juego, lance);
    const EstadoMano antes = CapturaMano(juego);
    const int indice = asientos_->EligeApertura(juego, lance, jugador);
    // The value noted is the opening's index; the two kinds of answer note the code instead.
    Anota(juego, antes, TipoDecision::Apertura, jugador, indice);
    return indice;
}

int BitacoraMano::EligeRespuesta(Juego& juego, int lance, int jugador, bool primero)
{
    EntraEnLance(juego, lance);
    const EstadoMano antes = CapturaMano(juego);
    const int codigo = asientos_->EligeRespuesta(juego, lance, jugador, primero);
    Anota(juego, antes, TipoDecision::Respuesta, jugador, codigo);
    return codigo;
}

int BitacoraMano::EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero)
{
    EntraEnLance(juego, lance);
    const EstadoMano antes = CapturaMano(juego);
    const int codigo = asientos_->EligeRespuestaOrdago(juego, lance, jugador, primero);
    Anota(juego, antes, TipoDecision::RespuestaOrdago, jugador, codigo);
    return codigo;
}

void BitacoraMano::AvisoRespuesta(Juego& juego, int codigo)
{
    asientos_->AvisoRespuesta(juego, codigo);
}

void BitacoraMano::EchaBronca(Juego& juego, int ganador)
{
    asientos_->EchaBronca(juego, ganador);
}

void BitacoraMano::EntraEnMus(const Juego& juego)
{
    const EstadoMus& mus = juego.mus;
    // Further questions with the same count of muses belong to the stretch already open. Coming
    // back from the lances, or a changed count, starts another.
    if (hayTramo_ && !tramo_.enLances && tramo_.muses == mus.MusesEnMano) return;
    // A new exchange follows a discard: the words before it spoke of other hands.
    indicios_.clear();
    indiciosTramo_.clear();
    hayTramo_ = true;
    tramo_.enLances = false;
    tramo_.lance = -1;
    tramo_.muses = mus.MusesEnMano;
    tramo_.corrido = mus.MusCorrido;
    tramo_.inicio = CapturaMano(juego);
    tramo_.decisiones.clear();
}

void BitacoraMano::EntraEnLance(const Juego& juego, int lance)
{
    if (hayTramo_ && tramo_.enLances && tramo_.lance == lance) return;
    // Entering the first lance moves the words of the last mus exchange; entering a later one
    // moves the bets of the lance before. Until then they are found only in tramo_.decisiones, so
    // Indicios() does not repeat the current stretch.
    indicios_.insert(indicios_.end(), indiciosTramo_.begin(), indiciosTramo_.end());
    indiciosTramo_.clear();
    hayTramo_ = true;
    tramo_.enLances = true;
    tramo_.lance = lance;
    tramo_.muses = juego.mus.MusesEnMano;
    tramo_.corrido = false;
    tramo_.inicio = CapturaMano(juego);
    tramo_.decisiones.clear();
}

void BitacoraMano::Anota(const Juego& juego, const EstadoMano& antes, TipoDecision tipo,
                         int jugador, int valor)
{
    // The stretch must already be open, since the lance is read from it. The same answer is kept
    // twice: bare for replaying the stretch, and with its own table for judging it later.
    tramo_.decisiones.push_back({tipo, jugador, valor});
    indiciosTramo_.push_back({antes, tipo, jugador, tramo_.enLances ? tramo_.lance : -1, valor});
    NotaSenas(juego);
}

void BitacoraMano::NotaSenas(const Juego& juego)
{
    // A signal is seen at the latest by the seat's own next word.
    const SenasJugadores& s = juego.senas;
    // Only the first sighting counts: a signal noted with MusesEnMano at 1 keeps that 1 when it is
    // seen again at 2.
    for (int j = 0; j < 4; ++j) {
        if (rondaSena_[j] < 0 && (s.SenaPasada[j] != kSinSena || s.SenaVista[j] != kSinSena))
            rondaSena_[j] = juego.mus.MusesEnMano;
    }
}
