/*
 * Uses one window for both kinds of box: Abre switches the text field and Cancelar on or off, and
 * the buttons, Enter and the close order all end in Responde. That hides the window and passes the
 * answer to alResponder, as text or as nullopt for a cancel.
 */
#include "shell/qt/ConsolaTrucosQt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kAnchoConsola = 7800;  // twips
constexpr int kDegradadoConsola = 20;

}  // namespace

ConsolaTrucosQt::ConsolaTrucosQt()
    : VentanaPropia(QString(), kDegradadoConsola),
      pregunta_(new QLabel(this)),
      texto_(new QLineEdit(this))
{
    pregunta_->setWordWrap(true);
    texto_->setStyleSheet(QStringLiteral("color: black; background: white"));
    aceptar_ = Orden(QStringLiteral("Aceptar"), [this] { Responde(texto_->text().toStdString()); });
    cancelar_ = Orden(QStringLiteral("Cancelar"), [this] { Responde(std::nullopt); });
    // Enter in the text field takes the same path as Aceptar.
    connect(texto_, &QLineEdit::returnPressed, aceptar_, &QPushButton::click);
    alCerrar = [this] { Responde(std::nullopt); };
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(pregunta_, 1);
    columna->addWidget(texto_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar_);
    botones->addWidget(cancelar_);
    columna->addLayout(botones);
}

void ConsolaTrucosQt::PideTexto(const std::string& titulo, const std::string& pregunta)
{
    Abre(titulo, pregunta, true);
}

void ConsolaTrucosQt::MuestraMensaje(const std::string& titulo, const std::string& texto)
{
    Abre(titulo, texto, false);
}

void ConsolaTrucosQt::Abre(const std::string& titulo, const std::string& texto, bool pide)
{
    PonLetra(8, false);
    setWindowTitle(QString::fromStdString(titulo));
    // The command list comes with Windows line ends.
    pregunta_->setText(QString::fromStdString(texto).remove(QLatin1Char('\r')));
    // Emptied for messages too, so Aceptar on a message answers with an empty string, not with the
    // text typed before.
    texto_->clear();
    texto_->setVisible(pide);
    texto_->setAccessibleName(pregunta_->text());
    cancelar_->setVisible(pide);
    Coloca(kAnchoConsola);
    Presenta(pide ? static_cast<QWidget*>(texto_) : aceptar_);
}

void ConsolaTrucosQt::Cierra()
{
    hide();
}

void ConsolaTrucosQt::Responde(std::optional<std::string> respuesta)
{
    if (!isVisible()) return;
    // Hidden before the callback runs, since the callback may open the next box in this same
    // window; hiding afterwards would take that one away. The visibility test above also drops a
    // second answer to the same box.
    hide();
    if (alResponder) alResponder(std::move(respuesta));
}
