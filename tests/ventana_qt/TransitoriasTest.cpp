// Which window a box or dialog is made the transient of, on a real X server:
// the one the program or a person brought to the front last, even before the
// server has handed it the keyboard, and never a window standing over the box
// itself (a loop a window manager may never leave).
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "AplicacionEnX.h"
#include "presentation/qt/Escritorio.h"

namespace {

const QWindow* Debajo(const QWidget& ventana)
{
    return ventana.windowHandle()->transientParent();
}

void MuestraSobreLaDeFondo(QWidget& ventana)
{
    SobreLaDeFondo(ventana);
    ventana.show();
    TraeAlFrente(ventana);
}

}  // namespace

using Transitorias = AplicacionEnX;

TEST_F(Transitorias, LaCajaVaSobreLaUltimaAlFrenteYNuncaSobreSuPropiaTransitoria)
{
    QWidget menu;
    MuestraPantallaCompleta(menu);
    QWidget carga(nullptr, Qt::Window);
    QWidget caja(nullptr, Qt::Tool);
    QWidget otraCaja(nullptr, Qt::Tool);

    // No event runs between these: the server has not yet told Qt that the
    // load window has the keyboard.
    MuestraSobreLaDeFondo(carga);
    EXPECT_EQ(Debajo(carga), menu.windowHandle());
    MuestraSobreLaDeFondo(caja);
    EXPECT_EQ(Debajo(caja), carga.windowHandle());

    MuestraSobreLaDeFondo(otraCaja);
    EXPECT_EQ(Debajo(otraCaja), caja.windowHandle());
    // The first box shown again while the second still stands over it.
    caja.hide();
    MuestraSobreLaDeFondo(caja);
    EXPECT_NE(Debajo(caja), otraCaja.windowHandle());
    EXPECT_EQ(Debajo(caja), carga.windowHandle());
}
