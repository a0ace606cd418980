// A routine of the game run as the desktop runs it, one of the clock's
// routines, with Qt's loop turning until it ends.
#pragma once

#include <QCoreApplication>
#include <functional>

#include "presentation/qt/RelojQt.h"

inline void EnRutina(RelojQt& reloj, const std::function<void()>& rutina)
{
    bool hecha = false;
    reloj.Lanza(
        [&] {
            rutina();
            hecha = true;
        },
        "prueba");
    while (!hecha)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}
