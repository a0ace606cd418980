// A bare X server stacks windows by the order they were raised in: a box
// still waiting for its answer when the table comes up over the whole screen,
// or comes to the front again, must stay over it, or nobody could ever see or
// answer it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

#include "AplicacionEnX.h"
#include "presentation/qt/Escritorio.h"

namespace {

// Our windows' places in the server's stacking order, bottom first.
std::vector<xcb_window_t> Apiladas()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* x = x11->connection();
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> arbol(
        xcb_query_tree_reply(x, xcb_query_tree(x, raiz), nullptr), std::free);
    const xcb_window_t* hijas = xcb_query_tree_children(arbol.get());
    return {hijas, hijas + xcb_query_tree_children_length(arbol.get())};
}

std::ptrdiff_t Altura(const QWidget& ventana)
{
    const std::vector<xcb_window_t> pila = Apiladas();
    const auto id = static_cast<xcb_window_t>(ventana.winId());
    for (std::size_t i = 0; i < pila.size(); ++i)
        if (pila[i] == id) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

}  // namespace

using SiempreEncima = AplicacionEnX;

TEST_F(SiempreEncima, LaCajaQueEsperaQuedaSobreLaMesaQueSaleOVuelveAlFrente)
{
    ASSERT_FALSE(HayQuienMinimice()) << "la prueba es para un servidor sin gestor";
    QWidget menu;
    MuestraPantallaCompleta(menu);
    QWidget caja(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    QWidget otraVentana(nullptr, Qt::Tool);
    caja.resize(200, 100);
    otraVentana.resize(200, 100);
    SobreLaDeFondo(caja);
    caja.show();
    TraeAlFrente(caja);
    otraVentana.show();
    QWidget mesa;
    MuestraPantallaCompleta(mesa);
    QCoreApplication::processEvents();
    EXPECT_GT(Altura(mesa), Altura(menu));
    EXPECT_GT(Altura(caja), Altura(mesa));
    // A window that does not stay on top goes under the table, as it would
    // with a window manager.
    EXPECT_LT(Altura(otraVentana), Altura(mesa));

    // The menu and the table brought to the front again, as the keyboard
    // goes back to them when another window closes.
    TraeAlFrente(menu);
    TraeAlFrente(mesa);
    QCoreApplication::processEvents();
    EXPECT_GT(Altura(caja), Altura(mesa));
}
