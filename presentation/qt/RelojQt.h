// Time and system on the desktop: Qt's event loop, real time, QTimer, the
// override cursor, the XDG folders and the primary screen.
#pragma once

#include <QObject>
#include <map>

#include "presentation/RelojYSistema.h"

class QTimer;

class RelojQt : public RelojYSistema {
  public:
    RelojQt() = default;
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
    QObject contexto_;
    std::map<int, QTimer*> temporizadores_;
    int siguienteId_ = 1;
    bool punteroCambiado_ = false;
};
