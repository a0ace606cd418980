// The main menu on the desktop: a window that fills the screen, made once and
// shown by startup and after each match. Every command label, its icon, the
// quick icons, the portraits, the name box and the window's close box (and
// Escape) go to their function of MenuPrincipal.h; the window decides nothing.
#pragma once

#include <array>
#include <map>
#include <string>

#include "presentation/qt/VentanaPrograma.h"
#include "shell/AspectoMenu.h"
#include "shell/VistaMenu.h"

class BarraDibujada;
class QLabel;
class QLineEdit;
class QPushButton;
struct Juego;
struct Rectangulo;

class MenuQt : public VentanaPrograma, public VistaMenu {
  public:
    explicit MenuQt(Juego& juego);

    void PonIconoRapido(int icono, const std::string& imagen, const std::string& consejo) override;
    void PonRetrato(int asiento, const std::string& imagen, const std::string& consejo) override;
    void PonDificultad(int dificultad, const std::string& texto) override;
    void PonNombreJugador(const std::string& primerNombre) override;
    void PonCajaNombre(const std::string& nombre) override;
    void PonVersion(const std::string& texto) override;
    void PonReloj(const ImagenesReloj& digitos) override;
    void MuestraCargarPartida() override;
    void Muestra() override;

    // For tests: the command's label (or the clickable text) and its icon.
    QPushButton* Rotulo(OrdenMenu orden) const;
    QPushButton* Icono(OrdenMenu orden) const;
    QPushButton* IconoRapido(int icono) const;
    QPushButton* Retrato(int asiento) const;
    QLineEdit* CajaNombre() const { return cajaNombre_; }
    QLabel* Version() const { return version_; }

  protected:
    void resizeEvent(QResizeEvent* evento) override;
    void OrdenDeCierre() override;
    // Escape ends the program on its release, and only when its press
    // reached the menu too: a key pressed to close a box, or held over it,
    // does not leave. Just after a box went, it asks first.
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    void CreaComandos();
    void CreaTextos();
    // Lays the window out over the size it really got.
    void Coloca();
    void Ejecuta(OrdenMenu orden);
    void SueltaEscape();

    Juego& juego_;
    std::map<OrdenMenu, QPushButton*> rotulos_;
    std::map<OrdenMenu, QPushButton*> iconos_;
    std::array<QPushButton*, kIconosRapidos> rapidos_{};
    std::array<std::string, kIconosRapidos> imagenesRapidas_;
    std::array<QPushButton*, 3> retratos_{};
    std::array<std::string, 3> imagenesRetratos_;
    std::array<QLabel*, std::tuple_size_v<ImagenesReloj>> reloj_{};
    std::array<QLabel*, 3> lemas_{};
    QPushButton* ocultarArriba_;
    QLabel* grupoPartida_;
    QLabel* grupoAyuda_;
    QLabel* rotuloJugadores_;
    QLabel* rotuloRetratos_;
    QLabel* nombreJugador_;
    QLabel* version_;
    QLabel* explicacion_;
    QLineEdit* cajaNombre_;
    BarraDibujada* barra_;
    bool escapePulsado_ = false;   // its press reached the menu
    bool escapeTrasCaja_ = false;  // and came just after a box went
};
