// The one QApplication of a test program, made by whichever test asks first
// and never destroyed: Qt's own statics go first at exit.
#pragma once

#include <QApplication>

inline QApplication& AplicacionUnica()
{
    if (auto* hecha = qobject_cast<QApplication*>(QCoreApplication::instance())) return *hecha;
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    static QApplication* aplicacion = new QApplication(argc, argv);
    return *aplicacion;
}
