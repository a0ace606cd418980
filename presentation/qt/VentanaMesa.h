// The table window, one of our windows (VentanaPrograma): paints the record
// through LienzoMesa and hands clicks and keys to the table's entry. Which control a click or key
// reaches is decided by HitMesa and AccionTeclaMesa; the window only delivers.
#pragma once

#include <functional>

#include "presentation/MesaDibujada.h"
#include "presentation/SeguimientoVentana.h"
#include "presentation/qt/LienzoMesa.h"
#include "presentation/qt/VentanaPrograma.h"

class VentanaMesa : public VentanaPrograma {
    Q_OBJECT
  public:
    VentanaMesa(const MesaDibujada& mesa, std::function<const EntradaMesa&()> entrada,
                std::string carpetaImagenes);

    LienzoMesa& Lienzo() { return lienzo_; }
    EstadoVentana Estado() const { return seguimiento_.Estado(); }
    // The game's maximised state: the whole screen, even with no window
    // manager.
    void MuestraMaximizada();
    // The hide icon's promise, hide and stop: minimised, the match waits for
    // it to come back. Where nothing can minimise it (no window manager), or
    // the window manager leaves it on the screen, it stays as it is and
    // alSinOcultar stops the match instead; where nothing says when it comes
    // back (Wayland), it hides and alSinOcultar stops the match too.
    void Oculta();
    std::function<void()> alSinOcultar;
    // The window's own close box (the toolbar's close button goes to the
    // table's entry); nothing set, the window does not close.
    std::function<void()> alCerrar;
    // The mouse came onto a clickable label (its highlight's sound).
    std::function<void()> alResaltar;

  protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void OrdenDeCierre() override;

  private:
    // Runs a handler of the game as a routine, through the one trap; false
    // when there is none.
    static bool Entrega(const std::function<void()>& manejador);
    // Inside a handler's routine: presses an option (a click or a key) and lets it go.
    void ClicYSuelta(const std::function<void(int)>& pulsa, int valor);
    void ActualizaEstado();
    // A point of the window in the design's pixels.
    QPoint EnElDiseno(QPointF punto) const;

    const MesaDibujada& mesa_;
    std::function<const EntradaMesa&()> entrada_;
    LienzoMesa lienzo_;
    InteraccionMesa interaccion_;
    SeguimientoVentana seguimiento_;
};
