/*
 * Runs the game without windows on a virtual clock that advances when the game sleeps, so waits
 * cost no real time. ProcesaEventos first lets the policy answer an open question, then fires the
 * timers that are due. Handlers and callbacks may wait and so enter it again; enPolitica_ and each
 * timer's enCurso keep them from running inside themselves. proximoVence_ caches the earliest due
 * time and has to be recomputed whenever the timers change. Calls that would draw or sound leave
 * records or counters instead, many of them only while grabaMesa_ is set.
 */
#include "presentation/PlataformaSinVentanas.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

using namespace std::chrono;

// Counts the local reading as if no time zone or summer time existed, so that Ahora can turn the
// sum back into the same fields. 1970-01-02 01:00 gives 86,400,000 + 3,600,000 = 90,000,000.
std::int64_t MsDesdeEpoca(const MomentoLocal& m)
{
    const sys_days dias{year{m.anio} / month{static_cast<unsigned>(m.mes)} /
                        day{static_cast<unsigned>(m.dia)}};
    // The LL factors force 64-bit products; in 32 bits the milliseconds would overflow by day 25
    // after the epoch.
    return dias.time_since_epoch().count() * 86400000LL + m.hora * 3600000LL + m.minuto * 60000LL +
           m.segundo * 1000LL + m.milisegundo;
}

}  // namespace

PlataformaSinVentanas::PlataformaSinVentanas(MomentoLocal inicio) : origenMs_(MsDesdeEpoca(inicio))
{
}

MomentoLocal PlataformaSinVentanas::Ahora() const
{
    const std::int64_t total = origenMs_ + ms_;
    const std::int64_t dias = total / 86400000LL;
    std::int64_t resto = total % 86400000LL;
    if (dias != diaCalculado_) {  // the calendar only when the day changes
        const year_month_day fecha{sys_days{days{dias}}};
        diaCalculado_ = dias;
        fecha_ = {static_cast<int>(fecha.year()),
                  static_cast<int>(static_cast<unsigned>(fecha.month())),
                  static_cast<int>(static_cast<unsigned>(fecha.day()))};
    }
    MomentoLocal m;
    m.anio = fecha_[0];
    m.mes = fecha_[1];
    m.dia = fecha_[2];
    // Each division takes one unit and the remainder passes to the next: 3,723,004 ms becomes 1 h,
    // 2 min, 3 s and 4 ms.
    m.hora = static_cast<int>(resto / 3600000);
    resto %= 3600000;
    m.minuto = static_cast<int>(resto / 60000);
    resto %= 60000;
    m.segundo = static_cast<int>(resto / 1000);
    m.milisegundo = static_cast<int>(resto % 1000);
    return m;
}

void PlataformaSinVentanas::ProcesaEventos()
{
    ++vecesProcesado_;
    // The policy goes before the timers. The flag matters because an answer runs the game's own
    // handlers, which may wait and come back here.
    if (PoliticaPorPreguntar() && !enPolitica_) [[unlikely]]
        PreguntaALaPolitica();
    if (ms_ >= proximoVence_) [[unlikely]]
        VencenTemporizadores();
}

void PlataformaSinVentanas::VencenTemporizadores()
{
    // In order of creation, as a real event loop queues them. A callback that
    // waits runs ProcesaEventos again: the timer that is already running is
    // not re-entered, the others are.
    for (std::size_t i = 0; i < temporizadores_.size(); ++i) {
        // The raw pointer survives a callback that creates timers: the vector may reallocate, but
        // each Temporizador stays in its own heap block.
        Temporizador* t = temporizadores_[i].get();
        if (t->vence > ms_ || t->enCurso || t->parado) continue;
        // The next due time counts from now, so missed periods do not pile up: a 100 ms timer due
        // at 300 but reached at 350 is next due at 450.
        t->vence = ms_ + t->periodoMs;
        t->enCurso = true;
        // While it runs, only the others can fall due; alone, none.
        if (temporizadores_.size() == 1)
            proximoVence_ = INT64_MAX;
        else
            RecalculaProximoVence();
        // Snapshot of the change counter, which also moves when a nested pass adds or removes
        // timers.
        const long long cambios = cambiosTemporizadores_;
        // Its id, not t: a timer stopped by its own callback is gone once removed.
        const int id = t->id;
        t->alVencer();
        t->enCurso = false;
        // Removal waits until the callback has returned, as erasing the timer earlier would
        // destroy the function object while it runs.
        if (t->parado) QuitaTemporizador(id);
        // With the counter unchanged, i still points at this timer. Otherwise the position is
        // searched again, less one for the loop's ++i. If timer 2 of 1, 2, 3 stops 1 and itself,
        // only 3 is left: the search gives 0, the index wraps below zero and ++i brings it back to
        // 0.
        if (cambiosTemporizadores_ == cambios) continue;
        // Timers came or went: go on after this one's id (the vector is in id order).
        i = static_cast<std::size_t>(
                std::upper_bound(temporizadores_.begin(), temporizadores_.end(), id,
                                 [](int buscado, const auto& otro) { return buscado < otro->id; }) -
                temporizadores_.begin()) -
            1;
    }
    // Timers that were running were left out of the cached time; now that their flags are clear
    // they must count again.
    RecalculaProximoVence();
}

