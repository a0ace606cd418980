// The help pages on the desktop: the desktop's opener takes a page as a file
// address (never a shell); when it cannot, the page shows in a window of
// ours whose links stay inside the help folder.
#pragma once

#include <functional>
#include <memory>

#include "shell/AbreAyuda.h"
#include "shell/qt/VentanaPropia.h"

class QTextBrowser;

class VentanaPaginaAyuda : public VentanaPropia {
  public:
    VentanaPaginaAyuda();
    void Abre(const QString& pagina);
    QTextBrowser& Navegador() { return *navegador_; }

  private:
    void Sigue(const QUrl& enlace);

    QTextBrowser* navegador_;
    QPushButton* cerrar_ = nullptr;
    QString carpeta_;
};

class AyudaQt : public VistaAyuda {
  public:
    bool AbreEnNavegador(const std::string& pagina) override;
    void MuestraPagina(const std::string& pagina) override;
    // Made on first use.
    VentanaPaginaAyuda& Ventana();
    // After the page's window closes.
    std::function<void()> alCerrarPagina;

  private:
    std::unique_ptr<VentanaPaginaAyuda> ventana_;
};
