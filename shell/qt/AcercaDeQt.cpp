/*
 * Lays out a two-column window once in the constructor and fills it each time Muestra is called.
 * The buttons pass an index or a destination to the callbacks alExplicar, alIr and alMinimizar,
 * which are tested at the click, so an owner may set them after construction. Muestra sets font,
 * texts and icons, then sizes and presents the window; PonImagen scales its picture to the size
 * the window has at that moment.
 */
#include "shell/qt/AcercaDeQt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/NombresImagenes.h"

namespace {

constexpr int kDegradadoAcercaDe = 20;

}  // namespace

AcercaDeQt::AcercaDeQt(const std::string& carpetaInstalacion)
    : VentanaPropia(QString::fromUtf8(kTituloAcercaDe), kDegradadoAcercaDe),
      carpetaImagenes_(carpetaInstalacion + kCarpetaImagenes),
      imagen_(new QLabel(this))
{
    // It covers the screen: kept above all, it would hide the help and the web
    // page it opens in the desktop's browser.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    auto* columnas = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    auto* derecha = new QVBoxLayout;
    columnas->addLayout(izquierda, 3);
    columnas->addLayout(derecha, 2);

    logo_ = Orden(QStringLiteral("Borinda"), [this] {
        if (alIr) alIr(DestinoWeb);
    });
    logo_->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent }"));
    izquierda->addWidget(logo_, 0, Qt::AlignLeft);
    for (std::size_t i = 0; i < textos_.size(); ++i) {
        textos_[i] = new QLabel(this);
        textos_[i]->setWordWrap(true);
        izquierda->addWidget(textos_[i]);
    }
    textos_[0]->setStyleSheet(QStringLiteral("color: yellow"));
    textos_[1]->setStyleSheet(QStringLiteral("color: yellow"));
    auto* version =
        new QLabel(QStringLiteral("%1    %2")
                       .arg(QString::fromUtf8(kVersionAcercaDe), QString::fromUtf8(kFechaAcercaDe)),
                   this);
    version->setStyleSheet(QStringLiteral("color: #a0ffa0"));
    // Index 1 puts the version right under the logo, above the seven texts that were added before
    // it.
    izquierda->insertWidget(1, version);
    izquierda->addStretch();

    derecha->addWidget(imagen_, 0, Qt::AlignRight);
    for (std::size_t i = 0; i < explicaciones_.size(); ++i) {
        // Copied into the lambda by value: the loop counter is gone by the time of a click.
        const int orden = static_cast<int>(i);
        explicaciones_[i] =
            Orden(QString::fromUtf8(kExplicacionesAcercaDe[i].rotulo), [this, orden] {
                if (alExplicar) alExplicar(orden);
            });
        derecha->addWidget(explicaciones_[i]);
    }
    derecha->addSpacing(12);
    static constexpr const char* kOrdenes[3] = {" Ayuda e instrucciones del BORINDA",
                                                " Los mejores jugadores del MUS",
                                                " Información del sistema"};
    for (std::size_t i = 0; i < ordenes_.size(); ++i) {
        // The position is the destination: 0 is DestinoAyuda, 1 DestinoRecords and 2
        // DestinoSistema, so kOrdenes must keep the order of the enum. DestinoWeb, 3, has no
        // caption here and belongs to the logo.
        const auto destino = static_cast<Destino>(i);
        ordenes_[i] = Orden(QString::fromUtf8(kOrdenes[i]), [this, destino] {
            if (alIr) alIr(destino);
        });
        derecha->addWidget(ordenes_[i]);
    }
    minimizar_ = Orden(QStringLiteral(" Minimizar"), [this] {
        if (alMinimizar)
            alMinimizar();
        else
            showMinimized();
    });
    cerrar_ = OrdenCerrar();
    derecha->addWidget(minimizar_);
    derecha->addWidget(cerrar_);
    derecha->addStretch();
    derecha->addWidget(EtiquetaVersion());
}

void AcercaDeQt::Muestra(const std::array<std::string, 7>& textos)
{
    PonLetra(7.5, true);
    for (std::size_t i = 0; i < textos_.size(); ++i) {
        textos_[i]->setText(QString::fromStdString(textos[i]));
        textos_[i]->setAccessibleName(textos_[i]->text());
    }
    PonVersion(std::string(kVersionAcercaDe));
    const std::string icono = carpetaImagenes_;
    PonIcono(ordenes_[0], icono + ImagenIconoMenu(MenuAyuda));
    PonIcono(ordenes_[1], icono + ImagenIconoMenu(MenuMejores));
    PonIcono(ordenes_[2], icono + ImagenIconoMenu(MenuSistema));
    for (QPushButton* b : explicaciones_)
        PonIcono(b, icono + ImagenIconoMenu(MenuAcercaDe));
    PonIcono(minimizar_, icono + ImagenIconoBarra(IconoMinimizar));
    PonIcono(cerrar_, icono + ImagenIconoMenu(MenuCerrarVentana));
    PonIcono(logo_, icono + ImagenIconoPrograma());
    // Doubles the size the logo's icon has at this point, so 32 by 32 becomes 64 by 64.
    logo_->setIconSize(logo_->iconSize() * 2);
    CubreLaPantalla();
    Presenta(cerrar_);
}

void AcercaDeQt::PonImagen(const std::string& imagen)
{
    // A file that can't be loaded gives a null pixmap, which is set unscaled and leaves the label
    // blank. Otherwise the picture fits a box with its proportions kept: in a 1920 by 1080 window
    // the box is 640 by 378, and a 400 by 300 picture becomes 504 by 378.
    const QPixmap dibujo(QString::fromStdString(carpetaImagenes_ + imagen));
    // A third of the width, but on a wide screen no taller than leaves room for the commands.
    imagen_->setPixmap(dibujo.isNull()
                           ? dibujo
                           : dibujo.scaled(width() / 3, height() * 7 / 20, Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation));
}

void AcercaDeQt::Cierra()
{
    hide();
}
