/*
 * Routes a window's paint, key and close events to the shared background picture and to
 * OrdenDeCierre, which a derived window overrides. PintaFondo draws the picture ahead of time and
 * paintEvent copies it unscaled, so it has to be made again whenever the window's size changes.
 */
#include "shell/qt/VentanaDeFondo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "presentation/Degradados.h"
#include "presentation/qt/EstiloVentanas.h"
#include "presentation/qt/ManejadorProtegido.h"
#include "presentation/qt/PintorDegradado.h"
#include "shell/qt/ControlesVentana.h"

VentanaDeFondo::VentanaDeFondo(Qt::WindowFlags banderas) : QWidget(nullptr, banderas) {}

void VentanaDeFondo::Entrega(const std::function<void()>& manejador, const char* donde)
{
    EjecutaProtegido(manejador, donde);
}

void VentanaDeFondo::PintaFondo(int degradado, QSize tamano, int altoPantalla)
{
    // A code without a gradient leaves the previous picture, or the plain blue, as it was.
    if (const auto d = DegradadoDeCodigo(degradado))
        fondo = PintaDegradado(*d, tamano, altoPantalla);
}

void VentanaDeFondo::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    if (fondo.isNull())
        pintor.fillRect(rect(), kAzulVentana);
    else
        pintor.drawImage(0, 0, fondo);
}

void VentanaDeFondo::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape)
        OrdenDeCierre();
    else if (!IntroPulsaBoton(evento, focusWidget()))
        QWidget::keyPressEvent(evento);
}

void VentanaDeFondo::closeEvent(QCloseEvent* evento)
{
    // Ignored in both cases, so Qt never hides the window by itself; that is left to the close
    // command.
    evento->ignore();
    if (!ignoraCajaCierre) OrdenDeCierre();
}
