/*
 * Joins WebSocket connections to the Salon by numeric id. Each event (a new connection, a text or
 * binary frame, a disconnect, the one-second tick) is stamped with Ahora(), given to the matching
 * Salon call, and the Efectos that come back go through Aplica, which sends the frames and closes
 * the connections. sockets_ is the one place where an id leads to a socket, and an id missing from
 * it is skipped. ConfiguracionTls stands apart: it builds the TLS settings that the constructor
 * may be given.
 */
#include "red/qt/ServidorRed.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QWebSocket>

namespace Red {

namespace {

// A frame a little past the protocol's limit still reaches the reader, which
// says why it is refused; a much larger one Qt drops with the connection
// before holding it whole.
constexpr quint64 kMarcoMaximo = 16 * kTamanoMaximoMensaje;

}  // namespace

ServidorRed::ServidorRed(const LimitesSalon& limites, const std::optional<QSslConfiguration>& tls,
                         QObject* padre)
    : QObject(padre),
      servidor_(QStringLiteral("borinda-servidor"),
                tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode),
      salon_(limites)
{
    if (tls) servidor_.setSslConfiguration(*tls);
    // A connection that does not finish its handshake holds a socket for nothing.
    servidor_.setHandshakeTimeout(std::chrono::milliseconds(10000));
    servidor_.setMaxPendingConnections(100);
    // Acepta empties the whole queue of pending connections each time this signal arrives.
    connect(&servidor_, &QWebSocketServer::newConnection, this, &ServidorRed::Acepta);
    connect(&reloj_, &QTimer::timeout, this, [this] { Aplica(salon_.Vence(Ahora())); });
    reloj_.start(1000);
}

ServidorRed::~ServidorRed()
{
    // The signals are cut before the abort, because the disconnected handler would erase from
    // sockets_ while this loop walks it and would call the Salon during destruction.
    for (const auto& [id, socket] : sockets_) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

bool ServidorRed::Escucha(const QHostAddress& direccion, quint16 puerto, QString& error)
{
    if (servidor_.listen(direccion, puerto)) return true;
    error = QStringLiteral("no se puede escuchar en %1, puerto %2: %3")
                .arg(direccion.toString())
                .arg(puerto)
                .arg(servidor_.errorString());
    return false;
}

Salon::Instante ServidorRed::Ahora()
{
    // The steady clock does not jump when the system time is changed, so the Salon's waits keep
    // their length.
    return std::chrono::steady_clock::now();
}

void ServidorRed::Acepta()
{
    while (QWebSocket* socket = servidor_.nextPendingConnection()) {
        // Ids count up from 1 and are not handed out again after a disconnect, so a late answer
        // cannot reach a newer connection.
        const IdConexion id = ++ultima_;
        // Without the server as parent, the socket belongs to this object: the disconnected
        // handler or the destructor deletes it.
        socket->setParent(nullptr);
        socket->setMaxAllowedIncomingMessageSize(kMarcoMaximo);
        socket->setMaxAllowedIncomingFrameSize(kMarcoMaximo);
        sockets_[id] = socket;
        connect(socket, &QWebSocket::textMessageReceived, this, [this, id](const QString& texto) {
            // The Salon reads UTF-8 through a view, so `bytes` has to live until Recibe returns.
            const QByteArray bytes = texto.toUtf8();
            Aplica(salon_.Recibe(id, std::string_view(bytes.constData(), bytes.size()), Ahora()));
        });
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, id](const QByteArray&) { Aplica(salon_.RecibeBinario(id, Ahora())); });
        connect(socket, &QWebSocket::disconnected, this, [this, id] {
            const auto donde = sockets_.find(id);
            if (donde == sockets_.end()) return;
            // The socket is still emitting its own signal here, so its deletion waits for the
            // event loop. It leaves sockets_ before the Salon hears of it, so Aplica skips any
            // frame for this id.
            donde->second->deleteLater();
            sockets_.erase(donde);
            Aplica(salon_.Desconecta(id, Ahora()));
        });
        // The handlers are connected first, so a newcomer that is refused and closed at once still
        // goes through the disconnected handler.
        Aplica(salon_.Conecta(id, Ahora()));
    }
}

void ServidorRed::Aplica(const Efectos& efectos)
{
    for (const Envio& envio : efectos.envios)
        if (const auto s = sockets_.find(envio.conexion); s != sockets_.end())
            s->second->sendTextMessage(
                QString::fromUtf8(envio.texto.data(), static_cast<qsizetype>(envio.texto.size())));
    for (const IdConexion id : efectos.cierres)
        if (const auto s = sockets_.find(id); s != sockets_.end()) {
            // The socket is the timer's context object, so the abort is dropped if the socket is
            // deleted within the five seconds.
            QWebSocket* socket = s->second;
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            // A client that never answers the close holds its socket no longer.
            QTimer::singleShot(5000, socket, [socket] { socket->abort(); });
        }
}

std::optional<QSslConfiguration> ConfiguracionTls(const QString& certificado, const QString& clave,
                                                  QString& error)
{
    const QList<QSslCertificate> cadena = QSslCertificate::fromPath(certificado, QSsl::Pem);
    if (cadena.isEmpty()) {
        error = QStringLiteral("no se puede leer el certificado %1 (PEM)").arg(certificado);
        return std::nullopt;
    }
    QFile fichero(clave);
    if (!fichero.open(QIODevice::ReadOnly)) {
        error =
            QStringLiteral("no se puede abrir la clave %1: %2").arg(clave, fichero.errorString());
        return std::nullopt;
    }
    const QByteArray pem = fichero.readAll();
    QSslKey llave;
    // QSslKey must be told the algorithm, so each is tried until one reads the key.
    for (const QSsl::KeyAlgorithm algoritmo : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        llave = QSslKey(pem, algoritmo, QSsl::Pem);
        if (!llave.isNull()) break;
    }
    if (llave.isNull()) {
        error = QStringLiteral("la clave %1 no es una clave privada PEM sin contraseña").arg(clave);
        return std::nullopt;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(cadena);
    tls.setPrivateKey(llave);
    // As a server, this means clients are not asked for a certificate.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    return tls;
}

}  // namespace Red
