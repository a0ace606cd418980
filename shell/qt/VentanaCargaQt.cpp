/*
 * Offers the saved matches in a list and turns the person's clicks and keys into orders for the
 * core. The constructor makes the controls and joins the list and the buttons to Ejecuta; Muestra
 * scales, places and fills them at each showing, and Cierra only hides the window. Ejecuta reads
 * the list at the moment the order arrives, so nothing about the choice is stored. A command's
 * label and icon sit at the same index in two parallel vectors.
 */
#include "shell/qt/VentanaCargaQt.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "presentation/Escala.h"
#include "presentation/qt/Escritorio.h"
#include "shell/qt/ControlesVentana.h"

VentanaCargaQt::VentanaCargaQt(Juego& juego, std::string carpetaImagenes)
    : VentanaPrograma(GrupoVentana::Otras, Qt::Window | Qt::WindowStaysOnTopHint |
                                               Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                               Qt::WindowCloseButtonHint),
      juego_(juego),
      carpetaImagenes_(std::move(carpetaImagenes)),
      rotuloLista_(new QLabel(QString::fromUtf8(kRotuloListaCarga), this)),
      explicacion_(new QLabel(QString::fromUtf8(kExplicacionCarga), this)),
      carpeta_(new QLabel(this)),
      version_(new QLabel(this)),
      lista_(new QListWidget(this))
{
    setWindowTitle(QString::fromUtf8(kTituloVentanaCarga));
    setWindowIcon(QIcon(QString::fromStdString(carpetaImagenes_ + ImagenVentanaCarga())));
    ConsolaEnVersion(version_, juego_);
    for (QLabel* etiqueta : {rotuloLista_, explicacion_, carpeta_, version_})
        etiqueta->setStyleSheet(QString::fromLatin1(kEstiloTextoBlanco));
    explicacion_->setWordWrap(true);
    lista_->setAccessibleName(QString::fromUtf8(kRotuloListaCarga));
    // The item the signal brings is ignored: Ejecuta looks at the list's current item, as it does
    // for the button.
    connect(lista_, &QListWidget::itemActivated, this, [this] { Ejecuta(OrdenCarga::Cargar); });
    for (const ComandoCarga& c : kComandosCarga) {
        const QString texto = QString::fromUtf8(c.rotulo);
        QPushButton* rotulo = CreaRotulo(this, texto);
        QPushButton* icono = CreaIcono(this, texto);
        icono->setIcon(
            QIcon(QString::fromStdString(carpetaImagenes_ + ImagenComandoCarga(c.orden))));
        // Copied out of the table's entry so that each handler holds its own order by value.
        const OrdenCarga orden = c.orden;
        for (QPushButton* boton : {rotulo, icono})
            connect(boton, &QPushButton::clicked, this, [this, orden] { Ejecuta(orden); });
        rotulos_.push_back(rotulo);
        iconos_.push_back(icono);
    }
    // front() needs at least one entry in kComandosCarga.
    setTabOrder(lista_, rotulos_.front());
}

QPushButton* VentanaCargaQt::Rotulo(OrdenCarga orden) const
{
    // Holds only while kComandosCarga lists its entries in the order of OrdenCarga, because the
    // vectors are filled in table order: value 2 must be the third entry. Icono relies on the
    // same.
    return rotulos_[static_cast<std::size_t>(orden)];
}

QPushButton* VentanaCargaQt::Icono(OrdenCarga orden) const
{
    return iconos_[static_cast<std::size_t>(orden)];
}

void VentanaCargaQt::Muestra(const ContenidoVentanaCarga& contenido)
{
    // Goes first, since the factors it returns scale the letters and places below.
    const FactoresEscala f = ColocaFija(kVentanaCarga, kDegradadoVentanaCarga);

    const int texto = PixelesFuente(kPuntosTextoCarga, f);
    const int pequeno = PixelesFuente(kPuntosPequenosCarga, f);
    const auto coloca = [&f](QWidget* w, const Rectangulo& lugar, int pixeles) {
        w->setGeometry(ARect(ControlAPixeles(lugar, f)));
        w->setFont(FuenteVentana(pixeles));
    };
    coloca(rotuloLista_, kLugarRotuloLista, texto);
    coloca(explicacion_, kLugarExplicacion, pequeno);
    coloca(carpeta_, kLugarCarpeta, pequeno);
    coloca(version_, kLugarVersion, pequeno);
    coloca(lista_, kLugarLista, texto);
    carpeta_->setText(QString::fromStdString(contenido.carpeta));
    version_->setText(QString::fromStdString(contenido.version));
    // The window is used again and again, so the names of the last showing must go before the new
    // ones are added.
    lista_->clear();
    for (const std::string& nombre : contenido.partidas)
        lista_->addItem(QString::fromStdString(nombre));
    // The list with the keyboard marks its first entry as the current one:
    // what shows as chosen is chosen.
    if (lista_->count() > 0) lista_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    const int comando = PixelesFuente(kPuntosComandoCarga, f);
    for (std::size_t i = 0; i < kComandosCarga.size(); ++i) {
        coloca(rotulos_[i], kComandosCarga[i].lugarRotulo, comando);
        coloca(iconos_[i], kComandosCarga[i].lugarIcono, texto);
        // Reads the size that coloca has just set, so it must come after it.
        iconos_[i]->setIconSize(iconos_[i]->size());
    }
    SobreLaDeFondo(*this);
    show();
    TraeAlFrente(*this);
    lista_->setFocus();
}

void VentanaCargaQt::AlFrente()
{
    if (isVisible()) raise();
}

void VentanaCargaQt::Cierra()
{
    hide();
    DevuelveElTeclado(*this);
}

void VentanaCargaQt::Ejecuta(OrdenCarga orden)
{
    // Commands run whole matches inside; nothing they throw may reach Qt.
    Entrega(
        [this, orden] {
            switch (orden) {
                case OrdenCarga::Cargar: {
                    const QListWidgetItem* elegida = lista_->currentItem();
                    // An item can be current without being selected, so both are asked; the &&
                    // keeps isSelected away from a null item when the list is empty. With nothing
                    // selected the order gets an empty name.
                    const bool hay = elegida != nullptr && elegida->isSelected();
                    OrdenCargarPartida(juego_, *this, hay ? elegida->text().toStdString() : "");
                    break;
                }
                case OrdenCarga::Nueva:
                    OrdenPartidaNueva(juego_, *this);
                    break;
                case OrdenCarga::Borrar:
                    BorraTodasLasPartidas(juego_);
                    break;
                case OrdenCarga::Cancelar:
                    OrdenCancelarCarga(juego_);
                    break;
            }
        },
        "la ventana de carga");
}

// Goes through Ejecuta as the button does, so whatever the cancelling throws stops at the same
// trap.
void VentanaCargaQt::OrdenDeCierre()
{
    // Without it the wait of AbreVentanaCarga would never end.
    Ejecuta(OrdenCarga::Cancelar);
}
