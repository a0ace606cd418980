/*
 * Shows help pages either through the desktop's opener or in a text browser window of its own.
 * AyudaQt makes that window once and hides it on closing, so later pages reuse it. Each Abre fits
 * the window to the space available and notes the page's folder, which Sigue then compares with
 * the target of a link to another page.
 */
#include "shell/qt/AyudaQt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "presentation/qt/Escritorio.h"
#include "presentation/qt/EstiloVentanas.h"
#include "shell/MenuAyuda.h"

namespace {

constexpr int kAnchoPagina = 8400;  // twips
constexpr int kAltoPagina = 5400;
constexpr int kDegradadoPagina = 20;

}  // namespace

VentanaPaginaAyuda::VentanaPaginaAyuda()
    : VentanaPropia(QStringLiteral("Ayuda del Borinda"), kDegradadoPagina),
      navegador_(new QTextBrowser(this))
{
    // With the browser's own link handling off, a click only emits anchorClicked and Sigue decides
    // what loads.
    navegador_->setOpenLinks(false);
    navegador_->setAccessibleName(QStringLiteral("Ayuda del Borinda"));
    connect(navegador_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& enlace) { Entrega([this, enlace] { Sigue(enlace); }); });
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(navegador_);
    cerrar_ = OrdenCerrar();
    columna->addWidget(cerrar_);
    // Serves a window used alone; AyudaQt::Ventana replaces it with a handler that also calls
    // alCerrarPagina.
    alCerrar = [this] { hide(); };
}

void VentanaPaginaAyuda::Abre(const QString& pagina)
{
    PonLetra(8, false);
    // Never so tall that the end of the page or the close command falls off
    // the screen or under a panel of the desktop.
    const QMargins margen = layout()->contentsMargins();
    // What the column needs besides the browser: margins, the one gap between its two widgets, and
    // the close button. With 700 pixels free and 60 for these, a page height of 720 is cut to 640.
    const int resto =
        margen.top() + margen.bottom() + layout()->spacing() + cerrar_->sizeHint().height();
    navegador_->setMinimumHeight(std::min(ControlAPixeles({0, 0, 0, kAltoPagina}, Factores()).alto,
                                          EspacioParaVentana(*this).height() - resto));
    Coloca(kAnchoPagina);
    carpeta_ = QFileInfo(pagina).canonicalPath();
    navegador_->setSource(QUrl::fromLocalFile(pagina));
    Presenta(navegador_);
}

void VentanaPaginaAyuda::Sigue(const QUrl& enlace)
{
    // A link such as "#reglas" has neither scheme nor path: it scrolls the page already shown,
    // with nothing to load.
    if (enlace.scheme().isEmpty() && enlace.path().isEmpty()) {
        navegador_->scrollToAnchor(enlace.fragment());
        return;
    }
    // Relative links are resolved against the page shown: from /ayuda/a.html, "b.html" gives
    // /ayuda/b.html and passes if it exists, while "../b.html" gives /b.html and is ignored.
    const QUrl destino = navegador_->source().resolved(enlace);
    const QFileInfo fichero(destino.toLocalFile());
    // Only pages of the help folder itself.
    if (!destino.isLocalFile() || !fichero.isFile() || fichero.canonicalPath() != carpeta_) return;
    navegador_->setSource(destino);
}

bool AyudaQt::AbreEnNavegador(const std::string& pagina)
{
    // fromLocalFile keeps a # in the path as part of the file name, where parsing the text as an
    // address would start a fragment.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pagina)));
}

void AyudaQt::MuestraPagina(const std::string& pagina)
{
    Ventana().Abre(QString::fromStdString(pagina));
}

VentanaPaginaAyuda& AyudaQt::Ventana()
{
    if (!ventana_) {
        ventana_ = std::make_unique<VentanaPaginaAyuda>();
        ventana_->alCerrar = [this] {
            ventana_->hide();
            // Looked up at closing time, so alCerrarPagina may be set after the window is made, or
            // left empty.
            if (alCerrarPagina) alCerrarPagina();
        };
    }
    return *ventana_;
}
