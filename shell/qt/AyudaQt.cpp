#include "shell/qt/AyudaQt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/MenuAyuda.h"

namespace {

constexpr int kAnchoPagina = 12000;  // twips
constexpr int kAltoPagina = 9600;
constexpr int kDegradadoPagina = 20;

}  // namespace

VentanaPaginaAyuda::VentanaPaginaAyuda()
    : VentanaPropia(QStringLiteral("Ayuda del Borinda"), kDegradadoPagina),
      navegador_(new QTextBrowser(this))
{
    navegador_->setOpenLinks(false);
    navegador_->setAccessibleName(QStringLiteral("Ayuda del Borinda"));
    connect(navegador_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& enlace) { Entrega([&] { Sigue(enlace); }); });
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(navegador_);
    columna->addWidget(OrdenCerrar());
    alCerrar = [this] { hide(); };
}

void VentanaPaginaAyuda::Abre(const QString& pagina)
{
    PonLetra(8, false);
    navegador_->setMinimumHeight(ControlAPixeles({0, 0, 0, kAltoPagina}, Factores()).alto);
    Coloca(kAnchoPagina);
    carpeta_ = QFileInfo(pagina).canonicalPath();
    navegador_->setSource(QUrl::fromLocalFile(pagina));
    Presenta(navegador_);
}

void VentanaPaginaAyuda::Sigue(const QUrl& enlace)
{
    if (enlace.scheme().isEmpty() && enlace.path().isEmpty()) {
        navegador_->scrollToAnchor(enlace.fragment());
        return;
    }
    const QUrl destino = navegador_->source().resolved(enlace);
    const QFileInfo fichero(destino.toLocalFile());
    // Only pages of the help folder itself.
    if (!destino.isLocalFile() || !fichero.isFile() || fichero.canonicalPath() != carpeta_) return;
    navegador_->setSource(destino);
}

bool AyudaQt::AbreEnNavegador(const std::string& pagina)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pagina)));
}

void AyudaQt::MuestraPagina(const std::string& pagina)
{
    Ventana().Abre(QString::fromStdString(pagina));
}

VentanaPaginaAyuda& AyudaQt::Ventana()
{
    if (!ventana_) ventana_ = std::make_unique<VentanaPaginaAyuda>();
    return *ventana_;
}
