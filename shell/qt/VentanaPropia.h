// What the windows of ours over the table share, beyond VentanaPrograma: a
// background painted with a gradient of the message windows, letters and
// places scaled to the screen, command buttons, the version label and a close
// command given as a function.
#pragma once

#include <QFont>
#include <functional>
#include <string>

#include "presentation/Escala.h"
#include "presentation/qt/VentanaPrograma.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

class VentanaPropia : public VentanaPrograma {
  public:
    // degradado: a gradient code of Degradados.h.
    VentanaPropia(const QString& titulo, int degradado);

    // Escape and, unless ignoraCajaCierre, the close box; none: both do nothing.
    std::function<void()> alCerrar;
    // A double click on the version label (the trick console).
    std::function<void()> alDobleClicVersion;

    // With its group, the window closes by its close command, as a person
    // would: the state the core keeps for it follows.
    void CierraConSuGrupo() override;

  protected:
    // The factors the window's controls and letters scale by on this screen.
    static FactoresEscala Factores();
    // Once filled: as wide as anchoTwips (or its contents), as tall as its
    // contents, centred on the screen and arriba pixels above the middle.
    void Coloca(int anchoTwips, int arriba = 0);
    // Shown over the whole screen; its layout follows the size it gets.
    void CubreLaPantalla();
    // The letters of the window and all its controls, bold or not, at `puntos`
    // points on this screen; kept for controls added later, until the next call.
    void PonLetra(double puntos, bool negrita);
    // The control's letters `veces` as big as the window's.
    static void AgrandaLetra(QWidget* control, double veces);
    // Shows the window above the one under it (or over the whole screen),
    // with the keyboard on `foco`.
    void Presenta(QWidget* foco);
    // A command button: its text is its accessible name; a click runs accion.
    QPushButton* Orden(const QString& texto, std::function<void()> accion);
    // " Cerrar esta ventana", running alCerrar.
    QPushButton* OrdenCerrar();
    // A picture of "Imagenes/" as a button's icon, as tall as the button's text.
    static void PonIcono(QPushButton* boton, const std::string& ruta);
    // The version label, made once; its text is its accessible name.
    QLabel* EtiquetaVersion();
    // A footer row: the button on the left, the version label on the right.
    QHBoxLayout* PieConVersion(QPushButton* boton);
    void PonVersion(const std::string& version);

    void OrdenDeCierre() override { Entrega(alCerrar); }
    void hideEvent(QHideEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // A style sheet stops the window's font reaching its controls: each gets it.
    void AplicaLetra();

    int degradado_;
    bool pantallaCompleta_ = false;
    QFont letra_;
    QLabel* version_ = nullptr;
};
