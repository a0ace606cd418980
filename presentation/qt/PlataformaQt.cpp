/*
 * Serves the game's requests for time, waits, timers, pointer, folders, screen size and message
 * boxes straight from Qt. Waits and boxes run a nested event loop, so timer callbacks and window
 * handlers can run before the call returns, and callers must expect state to have changed. Timers
 * are known outside by a number, which temporizadores_ maps to the QTimer until it is stopped or
 * the platform is destroyed.
 */
#include "presentation/qt/PlataformaQt.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "presentation/qt/ComposicionEscena.h"
#include "storage/CarpetasSistema.h"

PlataformaQt::PlataformaQt() = default;

PlataformaQt::~PlataformaQt()
{
    // Deleting a timer also takes it off its parent contexto_, so it is not deleted a second time
    // there.
    for (auto& [id, temporizador] : temporizadores_)
        delete temporizador;
}

MomentoLocal PlataformaQt::Ahora() const
{
    // One reading serves both halves; separate ones for date and time could straddle midnight.
    const QDateTime ahora = QDateTime::currentDateTime();
    const QDate d = ahora.date();
    const QTime t = ahora.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

void PlataformaQt::ProcesaEventos()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PlataformaQt::Duerme(int ms)
{
    if (ms <= 0) return;
    // A nested loop rather than a sleep keeps the windows alive during the wait.
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

int PlataformaQt::CreaTemporizador(int periodoMs, std::function<void()> alVencer)
{
    // Numbers only grow, so stopping an old one does not hit a newer timer.
    const int id = siguienteId_++;
    auto* temporizador = new QTimer(&contexto_);
    QObject::connect(temporizador, &QTimer::timeout, &contexto_, std::move(alVencer));
    temporizador->start(periodoMs);
    temporizadores_[id] = temporizador;
    return id;
}

void PlataformaQt::ParaTemporizador(int id)
{
    const auto it = temporizadores_.find(id);
    if (it == temporizadores_.end()) return;
    it->second->stop();
    // The stop may come from the timer's own callback, where deleting it at once would destroy the
    // object still sending the signal.
    it->second->deleteLater();
    temporizadores_.erase(it);
}

void PlataformaQt::PonPuntero(TipoPuntero tipo)
{
    // Qt stacks override cursors, so ours is taken off before another goes on: clock, then arrow,
    // restores once and sets nothing.
    if (punteroCambiado_) QApplication::restoreOverrideCursor();
    punteroCambiado_ = tipo != PunteroFlecha;
    switch (tipo) {
        case PunteroFlechaReloj:
            QApplication::setOverrideCursor(Qt::BusyCursor);
            break;
        case PunteroReloj:
        case PunteroReloj2:
            QApplication::setOverrideCursor(Qt::WaitCursor);
            break;
        case PunteroInterrogacion:
            QApplication::setOverrideCursor(Qt::WhatsThisCursor);
            break;
        case PunteroFlecha:
            break;
    }
}

std::string PlataformaQt::CarpetaDelSistema(int identificador) const
{
    return CarpetaXdg(identificador);
}

TamanoPantalla PlataformaQt::Pantalla() const
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (pantalla == nullptr) return TamanoPantalla{};
    const QSize tamano = pantalla->size();
    return TamanoPantalla{tamano.width(), tamano.height()};
}

void PlataformaQt::Aviso(int tipo, const std::string& texto)
{
    const QMessageBox::Icon icono = tipo == 1   ? QMessageBox::Warning
                                    : tipo == 3 ? QMessageBox::Critical
                                                : QMessageBox::Information;
    QMessageBox caja(icono, QStringLiteral("Información del MUS"), QString::fromStdString(texto),
                     QMessageBox::Ok);
    caja.exec();
}

void PlataformaQt::MuestraInformacion(const std::string& texto)
{
    Aviso(0, texto);
}

bool PlataformaQt::Pregunta(int tipo, const std::string& texto)
{
    QMessageBox caja(tipo == 2 ? QMessageBox::Question : QMessageBox::Information,
                     QStringLiteral("Borinda"), QString::fromStdString(texto),
                     QMessageBox::Ok | QMessageBox::Cancel);
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("ACEPTAR"));
    caja.button(QMessageBox::Cancel)->setText(QStringLiteral("CANCELAR"));
    // Escape or closing the box counts as Cancel, so only the accept button gives true.
    return caja.exec() == QMessageBox::Ok;
}

void PlataformaQt::MensajeCritico(const std::string& texto)
{
    QMessageBox::critical(nullptr, QStringLiteral("Borinda"), QString::fromStdString(texto));
}

void PlataformaQt::TerminaPrograma(int codigo)
{
    // Leaves at once: no destructors or atexit handlers run, so anything to be kept must be
    // written beforehand.
    std::_Exit(codigo);
}

bool PlataformaQt::ComponeEscena(const std::string& carpetaImagenes, int escena,
                                 const std::array<int, 3>& personajes, int estiloMuebles,
                                 const std::string& ruta)
{
    return GuardaEscenaCompuesta(carpetaImagenes, {escena, personajes, estiloMuebles}, ruta);
}
