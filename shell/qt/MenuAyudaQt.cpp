/*
 * Builds a column of buttons from the topic table, once, and passes their clicks to the callbacks.
 * Muestra refreshes the version and presents the window with the first topic's button; Cierra
 * hides it.
 */
#include "shell/qt/MenuAyudaQt.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kAnchoMenu = 6600;  // twips
constexpr int kDegradadoMenu = 20;

}  // namespace

MenuAyudaQt::MenuAyudaQt() : VentanaPropia(QString::fromUtf8(kTituloMenuAyuda), kDegradadoMenu)
{
    auto* columna = new QVBoxLayout(this);
    auto* titulo = new QLabel(QString::fromUtf8(kTituloMenuAyuda), this);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold"));
    columna->addWidget(titulo);
    for (std::size_t i = 0; i < kTemasMenuAyuda.size(); ++i) {
        // The lambda copies this index, since the loop counter is gone by the time of the click.
        const int indice = static_cast<int>(i);
        temas_[i] = Orden(QString::fromUtf8(kTemasMenuAyuda[i].rotulo), [this, indice] {
            // Calling an empty std::function throws, so a click without a callback does nothing.
            if (alElegirTema) alElegirTema(indice);
        });
        temas_[i]->setToolTip(QString::fromUtf8(kTemasMenuAyuda[i].consejo));
        columna->addWidget(temas_[i]);
    }
    columna->addSpacing(8);
    ayuda_ = Orden(QString::fromUtf8(kRotuloAyudaPrincipal), [this] {
        if (alPedirAyuda) alPedirAyuda();
    });
    cerrar_ = OrdenCerrar();
    columna->addWidget(ayuda_);
    columna->addWidget(cerrar_);
    columna->addWidget(EtiquetaVersion());
}

void MenuAyudaQt::Muestra(const std::string& version)
{
    PonLetra(8, true);
    PonVersion(version);
    Coloca(kAnchoMenu);
    Presenta(temas_[0]);
}

void MenuAyudaQt::Cierra()
{
    hide();
}
