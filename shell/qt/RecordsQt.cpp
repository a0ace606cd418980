/*
 * Builds the whole table once and afterwards just rewrites its labels. The two arrays keep
 * pointers to the heads and cells, which Qt's parent window owns, and Muestra fills them in place
 * before it sizes the background to the screen and presents the window with the focus on the close
 * button.
 */
#include "shell/qt/RecordsQt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDegradadoRecords = 20;

}  // namespace

RecordsQt::RecordsQt() : VentanaPropia(QString::fromUtf8(kTituloRecords), kDegradadoRecords)
{
    ignoraCajaCierre = true;
    auto* columna = new QVBoxLayout(this);
    auto* titulo = new QLabel(QString::fromUtf8(kTituloRecords), this);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold"));
    AgrandaLetra(titulo, 2);
    columna->addWidget(titulo);
    auto* tabla = new QGridLayout;
    // Six heads stand over seven columns: head c goes to grid column c + 1, so head 0 is above
    // cell 1 and the row number in column 0 has no head.
    for (std::size_t c = 0; c < cabeceras_.size(); ++c) {
        cabeceras_[c] = Orden(QString::fromUtf8(kColumnasRecords[c]), [this] {
            if (alClicColumna) alClicColumna();
        });
        tabla->addWidget(cabeceras_[c], 0, static_cast<int>(c) + 1);
    }
    // Grid row 0 belongs to the heads, so row f of the records sits at f + 1.
    for (std::size_t f = 0; f < celdas_.size(); ++f)
        for (std::size_t c = 0; c < celdas_[f].size(); ++c) {
            celdas_[f][c] = new QLabel(this);
            tabla->addWidget(celdas_[f][c], static_cast<int>(f) + 1, static_cast<int>(c));
        }
    columna->addLayout(tabla);
    columna->addStretch();
    cerrar_ = OrdenCerrar();
    columna->addLayout(PieConVersion(cerrar_));
}

void RecordsQt::Muestra(const std::array<FilaRecordsMostrada, 15>& filas,
                        const std::string& version)
{
    PonLetra(8, false);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const FilaRecordsMostrada& fila = filas[i];
        const QString estilo = fila.actual ? QStringLiteral("color: yellow; font-weight: bold")
                                           : QStringLiteral("color: white");
        QStringList textos{QString::fromStdString(fila.numero)};
        for (const std::string& texto : fila.columnas)
            textos << QString::fromStdString(texto);
        // Cell 0 takes the number and cells 1 to 6 the columns, so fila.columnas must supply six
        // texts.
        for (std::size_t c = 0; c < celdas_[i].size(); ++c) {
            celdas_[i][c]->setText(textos[static_cast<int>(c)]);
            celdas_[i][c]->setStyleSheet(estilo);
        }
        // The first cell carries the text of the whole row, so a screen reader can give it in one
        // piece.
        celdas_[i][0]->setAccessibleName(textos.join(QLatin1Char(' ')));
    }
    PonVersion(version);
    CubreLaPantalla();
    Presenta(cerrar_);
}

void RecordsQt::Cierra()
{
    hide();
}
