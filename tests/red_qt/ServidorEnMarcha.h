// The real borinda-servidor in a child process on the loopback, on a port
// the system chose, and a WebSocket client of the test's own. Every wait is
// bounded; the server also ends by itself (--vida) should the test die, and
// the test stops it by its process id.
#pragma once

#include <signal.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>
#include <deque>
#include <string>

#include "red/MensajesCliente.h"
#include "red/MensajesServidor.h"

// The first call makes the application unless one already exists, and later calls return that same
// one. It is never deleted, and argc and argv are static because QCoreApplication needs them to
// stay valid for as long as it lives.
inline QCoreApplication& AplicacionDePrueba()
{
    if (QCoreApplication* hecha = QCoreApplication::instance()) return *hecha;
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication* aplicacion = new QCoreApplication(argc, argv);
    return *aplicacion;
}

// Runs Qt's events until `hecho` holds or `ms` pass; whether it held.
template <typename F>
bool EsperaA(F hecho, int ms = 5000)
{
    AplicacionDePrueba();
    QEventLoop bucle;
    QTimer tope;
    tope.setSingleShot(true);
    tope.start(ms);
    // The condition is tested before any event runs, so one that already holds returns at once.
    // The timer also fires through the events processed here, which is how isActive turns false.
    while (!hecho() && tope.isActive())
        bucle.processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Asked once more, so a condition met in the last round still counts after time is up. It may
    // run many times and must have no side effects.
    return hecho();
}

class ServidorEnMarcha {
  public:
    explicit ServidorEnMarcha(QStringList opciones = {})
    {
        AplicacionDePrueba();
        proceso_.setProgram(BORINDA_SERVIDOR);
        // Port 0 lets the system pick a free port, so servers running side by side do not clash.
        // The caller's options go after these.
        proceso_.setArguments(QStringList{"--puerto", "0", "--vida", "120"} + opciones);
        proceso_.start();
        // A server that ends before printing a line stops the wait early; linea_ is then empty and
        // puerto_ 0.
        EsperaA([&] { return proceso_.canReadLine() || proceso_.state() == QProcess::NotRunning; },
                10000);
        linea_ = QString::fromUtf8(proceso_.readLine()).trimmed();
        puerto_ = linea_.section(':', -1).toInt();
    }
    ~ServidorEnMarcha()
    {
        if (proceso_.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(proceso_.processId()), SIGTERM);
        // SIGTERM gets five seconds before the forced kill, and the second wait collects the child
        // before proceso_ is destroyed.
        if (!proceso_.waitForFinished(5000)) proceso_.kill();
        proceso_.waitForFinished(5000);
    }
    int Puerto() const { return puerto_; }
    const QString& Linea() const { return linea_; }
    bool Vive() const { return proceso_.state() == QProcess::Running; }

  private:
    QProcess proceso_;
    QString linea_;
    int puerto_ = 0;
};

class ClienteDePrueba {
  public:
    ClienteDePrueba()
    {
        QObject::connect(&socket_, &QWebSocket::textMessageReceived,
                         [this](const QString& t) { recibidos_.push_back(t.toStdString()); });
        // Never lowered again, so one object serves one connection; coming back needs a new
        // client.
        QObject::connect(&socket_, &QWebSocket::disconnected, [this] { cerrado_ = true; });
    }
    bool Conecta(int puerto, const QSslConfiguration* tls = nullptr)
    {
        // The TLS settings must be in place before open starts the handshake.
        if (tls != nullptr) socket_.setSslConfiguration(*tls);
        const QString esquema = tls != nullptr ? "wss" : "ws";
        socket_.open(QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(esquema).arg(puerto)));
        return EsperaA([&] {
                   return socket_.state() == QAbstractSocket::ConnectedState || cerrado_;
               }) &&
               !cerrado_;
    }
    void Texto(const std::string& texto) { socket_.sendTextMessage(QString::fromStdString(texto)); }
    void Manda(const Red::MensajeCliente& m) { Texto(Red::EscribeMensaje(m)); }
    void Binario() { socket_.sendBinaryMessage(QByteArray("\x01\x02", 2)); }
    // The next frame from the server, read; nothing if none came in time.
    std::optional<Red::MensajeServidor> Siguiente()
    {
        // The queue is looked at before the close, so a last error sent just before the server
        // hangs up is still handed out.
        if (!EsperaA([&] { return !recibidos_.empty() || cerrado_; }) || recibidos_.empty())
            return std::nullopt;
        const std::string texto = recibidos_.front();
        recibidos_.pop_front();
        return Red::LeeMensajeServidor(texto).mensaje;
    }
    template <typename T>
    std::optional<T> Espera()
    {
        // Messages of other types are read and dropped, so waits must follow the order of arrival.
        // At most 20 frames are tried, and a wait that brings nothing ends the search.
        for (int i = 0; i < 20; ++i) {
            const std::optional<Red::MensajeServidor> m = Siguiente();
            if (!m) return std::nullopt;
            if (const T* t = std::get_if<T>(&*m)) return *t;
        }
        return std::nullopt;
    }
    bool EsperaCierre()
    {
        return EsperaA([&] { return cerrado_; });
    }
    // Drops the connection without the closing handshake, as a lost line would.
    void Corta() { socket_.abort(); }
    QWebSocketProtocol::CloseCode CodigoCierre() const { return socket_.closeCode(); }

  private:
    QWebSocket socket_;
    std::deque<std::string> recibidos_;
    bool cerrado_ = false;
};
