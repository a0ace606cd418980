// Time and system on the desktop: Qt's event loop, real time, QTimer, the
// override cursor, the XDG folders and the primary screen.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <map>

#include "plataforma/RelojYSistema.h"

class QTimer;

class RelojQt : public RelojYSistema {
  public:
    // rapidez: how many times faster than real time the game's clock, waits
    // and timers run (tests that play through the real window); 1 is real.
    explicit RelojQt(double rapidez = 1.0);
    ~RelojQt() override;

    MomentoLocal Ahora() const override;
    void ProcesaEventos() override;
    void Duerme(int ms) override;
    int CreaTemporizador(int periodoMs, std::function<void()> alVencer) override;
    void ParaTemporizador(int id) override;
    void PonPuntero(TipoPuntero tipo) override;
    std::string CarpetaDelSistema(int identificador) const override;
    TamanoPantalla Pantalla() const override;
    [[noreturn]] void TerminaPrograma(int codigo) override;

  private:
    int ARealMs(int ms) const;

    double rapidez_;
    QDateTime inicio_;
    QElapsedTimer transcurrido_;
    QObject contexto_;
    std::map<int, QTimer*> temporizadores_;
    int siguienteId_ = 1;
    bool punteroCambiado_ = false;
};
