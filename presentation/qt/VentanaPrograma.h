// What every top-level window of ours on the desktop shares, the table and
// the boxes included: made once and hidden between uses (its close box never
// destroys it); registered while it lives, under the group CierraVentanas
// closes it with; painted from its background picture, blue while it has
// none; Escape runs the window's close command, and so does the close box
// unless the window ignores it; Return presses the focused button; the
// core's handlers run through the one trap.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "presentation/Escala.h"
#include "presentation/Rectangulo.h"

enum class GrupoVentana {
    Menu,
    Mesa,
    Otras,
    // The message boxes: the core shows and closes them, never by group.
    Cajas,
};

class VentanaPrograma : public QWidget {
  public:
    VentanaPrograma(GrupoVentana grupo, Qt::WindowFlags banderas);
    ~VentanaPrograma() override;

    GrupoVentana Grupo() const { return grupo_; }
    // A click or key either reaches a command of the window or is lost
    // here: beside every control, a key the window has no use for, the
    // answer of a box no longer up. How many were lost, and the last.
    int EntradasPerdidas() const { return perdidas_; }
    const std::string& UltimaPerdida() const { return ultimaPerdida_; }
    // How the window goes when its group closes: hidden, unless its close
    // command must run as a person's would.
    virtual void CierraConSuGrupo() { hide(); }

  protected:
    // The window's close command; none by default.
    virtual void OrdenDeCierre() {}
    // Return or Enter; the focused button by default. Whether it was taken.
    virtual bool OrdenIntro();
    bool ignoraCajaCierre = false;  // the close box does nothing
    // The background: the gradient of that code of Degradados.h, for the
    // window's size on a screen altoPantalla tall.
    void PintaFondo(int degradado, QSize tamano, int altoPantalla);
    // A window of a fixed design in twips: sized for this screen (smaller
    // where panels leave it less room), centred arriba twips above the middle
    // and painted with its gradient. The factors its controls scale by.
    FactoresEscala ColocaFija(const Rectangulo& diseno, int degradado, int arriba = 0);

    // Runs a handler of the core as a routine; what it throws is written out
    // and dropped. donde names it in that line. Whether the command was
    // taken: false when there is no handler.
    static bool Entrega(const std::function<void()>& manejador, const char* donde = "una ventana");
    void Pierde(std::string entrada);

    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

  private:
    GrupoVentana grupo_;
    // Every row of the gradient is one colour: one column of it, stretched
    // to the width, instead of a full-screen picture kept by every window.
    QImage columnaFondo_;
    int anchoFondo_ = 0;
    int perdidas_ = 0;
    std::string ultimaPerdida_;
};
