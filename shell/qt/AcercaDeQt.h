// The about window on the desktop: full screen, its texts, the picture at the
// top right that the core changes, the commands that explain, open the help,
// the records and the system information, the minimise icon, the logo that
// opens the web page and the version label (its double click, the console).
#pragma once

#include <array>
#include <functional>

#include "shell/AcercaDe.h"
#include "shell/qt/VentanaPropia.h"

class QLabel;
class QPushButton;

class AcercaDeQt : public VentanaPropia, public VistaAcercaDe {
  public:
    explicit AcercaDeQt(const std::string& carpetaInstalacion);

    void Muestra(const std::array<std::string, 7>& textos) override;
    void PonImagen(const std::string& imagen) override;
    void Cierra() override;

    // The commands besides the close one.
    enum Destino { DestinoAyuda, DestinoRecords, DestinoSistema, DestinoWeb };
    std::function<void(int)> alExplicar;  // 0..3 of kExplicacionesAcercaDe
    std::function<void(Destino)> alIr;
    // " Minimizar": the window and the menu under it; alone when unset.
    std::function<void()> alMinimizar;

  private:
    std::string carpetaImagenes_;
    std::array<QLabel*, 7> textos_{};
    QLabel* imagen_;
    QPushButton* logo_;
    std::array<QPushButton*, 4> explicaciones_{};
    std::array<QPushButton*, 3> ordenes_{};
    QPushButton* minimizar_;
    QPushButton* cerrar_;
};
