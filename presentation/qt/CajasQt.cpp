#include "presentation/qt/CajasQt.h"

#include <QMessageBox>
#include <QPushButton>

void CajasQt::Aviso(TipoMensaje tipo, const std::string& texto)
{
    const QMessageBox::Icon icono = tipo == TipoMensaje::Atencion ? QMessageBox::Warning
                                    : tipo == TipoMensaje::Cruz   ? QMessageBox::Critical
                                                                  : QMessageBox::Information;
    QMessageBox caja(icono, QStringLiteral("Información del MUS"), QString::fromStdString(texto),
                     QMessageBox::Ok);
    caja.exec();
}

void CajasQt::MuestraInformacion(const std::string& texto)
{
    Aviso(TipoMensaje::Informacion, texto);
}

bool CajasQt::Pregunta(TipoMensaje tipo, const std::string& texto)
{
    QMessageBox caja(
        tipo == TipoMensaje::Pregunta ? QMessageBox::Question : QMessageBox::Information,
        QStringLiteral("Borinda"), QString::fromStdString(texto),
        QMessageBox::Ok | QMessageBox::Cancel);
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("ACEPTAR"));
    caja.button(QMessageBox::Cancel)->setText(QStringLiteral("CANCELAR"));
    return caja.exec() == QMessageBox::Ok;
}

void CajasQt::MensajeCritico(const std::string& texto)
{
    QMessageBox::critical(nullptr, QStringLiteral("Borinda"), QString::fromStdString(texto));
}