void PlataformaSinVentanas::RecalculaProximoVence()
{
    // INT64_MAX means that nothing can fall due. Running and stopped timers are skipped, or every
    // ProcesaEventos inside a long callback would scan the list in vain.
    proximoVence_ = INT64_MAX;
    for (const auto& t : temporizadores_)
        if (!t->enCurso && !t->parado) proximoVence_ = std::min(proximoVence_, t->vence);
}

void PlataformaSinVentanas::QuitaTemporizador(int id)
{
    std::erase_if(temporizadores_, [id](const auto& t) { return t->id == id; });
    ++cambiosTemporizadores_;
}

void PlataformaSinVentanas::Duerme(int ms)
{
    ++vecesDormido_;
    // Zero or negative sleeps leave the clock alone, so time never runs backwards here. Timers
    // passed over are not fired until the next ProcesaEventos.
    if (ms > 0) ms_ += ms;
}

void PlataformaSinVentanas::EsperaEnRondas(int rondas, int paso)
{
    // The rounds of the base platform, without its two virtual calls each.
    // A round that would find nothing due and nobody to ask only moves the
    // clock and the counters.
    while (rondas > 0) {
        PlataformaSinVentanas::ProcesaEventos();
        PlataformaSinVentanas::Duerme(paso);
        --rondas;
        // With no step the clock would never reach the next timer, and a policy waiting to be
        // asked needs a real ProcesaEventos, so both cases keep to full rounds.
        if (paso <= 0 || PoliticaPorPreguntar()) continue;
        // From 0 with steps of 10 and a timer due at 100, one full round reaches 10, nine short
        // ones reach 100, and the next full round fires it.
        for (; rondas > 0 && ms_ < proximoVence_; --rondas) {
            ++vecesProcesado_;
            ++vecesDormido_;
            ms_ += paso;
        }
    }
}

int PlataformaSinVentanas::CreaTemporizador(int periodoMs, std::function<void()> alVencer)
{
    // Growing ids appended at the end keep the vector in id order, which the binary search in
    // VencenTemporizadores relies on.
    const int id = siguienteId_++;
    temporizadores_.push_back(std::make_unique<Temporizador>(
        Temporizador{id, periodoMs, ms_ + periodoMs, std::move(alVencer)}));
    ++cambiosTemporizadores_;
    RecalculaProximoVence();
    return id;
}

void PlataformaSinVentanas::ParaTemporizador(int id)
{
    for (const auto& t : temporizadores_) {
        if (t->id != id) continue;
        // A running callback is still executing: it goes once it returns.
        if (t->enCurso)
            t->parado = true;
        else
            QuitaTemporizador(id);
        // The loop must stop here: the erase has invalidated its iterators.
        break;
    }
    RecalculaProximoVence();
}

std::string PlataformaSinVentanas::CarpetaDelSistema(int identificador) const
{
    // find, unlike the subscript, works in a const method and adds no entry for an unknown
    // identifier.
    const auto it = carpetas_.find(identificador);
    return it == carpetas_.end() ? std::string() : it->second;
}

void PlataformaSinVentanas::PonCarpetaDelSistema(int identificador, std::string ruta)
{
    carpetas_[identificador] = std::move(ruta);
}

void PlataformaSinVentanas::Aviso(int tipo, const std::string& texto)
{
    if (grabaMesa_) avisos_.push_back({tipo, texto});
}

