#include "presentation/qt/EscritorioQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include "presentation/qt/VentanaMesa.h"

bool EscritorioQt::LanzaMezclador()
{
    return QProcess::startDetached(mezclador_, {});
}

bool EscritorioQt::AbreCarpetaPersonal()
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::homePath()));
}

void EscritorioQt::MinimizaPrograma()
{
    // The message boxes are tool windows that follow their owner; only the
    // program's own windows go to the task bar. The table hides its own way:
    // a match must not wait for a window nothing can bring back.
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        if (!ventana->isVisible() || ventana->windowType() == Qt::Tool) continue;
        if (auto* mesa = qobject_cast<VentanaMesa*>(ventana))
            mesa->Oculta();
        else
            ventana->showMinimized();
    }
}
