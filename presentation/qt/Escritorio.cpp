#include "presentation/qt/Escritorio.h"

#include <xcb/xcb.h>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Which full-screen window was shown last, as a window property: no list of
// windows to keep in step with their deletion.
constexpr const char* kOrdenPantallaCompleta = "borindaOrdenPantallaCompleta";
// Which window came to the front last, brought by the program or activated by
// a person. The active window alone lags: a window manager hands the keyboard
// to a new window some time after it is shown.
constexpr const char* kTurnoAlFrente = "borindaTurnoAlFrente";

void MarcaAlFrente(QWidget& ventana)
{
    static qlonglong ultimo = 0;
    ventana.setProperty(kTurnoAlFrente, ++ultimo);
}

bool EnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

const QScreen* PantallaDe(const QWidget& ventana)
{
    const QScreen* pantalla = ventana.screen();
    return pantalla != nullptr ? pantalla : QGuiApplication::primaryScreen();
}

// Where a window manager places normal windows; the whole screen without one.
QRect AreaDeTrabajo(const QWidget& ventana)
{
    const QScreen* pantalla = PantallaDe(ventana);
    return pantalla != nullptr ? pantalla->availableGeometry() : QRect();
}

int AltoDelTitulo(const QWidget& ventana)
{
    if (ventana.windowFlags().testFlag(Qt::FramelessWindowHint)) return 0;
    const int medido = ventana.frameGeometry().height() - ventana.height();
    if (medido > 0) return medido;
    // Not shown yet. A work area smaller than the screen tells of a window
    // manager, and so of a title bar; a bare X server draws none.
    const QScreen* pantalla = PantallaDe(ventana);
    if (pantalla == nullptr || pantalla->availableGeometry() == pantalla->geometry()) return 0;
    return std::max(ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight),
                    2 * ventana.fontMetrics().height());
}

// Whether `ventana` is `debajo` or stands over it, through its transient
// parents: a window made the transient of its own transient would close a
// loop a window manager may never leave (a box shown again over another box
// that still stands over it).
bool Sobre(const QWidget& ventana, const QWidget& debajo)
{
    const QWindow* buscada = debajo.windowHandle();
    if (&ventana == &debajo) return true;
    if (buscada == nullptr) return false;
    for (const QWindow* w = ventana.windowHandle(); w != nullptr; w = w->transientParent())
        if (w == buscada) return true;
    return false;
}

xcb_connection_t* ConexionX()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

template <typename T>
using RespuestaX = std::unique_ptr<T, decltype(&std::free)>;

// An atom the server already knows, or none.
xcb_atom_t AtomoX(xcb_connection_t* x, const char* nombre)
{
    const auto pedido =
        xcb_intern_atom(x, 1, static_cast<std::uint16_t>(std::strlen(nombre)), nombre);
    const RespuestaX<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(x, pedido, nullptr),
                                                std::free);
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The first 32-bit value of a window's property of this type, if it has one.
std::optional<std::uint32_t> PropiedadX(xcb_connection_t* x, xcb_window_t ventana,
                                        xcb_atom_t propiedad, xcb_atom_t tipo)
{
    const auto pedido = xcb_get_property(x, 0, ventana, propiedad, tipo, 0, 1);
    const RespuestaX<xcb_get_property_reply_t> r(xcb_get_property_reply(x, pedido, nullptr),
                                                 std::free);
    if (!r || r->type != tipo || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
}

// A window manager keeps the windows that stay on top over any other; a bare
// X server stacks by the order of raising, and a box still waiting for its
// answer would stay for good under the table brought to the front after it.
void RealzaLasDeArriba(const QWidget& ventana)
{
    std::vector<QWidget*> encima;
    for (QWidget* otra : QApplication::topLevelWidgets())
        if (otra != &ventana && otra->isVisible() && !otra->isMinimized() &&
            otra->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            encima.push_back(otra);
    std::ranges::sort(encima, {},
                      [](const QWidget* w) { return w->property(kTurnoAlFrente).toLongLong(); });
    for (QWidget* otra : encima)
        otra->raise();
}

}  // namespace

void MuestraPantallaCompleta(QWidget& ventana)
{
    static qlonglong ultima = 0;
    ventana.setProperty(kOrdenPantallaCompleta, ++ultima);
    if (!EnWayland())
        if (const QScreen* pantalla = PantallaDe(ventana))
            ventana.setGeometry(pantalla->geometry());
    ventana.showFullScreen();
    TraeAlFrente(ventana);
}

QWidget* VentanaDeFondo()
{
    QWidget* fondo = nullptr;
    qlonglong orden = 0;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        const qlonglong suya = ventana->property(kOrdenPantallaCompleta).toLongLong();
        if (suya > orden && ventana->isVisible() && !ventana->isMinimized()) {
            fondo = ventana;
            orden = suya;
        }
    }
    return fondo;
}