void PlataformaSinVentanas::MensajeCritico(const std::string& texto)
{
    // Kept even when grabaMesa_ is off, unlike the ordinary notices.
    criticos_.push_back(texto);
}

void PlataformaSinVentanas::TerminaPrograma(int codigo)
{
    // Throwing satisfies the no-return contract while leaving the process alive for whoever
    // catches it.
    throw ProgramaTerminado{codigo};
}

void PlataformaSinVentanas::Graba(std::string llamada)
{
    if (grabaMesa_) llamadas_.push_back(std::move(llamada));
}

void PlataformaSinVentanas::FraseNumerada(int jugador, int frase, int parametro)
{
    // Graba makes the same test, but testing here first avoids building the text when nothing is
    // recorded.
    if (grabaMesa_)
        Graba("Habla " + std::to_string(jugador) + " " + std::to_string(frase) + " " +
              std::to_string(parametro));
}

void PlataformaSinVentanas::EfectoNumerado(int numero)
{
    if (grabaMesa_) Graba("Efecto " + std::to_string(numero));
}

void PlataformaSinVentanas::MuestraEstado(const std::string& texto)
{
    if (grabaMesa_) Graba("Estado " + texto);
}

void PlataformaSinVentanas::MuestraInformacion(const std::string& texto)
{
    if (grabaMesa_) Graba("Informacion " + texto);
}

void PlataformaSinVentanas::MuestraMensaje(const std::string& texto)
{
    if (grabaMesa_) Graba("Mensaje " + texto);
}

bool PlataformaSinVentanas::Pregunta(int tipo, const std::string& texto)
{
    if (grabaMesa_) Graba("Pregunta " + std::to_string(tipo) + " " + texto);
    // Queued answers are used up in order; once none is left, every question is answered with
    // ACEPTAR.
    if (respuestas_.empty()) return true;
    const bool respuesta = respuestas_.front();
    respuestas_.pop_front();
    return respuesta;
}

void PlataformaSinVentanas::DibujaCarta(int, int, int, int)
{
    ++cartasDibujadas_;
}

void PlataformaSinVentanas::MuestraBaraja(int lugar)
{
    if (grabaMesa_) Graba("Baraja " + std::to_string(lugar));
}

void PlataformaSinVentanas::MuestraBurbuja(int jugador, const std::string& texto)
{
    if (grabaMesa_) Graba("Burbuja " + std::to_string(jugador) + " " + texto);
}

void PlataformaSinVentanas::MuestraInfoJugador(int jugador, const std::string& texto)
{
    if (grabaMesa_) Graba("InfoJugador " + std::to_string(jugador) + " " + texto);
}

void PlataformaSinVentanas::MuestraBotonesSena(bool visible)
{
    if (grabaMesa_) Graba(std::string("BotonesSena ") + (visible ? "1" : "0"));
}

void PlataformaSinVentanas::MuestraBotonSalvar(bool visible)
{
    if (grabaMesa_) Graba(std::string("BotonSalvar ") + (visible ? "1" : "0"));
}

bool PlataformaSinVentanas::ComponeEscena(const std::string&, int escena,
                                          const std::array<int, 3>& personajes, int estiloMuebles,
                                          const std::string& ruta)
{
    // Only the request is stored, whatever grabaMesa_ says; no picture is composed and no BMP is
    // written.
    escenas_.push_back({escena, personajes, estiloMuebles, ruta});
    return true;
}

void PlataformaSinVentanas::MuestraPanelSenas(bool visible)
{
    if (grabaMesa_) Graba(std::string("PanelSenas ") + (visible ? "1" : "0"));
}

bool PlataformaSinVentanas::ReproduceClip(const std::string& ruta)
{
    ++clipsIniciados_;
    if (grabaMesa_) Graba("Clip " + ruta);
    return true;
}

void PlataformaSinVentanas::QuitaBurbuja(int jugador)
{
    if (grabaMesa_) Graba("QuitaBurbuja " + std::to_string(jugador));
}

void PlataformaSinVentanas::DibujaCara(int jugador, const CaraDibujada& cara)
{
    // The last face is kept for seats 0..3 only; the recorded list takes any seat number.
    if (jugador >= 0 && jugador < 4) caras_[static_cast<std::size_t>(jugador)] = cara;
    if (grabaMesa_) carasDibujadas_.push_back({ms_, jugador, cara});
}

