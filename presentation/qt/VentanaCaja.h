// One message window on the desktop, one of our windows (VentanaPrograma),
// painted from the look the core gives it. Clicks on its buttons and
// Enter/Escape go to `alResponder` (true for Aceptar); a click on the
// information box's text or picture goes there too. It never closes itself.
#pragma once

#include <QPixmap>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "presentation/AspectoCajas.h"
#include "presentation/qt/VentanaPrograma.h"

class QLabel;
class QPushButton;

class VentanaCaja : public VentanaPrograma {
  public:
    VentanaCaja(ClaseCaja clase, std::string carpetaImagenes);

    // Fills the window for a text and shows it in the middle of the screen.
    void Muestra(TipoMensaje tipo, const std::string& texto, const std::string& pie = {});
    void Oculta();
    void Progreso(int porcentaje);
    // Read at the next Muestra.
    void PonCarpetaImagenes(std::string carpeta) { carpetaImagenes_ = std::move(carpeta); }
    // Boxes shown so far: a box answered and the next one shown in its place
    // differ in it, even with the same text.
    int Veces() const { return veces_; }
    // Whether a box that had the keyboard went less than `tiempo` ago (real
    // time: a person's key meant for it may reach the window under it).
    static bool CerradaHaceMenosDe(std::chrono::milliseconds tiempo);

    std::function<void(bool aceptar)> alResponder;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void OrdenDeCierre() override { Responde(false); }
    bool OrdenIntro() override;

  private:
    QPixmap Imagen(const std::string& nombre, QSize tamano) const;
    void Responde(bool aceptar);
    // A text at the given size, or smaller until it fits its place.
    void AjustaTexto(QLabel* etiqueta, const QString& texto, int pixeles);

    ClaseCaja clase_;
    std::string carpetaImagenes_;
    QLabel* icono_;
    QLabel* texto_;
    QLabel* pie_;
    std::vector<QPushButton*> botones_;
    QRect barra_;
    QPixmap fondoBarra_;
    QPixmap rellenoBarra_;
    int porcentaje_ = 0;
    int veces_ = 0;
    int minimoBarra_ = 1;
};
