// The desktop's services on Qt: pavucontrol for the mixer (started on its own,
// never through a shell), the desktop's opener for the home folder, and the
// program's windows minimised (the table as VentanaMesa::Oculta does).
#pragma once

#include <QString>

#include "presentation/ServiciosEscritorio.h"

class EscritorioQt : public ServiciosEscritorio {
  public:
    explicit EscritorioQt(QString mezclador = QStringLiteral("pavucontrol"))
        : mezclador_(std::move(mezclador))
    {
    }
    bool LanzaMezclador() override;
    bool AbreCarpetaPersonal() override;
    void MinimizaPrograma() override;

  private:
    QString mezclador_;
};