void PlataformaSinVentanas::PintaRelojes(const std::string& hora, const std::string& duracion)
{
    relojHora_ = hora;
    relojDuracion_ = duracion;
}

void PlataformaSinVentanas::PintaPausa(bool cajaVisible, bool dibujoContinuar)
{
    if (grabaMesa_)
        Graba(std::string("Pausa ") + (cajaVisible ? "1" : "0") + (dibujoContinuar ? " 1" : " 0"));
}

void PlataformaSinVentanas::ProgresoInformacion(int porcentaje)
{
    if (grabaMesa_) Graba("ProgresoInformacion " + std::to_string(porcentaje));
}

void PlataformaSinVentanas::CierraInformacion()
{
    if (grabaMesa_) Graba("CierraInformacion");
}

void PlataformaSinVentanas::MuestraPanelOpciones(const std::vector<std::string>& rotulos,
                                                 int bajada, bool tiempoSenas)
{
    // Only the step from hidden to shown counts as a new question. Doing this on a refresh would
    // restart the waiting time given to Responde.
    if (!panel_.visible) {
        ++panel_.preguntas;
        panelPendiente_ = true;
        panelDesde_ = ms_;
    }
    panel_.visible = true;
    panel_.rotulos = rotulos;
    panel_.bajada = bajada;
    panel_.tiempoSenas = tiempoSenas;
    // The captions carry the panel's padding; the player reads the bare texts.
    opcionesPolitica_.clear();
    // "  Paso " has its first letter at 2 and its last at 5, so four characters are kept. A blank
    // caption stays as an empty entry, so positions still match the labels.
    for (const std::string& r : rotulos) {
        const auto desde = r.find_first_not_of(' ');
        const auto hasta = r.find_last_not_of(' ');
        opcionesPolitica_.push_back(
            desde == std::string::npos ? std::string() : r.substr(desde, hasta - desde + 1));
    }
}

void PlataformaSinVentanas::OcultaPanelOpciones()
{
    panel_.visible = false;
    // Hiding the panel also withdraws a question not yet answered.
    panelPendiente_ = false;
}

void PlataformaSinVentanas::MuestraControlDescarte(bool visible)
{
    descarteAbierto_ = visible;
    descarteDesde_ = ms_;
    if (grabaMesa_) Graba(std::string("ControlDescarte ") + (visible ? "1" : "0"));
}

void PlataformaSinVentanas::MuestraIconosImpaciencia(const std::vector<int>& dibujos)
{
    iconosImpaciencia_ = static_cast<int>(dibujos.size());
}

void PlataformaSinVentanas::PonEstadoVentanaMesa(int estado)
{
    estadoVentana_ = estado;
}

void PlataformaSinVentanas::PreguntaALaPolitica()
{
    enPolitica_ = true;
    // Clears the flag on every way out, the early returns and exceptions thrown by handlers
    // included; left set, it would silence the policy for good.
    struct Libera {
        bool& bandera;
        ~Libera() { bandera = false; }
    } libera{enPolitica_};
    // An open question goes first; the discard is not looked at in the same call.
    if (panelPendiente_) {
        const GestoHumano gesto =
            politica_->Responde(opcionesPolitica_, panel_.preguntas, ms_ - panelDesde_);
        // Nada leaves the question pending, so the policy is asked again later with a longer
        // waiting time.
        if (gesto.tipo == GestoHumano::Nada) return;
        // Cleared before the handler runs, because the handler may open another panel and its new
        // question would otherwise be lost.
        panelPendiente_ = false;
        if (gesto.tipo == GestoHumano::Clic && entrada_.clicOpcion)
            entrada_.clicOpcion(gesto.valor);
        if (gesto.tipo == GestoHumano::Tecla && entrada_.tecla) entrada_.tecla(gesto.valor);
        return;
    }
    const auto huecos = politica_->Descarta(ms_ - descarteDesde_);
    // No value means "not yet"; a value without slots clicks no card but still reports the discard
    // as done.
    if (!huecos) return;
    descarteAbierto_ = false;  // one answer per showing, as a person clicks once
    for (const int hueco : *huecos)
        if (entrada_.clicCarta) entrada_.clicCarta(hueco);
    // Comes after the card clicks, so the game has the whole selection when the discard is closed.
    if (entrada_.hechoDescarte) entrada_.hechoDescarte();
}
