// borinda-servidor: the tables of Borinda on the network, with no window.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <iostream>

#include "red/LineaDeOrdenesServidor.h"
#include "red/qt/ServidorRed.h"

using namespace Red;

namespace {

// Gives back the exit code as well as printing the line, so that a failed step in main ends with a
// single return.
int Termina(const QString& linea)
{
    std::cerr << "borinda-servidor: " << linea.toStdString() << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Settled before any Qt object exists: when there is nothing to serve, the parser's text and
    // exit code are all that is needed.
    const OrdenServidor orden =
        LeeLineaDeOrdenesServidor(std::vector<std::string>(argv + 1, argv + argc));
    if (orden.tipo != OrdenServidor::Servir) {
        (orden.tipo == OrdenServidor::Error ? std::cerr : std::cout) << orden.texto;
        return orden.codigo;
    }
    QCoreApplication aplicacion(argc, argv);
    const OpcionesServidor& o = orden.opciones;
    // Stays empty without a certificate, and the address printed below is then ws. With one, a
    // configuration that fails ends the program instead of falling back to ws.
    std::optional<QSslConfiguration> tls;
    QString error;
    if (!o.certificado.empty()) {
        tls = ConfiguracionTls(QString::fromStdString(o.certificado),
                               QString::fromStdString(o.clave), error);
        if (!tls) return Termina(error);
    }
    // Declared after the application, so that it is destroyed before it.
    ServidorRed servidor(o.limites, tls);
    const QHostAddress direccion = o.direccion == "todas"
                                       ? QHostAddress(QHostAddress::Any)
                                       : QHostAddress(QString::fromStdString(o.direccion));
    if (!servidor.Escucha(direccion, static_cast<quint16>(o.puerto), error)) return Termina(error);
    // Whoever started it (a test, a script) reads the port the system chose here.
    const std::string anfitrion = o.direccion == "todas" ? "*"
                                  : direccion.protocol() == QAbstractSocket::IPv6Protocol
                                      ? "[" + o.direccion + "]"
                                      : o.direccion;
    // std::endl flushes, so a reader on a pipe gets the line while the server keeps running. An
    // IPv6 address goes in brackets to keep its colons apart from the port's: ::1 gives
    // [::1]:port.
    std::cout << "borinda-servidor: escucha en " << (tls ? "wss" : "ws") << "://" << anfitrion
              << ":" << servidor.Puerto()
              << (o.direccion == "todas" ? " (todas las direcciones, IPv4 e IPv6)" : "")
              << std::endl;
    // With 0 there is no timer, and the event loop runs with no time limit of its own.
    if (o.vida > 0)
        QTimer::singleShot(std::chrono::seconds(o.vida), &aplicacion, &QCoreApplication::quit);
    return aplicacion.exec();
}
