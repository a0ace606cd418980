#include "shell/qt/ArranquePantalla.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "shell/LineaDeOrdenes.h"

namespace {

// A message handler is a plain function: its state lives here, for the one
// start of the program.
std::string plataformaPedida;
QStringList guardados;
QtMessageHandler anterior = nullptr;

void Guarda(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo != QtFatalMsg) {
        guardados << qFormatLogMessage(tipo, contexto, texto);
        return;
    }
    const std::string linea = TextoPantallaFallida(plataformaPedida, std::getenv);
    std::fputs(linea.c_str(), stderr);
    std::fflush(stderr);
    // Half a QApplication stands: nothing of it may run at exit.
    std::_Exit(1);
}

}  // namespace

ArranquePantalla::ArranquePantalla(std::string plataforma)
{
    plataformaPedida = std::move(plataforma);
    anterior = qInstallMessageHandler(Guarda);
}

ArranquePantalla::~ArranquePantalla()
{
    qInstallMessageHandler(anterior);
    for (const QString& mensaje : guardados)
        std::fprintf(stderr, "%s\n", qPrintable(mensaje));
    guardados.clear();
}
