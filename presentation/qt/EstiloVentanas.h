// The look every window of ours shares on the desktop: the blue behind a
// window with no picture yet, the letters, white text over a gradient, the
// command buttons of the dialogs, and the screen the windows scale to.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include "presentation/Rectangulo.h"

// The message windows' blue, also behind the table's panels.
inline const QColor kAzulVentana{0, 0, 160};
// A label's white text straight on its window's gradient.
inline constexpr const char* kEstiloTextoBlanco = "color: white; background: transparent";
// A command button of a dialog or a help window: dark glass, yellow when lit.
inline constexpr const char* kEstiloBotonOrden =
    "QPushButton { color: white; background: rgba(0,0,64,120); border: 1px solid "
    "rgba(255,255,255,80); text-align: left; padding: 2px 6px }"
    "QPushButton:hover, QPushButton:focus { color: yellow; background: rgba(0,0,0,150) }";

QRect ARect(const Rectangulo& r);
// The primary screen's size, 1024x768 when there is none.
QSize PixelesPantalla();
// The windows' letters at a size in pixels (at least one).
QFont FuenteVentana(int pixeles);
// The narrow letters of the table and the boxes, where the system has them.
QString FamiliaEstrecha();
