// The Qt WebSockets server: it carries each connection's frames to the
// Salon and the Salon's answers back, and ticks it once a second. Nothing
// here decides anything about tables.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocketServer>
#include <map>
#include <optional>

#include "red/Salon.h"

class QWebSocket;

namespace Red {

class ServidorRed : public QObject {
    Q_OBJECT

  public:
    // With `tls`, wss; without, ws.
    ServidorRed(const LimitesSalon& limites, const std::optional<QSslConfiguration>& tls,
                QObject* padre = nullptr);
    ~ServidorRed() override;

    // False with the reason, in Spanish, when it cannot listen there.
    bool Escucha(const QHostAddress& direccion, quint16 puerto, QString& error);
    quint16 Puerto() const { return servidor_.serverPort(); }

  private:
    void Acepta();
    void Aplica(const Efectos& efectos);
    static Salon::Instante Ahora();

    QWebSocketServer servidor_;
    Salon salon_;
    QTimer reloj_;
    std::map<IdConexion, QWebSocket*> sockets_;
    IdConexion ultima_ = 0;
};

// The certificate and key of `--certificado` and `--clave`, read as PEM:
// the configuration, or nothing with the reason in `error`.
std::optional<QSslConfiguration> ConfiguracionTls(const QString& certificado, const QString& clave,
                                                  QString& error);

}  // namespace Red
