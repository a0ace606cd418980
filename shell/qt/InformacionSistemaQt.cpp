/*
 * Shows a list of coloured text lines with two commands below them. The constructor builds the
 * frame and the commands; Muestra fits a pool of labels to the lines it receives, sets the icons,
 * and places and presents the window. Cierra hides it and the labels stay for the next showing.
 */
#include "shell/qt/InformacionSistemaQt.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/NombresImagenes.h"
#include "shell/TituloPrograma.h"

namespace {

constexpr int kAnchoInformacion = 10500;  // twips
constexpr int kDegradadoInformacion = 20;

QString Estilo(ColorLinea color)
{
    switch (color) {
        case ColorLinea::Verde:
            return QStringLiteral("color: #40ff40");
        case ColorLinea::Amarillo:
            return QStringLiteral("color: yellow");
        case ColorLinea::Rojo:
            return QStringLiteral("color: #ff5050");
        case ColorLinea::Normal:
            break;
    }
    // Normal ends here, and so would a value outside the enumeration.
    return QStringLiteral("color: white");
}

}  // namespace

InformacionSistemaQt::InformacionSistemaQt(const std::string& carpetaInstalacion)
    : VentanaPropia(QString::fromUtf8(kTituloPrograma), kDegradadoInformacion),
      carpetaImagenes_(carpetaInstalacion + kCarpetaImagenes),
      lineas_(new QVBoxLayout)
{
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(lineas_);
    columna->addStretch();
    // The lambda reads alCopiar at the click, so it can be set after the window is built.
    copiar_ = Orden(QStringLiteral(" Copiar ficheros de diagnosis e historial en el escritorio"),
                    [this] { Entrega(alCopiar); });
    cerrar_ = OrdenCerrar();
    columna->addWidget(copiar_);
    columna->addWidget(cerrar_);
}

void InformacionSistemaQt::Muestra(const std::vector<LineaInformacion>& lineas)
{
    PonLetra(7.5, true);
    // The pool grows and never shrinks. After a showing of 12 lines, one of 9 creates nothing and
    // the loop below hides the last 3 labels.
    while (etiquetas_.size() < lineas.size()) {
        etiquetas_.push_back(new QLabel(this));
        etiquetas_.back()->setWordWrap(true);
        lineas_->addWidget(etiquetas_.back());
    }
    for (std::size_t i = 0; i < etiquetas_.size(); ++i) {
        QLabel* etiqueta = etiquetas_[i];
        etiqueta->setVisible(i < lineas.size());
        // There is no line to read for a spare label; it keeps its old text while hidden.
        if (i >= lineas.size()) continue;
        etiqueta->setText(QString::fromStdString(lineas[i].texto));
        etiqueta->setAccessibleName(etiqueta->text().trimmed());
        etiqueta->setStyleSheet(Estilo(lineas[i].color));
    }
    PonIcono(copiar_, carpetaImagenes_ + ImagenIconoMenu(MenuCopiarFicheros));
    PonIcono(cerrar_, carpetaImagenes_ + ImagenIconoMenu(MenuCerrarVentana));
    Coloca(kAnchoInformacion);
    Presenta(cerrar_);
}

void InformacionSistemaQt::Cierra()
{
    hide();
}
