#include "presentation/qt/RelojQt.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "storage/CarpetasSistema.h"

RelojQt::RelojQt(double rapidez)
    : rapidez_(rapidez > 0 ? rapidez : 1.0), inicio_(QDateTime::currentDateTime())
{
    transcurrido_.start();
}

int RelojQt::ARealMs(int ms) const
{
    return rapidez_ == 1.0 ? ms : std::max(1, static_cast<int>(ms / rapidez_));
}

RelojQt::~RelojQt()
{
    for (auto& [id, temporizador] : temporizadores_)
        delete temporizador;
}

MomentoLocal RelojQt::Ahora() const
{
    const QDateTime ahora =
        rapidez_ == 1.0 ? QDateTime::currentDateTime()
                        : inicio_.addMSecs(static_cast<qint64>(transcurrido_.elapsed() * rapidez_));
    const QDate d = ahora.date();
    const QTime t = ahora.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

void RelojQt::ProcesaEventos()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void RelojQt::Duerme(int ms)
{
    if (ms <= 0) return;
    // A nested loop rather than a sleep keeps the windows alive during the wait.
    QEventLoop bucle;
    QTimer::singleShot(ARealMs(ms), &bucle, &QEventLoop::quit);
    bucle.exec();
}

int RelojQt::CreaTemporizador(int periodoMs, std::function<void()> alVencer)
{
    const int id = siguienteId_++;
    auto* temporizador = new QTimer(&contexto_);
    QObject::connect(temporizador, &QTimer::timeout, &contexto_, std::move(alVencer));
    temporizador->start(ARealMs(periodoMs));
    temporizadores_[id] = temporizador;
    return id;
}

void RelojQt::ParaTemporizador(int id)
{
    const auto it = temporizadores_.find(id);
    if (it == temporizadores_.end()) return;
    it->second->stop();
    it->second->deleteLater();
    temporizadores_.erase(it);
}

void RelojQt::PonPuntero(TipoPuntero tipo)
{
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

std::string RelojQt::CarpetaDelSistema(int identificador) const
{
    return CarpetaXdg(identificador);
}

TamanoPantalla RelojQt::Pantalla() const
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (pantalla == nullptr) return TamanoPantalla{};
    const QSize tamano = pantalla->size();
    return TamanoPantalla{tamano.width(), tamano.height()};
}

void RelojQt::TerminaPrograma(int codigo)
{
    std::_Exit(codigo);
}
