// What every top-level window of ours on the desktop shares: made once and
// hidden between uses (its close box never destroys it); painted from its
// background picture, blue while it has none; Escape runs the window's close
// command, and so does the close box unless the window ignores it; Return
// presses the focused button; the core's handlers run through the one trap.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class VentanaDeFondo : public QWidget {
  public:
    explicit VentanaDeFondo(Qt::WindowFlags banderas);

  protected:
    // The window's close command; none by default.
    virtual void OrdenDeCierre() {}
    bool ignoraCajaCierre = false;  // the close box does nothing
    QImage fondo;
    // The background: the gradient of that code of Degradados.h, for the
    // window's size on a screen altoPantalla tall.
    void PintaFondo(int degradado, QSize tamano, int altoPantalla);

    // Runs a handler of the core as a routine; what it throws is written out
    // and dropped. donde names it in that line.
    static void Entrega(const std::function<void()>& manejador, const char* donde = "una ventana");

    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
};
