#include "headless/RelojSinVentanas.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

using namespace std::chrono;

std::int64_t MsDesdeEpoca(const MomentoLocal& m)
{
    const sys_days dias{year{m.anio} / month{static_cast<unsigned>(m.mes)} /
                        day{static_cast<unsigned>(m.dia)}};
    return dias.time_since_epoch().count() * 86400000LL + m.hora * 3600000LL + m.minuto * 60000LL +
           m.segundo * 1000LL + m.milisegundo;
}

}  // namespace

RelojSinVentanas::RelojSinVentanas(MomentoLocal inicio, MesaSinVentanas& mesa)
    : mesa_(mesa), origenMs_(MsDesdeEpoca(inicio))
{
}

MomentoLocal RelojSinVentanas::Ahora() const
{
    const std::int64_t total = origenMs_ + ms_;
    if (total == totalLeido_) return leido_;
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
    m.hora = static_cast<int>(resto / 3600000);
    resto %= 3600000;
    m.minuto = static_cast<int>(resto / 60000);
    resto %= 60000;
    m.segundo = static_cast<int>(resto / 1000);
    m.milisegundo = static_cast<int>(resto % 1000);
    totalLeido_ = total;
    leido_ = m;
    return m;
}

void RelojSinVentanas::ProcesaEventos()
{
    ++vecesProcesado_;
    // One test on the common path, where nothing is due: it then needs no frame.
    if (ms_ >= umbral_) [[unlikely]]
        AtiendeEventos();
}

void RelojSinVentanas::AtiendeEventos()
{
    turnoCedido_ = false;
    if (asiento0PorPreguntar_ && !asiento0Respondiendo_) mesa_.PreguntaALaPolitica();
    if (ms_ >= proximoVence_ && !turnoCedido_) VencenTemporizadores();
}

void RelojSinVentanas::TocaTimbre(Timbre& timbre)
{
    turnoCedido_ = true;
    RelojYSistema::TocaTimbre(timbre);
}

void RelojSinVentanas::VencenTemporizadores()
{
    // Those due in order of creation, as a real event loop queues them. A
    // callback that waits runs ProcesaEventos again: the timer that is already
    // running is not re-entered, the others are; once it returns, this round
    // goes on with the timers created after it.
    int ultimo = 0;
    while (TemporizadorVirtual* t = turnoCedido_ ? nullptr : porVencer_.SacaDebido(ms_, ultimo)) {
        ultimo = t->id;
        t->vence = ms_ + t->periodoMs;
        t->enCurso = true;
        PonProximoVence(porVencer_.Primero());
        t->alVencer();
        t->enCurso = false;
        if (t->parado)
            QuitaTemporizador(ultimo);
        else
            porVencer_.Pon(t);
        PonProximoVence(porVencer_.Primero());
    }
}

std::vector<std::unique_ptr<TemporizadorVirtual>>::iterator RelojSinVentanas::BuscaTemporizador(
    int id)
{
    const auto it = std::lower_bound(temporizadores_.begin(), temporizadores_.end(), id,
                                     [](const auto& t, int buscado) { return t->id < buscado; });
    return it != temporizadores_.end() && (*it)->id == id ? it : temporizadores_.end();
}

void RelojSinVentanas::QuitaTemporizador(int id)
{
    const auto it = BuscaTemporizador(id);
    if (it != temporizadores_.end()) temporizadores_.erase(it);
}

void RelojSinVentanas::Duerme(int ms)
{
    ++vecesDormido_;
    if (ms > 0) ms_ += ms;
}

void RelojSinVentanas::EsperaEnRondas(int rondas, int paso)
{
    // The rounds of the base platform, without its two virtual calls each.
    // A round that would find nothing due and nobody to ask only moves the
    // clock and the counters, and so do those where a countable timer's tick
    // would only count.
    while (rondas > 0) {
        const bool saltables = paso > 0 && !asiento0PorPreguntar_;
        if (saltables && ms_ >= proximoVence_) {
            rondas -= RondasDeTicsVacios(rondas, paso);
            if (rondas == 0) break;
        }
        RelojSinVentanas::ProcesaEventos();
        RelojSinVentanas::Duerme(paso);
        --rondas;
        if (paso <= 0 || asiento0PorPreguntar_) continue;
        for (; rondas > 0 && ms_ < proximoVence_; --rondas) {
            ++vecesProcesado_;
            ++vecesDormido_;
            ms_ += paso;
        }
    }
}

int RelojSinVentanas::RondasDeTicsVacios(int rondas, int paso)
{
    // Only the timer due now may act until its next tick or another's due
    // time: nobody else runs while the wait goes on. It ticks now and then
    // every `cada` rounds, the first at or after its period.
    TemporizadorVirtual* t = porVencer_.UnicoDebido(ms_);
    if (t == nullptr || !t->cuentaVacios || t->periodoMs <= 0) return 0;
    const int cada = (t->periodoMs + paso - 1) / paso;
    const std::int64_t entreTics = static_cast<std::int64_t>(cada) * paso;
    std::int64_t maximo = (rondas - 1) / cada + 1;
    const std::int64_t otro = porVencer_.SegundoVence();
    if (otro != INT64_MAX) maximo = std::min(maximo, (otro - ms_ + entreTics - 1) / entreTics);
    const int vacios = t->cuentaVacios(static_cast<int>(maximo));
    if (vacios <= 0) return 0;
    // The rounds up to that of the last tick counted, as ProcesaEventos and
    // Duerme would have taken them.
    const int tomadas = (vacios - 1) * cada + 1;
    porVencer_.AplazaPrimero(ms_ + (vacios - 1) * entreTics + t->periodoMs);
    PonProximoVence(porVencer_.Primero());
    vecesProcesado_ += tomadas;
    vecesDormido_ += tomadas;
    ms_ += static_cast<std::int64_t>(tomadas) * paso;
    return tomadas;
}

int RelojSinVentanas::CreaTemporizador(int periodoMs, std::function<void()> alVencer)
{
    const int id = siguienteId_++;
    temporizadores_.push_back(std::make_unique<TemporizadorVirtual>(
        TemporizadorVirtual{id, periodoMs, ms_ + periodoMs, std::move(alVencer), {}}));
    porVencer_.Pon(temporizadores_.back().get());
    PonProximoVence(porVencer_.Primero());
    return id;
}

int RelojSinVentanas::CreaTemporizadorContable(int periodoMs, std::function<void()> alVencer,
                                               std::function<int(int)> cuentaVacios)
{
    const int id = CreaTemporizador(periodoMs, std::move(alVencer));
    temporizadores_.back()->cuentaVacios = std::move(cuentaVacios);
    return id;
}

void RelojSinVentanas::ParaTemporizador(int id)
{
    const auto it = BuscaTemporizador(id);
    if (it == temporizadores_.end()) return;
    // A running callback is still executing: it goes once it returns.
    if ((*it)->enCurso) {
        (*it)->parado = true;
        return;
    }
    porVencer_.Quita(it->get());
    temporizadores_.erase(it);
    PonProximoVence(porVencer_.Primero());
}

std::string RelojSinVentanas::CarpetaDelSistema(int identificador) const
{
    const auto it = carpetas_.find(identificador);
    return it == carpetas_.end() ? std::string() : it->second;
}

void RelojSinVentanas::PonCarpetaDelSistema(int identificador, std::string ruta)
{
    carpetas_[identificador] = std::move(ruta);
}

void RelojSinVentanas::TerminaPrograma(int codigo)
{
    throw ProgramaTerminado{codigo};
}