void SobreLaDeFondo(QWidget& ventana)
{
    QWidget* fondo = nullptr;
    qlonglong turno = 0;
    for (QWidget* otra : QApplication::topLevelWidgets()) {
        const qlonglong suyo = otra->property(kTurnoAlFrente).toLongLong();
        if (suyo > turno && otra->isVisible() && !otra->isMinimized() && !Sobre(*otra, ventana)) {
            fondo = otra;
            turno = suyo;
        }
    }
    if (fondo == nullptr) fondo = VentanaDeFondo();
    if (fondo == &ventana) fondo = nullptr;
    // With nothing under it (the table minimised), no stale parent either: a
    // window manager hides the transients of a minimised window.
    ventana.winId();
    if (fondo != nullptr) fondo->winId();
    if (QWindow* propia = ventana.windowHandle())
        propia->setTransientParent(fondo != nullptr ? fondo->windowHandle() : nullptr);
}

void TraeAlFrente(QWidget& ventana)
{
    MarcaAlFrente(ventana);
    ventana.raise();
    if (!ventana.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) RealzaLasDeArriba(ventana);
    // A Wayland compositor gives a new window the keyboard itself, and
    // without the activation protocol Qt warns at every request.
    if (!EnWayland()) ventana.activateWindow();
}

void AnotaActivada(QWidget& ventana)
{
    if (ventana.isActiveWindow()) MarcaAlFrente(ventana);
}

void DevuelveElTeclado(const QWidget& ventana)
{
    const QWindow* debajo =
        ventana.windowHandle() != nullptr ? ventana.windowHandle()->transientParent() : nullptr;
    if (debajo != nullptr)
        for (QWidget* otra : QApplication::topLevelWidgets())
            if (otra->windowHandle() == debajo && otra->isVisible() && !otra->isMinimized()) {
                TraeAlFrente(*otra);
                return;
            }
    if (QWidget* fondo = VentanaDeFondo()) TraeAlFrente(*fondo);
}

void CentraEnLaPantalla(QWidget& ventana, int arriba)
{
    if (EnWayland()) return;
    const QRect area = AreaDeTrabajo(ventana);
    if (area.isEmpty()) return;
    // A window's position is its frame's.
    const int alto = ventana.height() + AltoDelTitulo(ventana);
    const int y = area.y() + (area.height() - alto) / 2 - arriba;
    ventana.move(area.x() + (area.width() - ventana.width()) / 2,
                 std::clamp(y, area.y(), std::max(area.y(), area.bottom() + 1 - alto)));
}

double CabeEnLaPantalla(const QWidget& ventana, QSize tamano)
{
    const QRect area = AreaDeTrabajo(ventana);
    if (area.isEmpty() || tamano.isEmpty()) return 1;
    const double alto = area.height() - AltoDelTitulo(ventana);
    return std::min({1.0, alto / tamano.height(), double(area.width()) / tamano.width()});
}

QSize EspacioParaVentana(const QWidget& ventana)
{
    const QRect area = AreaDeTrabajo(ventana);
    if (area.isEmpty()) return {1024, 768};
    return {area.width(), std::max(1, area.height() - AltoDelTitulo(ventana))};
}

bool HayOpacidad()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool HayQuienMinimice()
{
    xcb_connection_t* x = ConexionX();
    if (x == nullptr) return true;
    const xcb_atom_t comprobacion = AtomoX(x, "_NET_SUPPORTING_WM_CHECK");
    if (comprobacion == XCB_ATOM_NONE) return false;
    for (auto raiz = xcb_setup_roots_iterator(xcb_get_setup(x)); raiz.rem > 0;
         xcb_screen_next(&raiz)) {
        const auto suya = PropiedadX(x, raiz.data->root, comprobacion, XCB_ATOM_WINDOW);
        // A manager that has gone leaves the root's property behind, naming a
        // window that no longer names itself.
        if (suya && PropiedadX(x, *suya, comprobacion, XCB_ATOM_WINDOW) == suya) return true;
    }
    return false;
}

std::optional<bool> EstaOculta(const QWidget& ventana)
{
    xcb_connection_t* x = ConexionX();
    if (x == nullptr) return std::nullopt;
    const xcb_atom_t estado = AtomoX(x, "WM_STATE");
    constexpr std::uint32_t kIconica = 3;
    return estado != XCB_ATOM_NONE &&
           PropiedadX(x, static_cast<xcb_window_t>(ventana.winId()), estado, estado) == kIconica;
}
