// How our windows sit on a real desktop, the same on a bare X server, under a
// window manager with panels and on Wayland. The big windows cover the whole
// screen, panels too, as games do; boxes and dialogs are transients of the
// full-screen window under them, so the window manager keeps them above it
// and gives it the keyboard back when they close. On Wayland a client can
// neither place its windows nor set their opacity, and may be refused the
// keyboard: those requests are skipped there, never warned about.
#pragma once

#include <QSize>
#include <optional>

class QWidget;

// Shows the window over the whole screen it is on, raised and with the
// keyboard. Without a window manager the full-screen state alone changes
// nothing, so the size is set too; a layout must follow the window's resize
// events, never the screen's size.
void MuestraPantallaCompleta(QWidget& ventana);
// The full-screen window of ours that is showing and was shown last (the
// table over the menu), or none.
QWidget* VentanaDeFondo();
// Makes a box or dialog the transient of the window under it: the one that
// came to the front last, else the full-screen one, else none. Call before
// each show: the window under it changes between uses.
void SobreLaDeFondo(QWidget& ventana);
// Raises a window and asks for the keyboard. The windows that stay on top (a
// box still waiting) are raised again over it, as a window manager keeps them.
void TraeAlFrente(QWidget& ventana);
// On a window's activation change: a window a person activates comes to the
// front as one the program raises.
void AnotaActivada(QWidget& ventana);
// After a box or dialog hides: the keyboard goes back to the window it stood
// over, or to the full-screen one (on a bare X server nobody would give it
// back).
void DevuelveElTeclado(const QWidget& ventana);
// Centres a window, its title bar included, in the part of its screen a
// window manager leaves to windows (panels and docks stand outside it),
// `arriba` pixels above the middle, where a client may place its windows.
void CentraEnLaPantalla(QWidget& ventana, int arriba = 0);
// How much a window of this size must shrink, at most 1, for it and its
// title bar to fit in that part of the screen: a window manager keeps its
// panels above any window that does not cover the screen.
double CabeEnLaPantalla(const QWidget& ventana, QSize tamano);
// The most a window's own area may take there, its title bar left out.
QSize EspacioParaVentana(const QWidget& ventana);
// Whether a window's opacity can be set here, for a fade.
bool HayOpacidad();
// Whether our windows can be minimised here: not on an X server with no
// window manager (none announces itself), where a minimised window stays on
// the screen and nothing would ever bring it back.
bool HayQuienMinimice();
// Whether the window manager has really minimised the window (on X11, its
// WM_STATE is iconic): one that ignores the request leaves it on the screen.
// Nothing where the window system does not tell (Wayland, which says neither
// that a window is minimised nor when it comes back).
std::optional<bool> EstaOculta(const QWidget& ventana);
