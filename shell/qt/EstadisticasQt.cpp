/*
 * Builds the statistics window's widgets once, in the constructor, and refills them on each
 * showing. The left column takes the texts, the table and the difficulty bar, the right one the
 * two graphs and the foot with the close command. Members keep the widgets whose content changes;
 * Muestra copies a ContenidoEstadisticas into them and then sizes, places and presents the window.
 * Cierra hides it, so the widgets and their last values stay until the next Muestra.
 */
#include "shell/qt/EstadisticasQt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/qt/GraficaQt.h"

namespace {

constexpr int kAnchoEstadisticas = 13200;  // twips
// Also in twips; Muestra turns it into pixels with the current factors.
constexpr int kAltoGrafica = 2400;
constexpr int kDegradadoEstadisticas = 20;
// Top of the difficulty scale. The bar's range and the clamp in Muestra share it, so a difficulty
// of 100 fills half the bar.
constexpr int kTopeDificultad = 200;

QLabel* Etiqueta(const char* texto, QWidget* padre)
{
    auto* etiqueta = new QLabel(QString::fromUtf8(texto), padre);
    // Some captions carry padding spaces, such as " NOSOTROS "; the accessible name drops them.
    etiqueta->setAccessibleName(etiqueta->text().trimmed());
    return etiqueta;
}

QLabel* Cifra(QWidget* padre)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setStyleSheet(QStringLiteral("color: yellow"));
    return etiqueta;
}

// The accessible name joins the caption to the figure, because a number alone tells a screen
// reader nothing: a 3 for the luck of the first pair is named "PORCENTAJE DE SUERTE Nosotros: 3".
void PonCifra(QLabel* etiqueta, const QString& texto, const QString& nombre)
{
    etiqueta->setText(texto);
    etiqueta->setAccessibleName(nombre + QStringLiteral(": ") + texto);
}

}  // namespace

EstadisticasQt::EstadisticasQt()
    : VentanaPropia(QString::fromUtf8(kTituloEstadisticas), kDegradadoEstadisticas)
{
    ignoraCajaCierre = true;
    auto* columnas = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    auto* derecha = new QVBoxLayout;
    // Stretch factors: the two columns share the width at about 5 to 6, the graphs getting the
    // larger part.
    columnas->addLayout(izquierda, 5);
    columnas->addLayout(derecha, 6);

    auto* cabecera = Etiqueta("Estas son las veces que han pillado cartas cada pareja", this);
    cabecera->setWordWrap(true);
    izquierda->addWidget(cabecera);
    izquierda->addLayout(Tabla());
    auto* linea = new QHBoxLayout;
    linea->addWidget(Etiqueta("Su PUNTUACIÓN actual", this));
    puntos_ = Cifra(this);
    linea->addWidget(puntos_);
    izquierda->addLayout(linea);
    auto* explicacion = Etiqueta(
        "La puntuación no es un dato que se contabiliza en una partida de MUS real, pero en el "
        "Borinda se utiliza para valorar su juego. Es una fórmula calculada a partir del tanteo.",
        this);
    explicacion->setWordWrap(true);
    izquierda->addWidget(explicacion);
    izquierda->addWidget(Etiqueta("Dificultad de la partida", this));
    dificultad_ = new QProgressBar(this);
    dificultad_->setRange(0, kTopeDificultad);
    dificultad_->setTextVisible(false);
    dificultad_->setAccessibleName(QStringLiteral("Dificultad de la partida"));
    izquierda->addWidget(dificultad_);
    opciones_ = new QLabel(this);
    opciones_->setStyleSheet(QStringLiteral("color: #c0ffc0"));
    izquierda->addWidget(opciones_);
    izquierda->addStretch();

    piedras_ = new GraficaQt(this);
    puntosHumano_ = new GraficaQt(this);
    derecha->addWidget(piedras_, 1);
    derecha->addWidget(puntosHumano_, 1);
    cerrar_ = OrdenCerrar();
    derecha->addLayout(PieConVersion(cerrar_));
}

// The layout is returned without a parent and the caller has to add it to its column; the labels
// already belong to the window. Grid row 0 holds the pair headings, rows 1 to 6 the hands and row
// 7 the luck, so filas_[f] sits in grid row f + 1.
QGridLayout* EstadisticasQt::Tabla()
{
    auto* tabla = new QGridLayout;
    tabla->addWidget(Etiqueta(" NOSOTROS ", this), 0, 1, Qt::AlignCenter);
    tabla->addWidget(Etiqueta("  ELLOS ", this), 0, 2, Qt::AlignCenter);
    for (int f = 0; f < 6; ++f)
        for (int c = 0; c < 3; ++c) {
            // Column 0 is the row's caption, left plain, and its text comes with Muestra; columns
            // 1 and 2 are centred yellow figures.
            QLabel* celda = c == 0 ? new QLabel(this) : Cifra(this);
            filas_[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = celda;
            tabla->addWidget(celda, f + 1, c);
        }
    tabla->addWidget(Etiqueta("PORCENTAJE DE SUERTE", this), 7, 0);
    for (int p = 0; p < 2; ++p) {
        suerte_[static_cast<std::size_t>(p)] = Cifra(this);
        tabla->addWidget(suerte_[static_cast<std::size_t>(p)], 7, p + 1);
    }
    return tabla;
}

void EstadisticasQt::Muestra(const ContenidoEstadisticas& c)
{
    PonLetra(7, true);
    static const QString kParejas[2] = {QStringLiteral("Nosotros"), QStringLiteral("Ellos")};
    for (std::size_t i = 0; i < filas_.size(); ++i) {
        const QString rotulo = QString::fromUtf8(c.filas[i].rotulo);
        filas_[i][0]->setText(rotulo);
        // Pair p goes to column p + 1, as column 0 is the caption: the count of Ellos, p = 1,
        // lands in filas_[i][2].
        for (std::size_t p = 0; p < 2; ++p)
            PonCifra(filas_[i][p + 1], QString::number(c.filas[i].veces[p]),
                     rotulo.trimmed() + QStringLiteral(" ") + kParejas[p]);
    }
    for (std::size_t p = 0; p < 2; ++p)
        PonCifra(suerte_[p], QString::fromStdString(c.suerte[p]),
                 QStringLiteral("PORCENTAJE DE SUERTE ") + kParejas[p]);
    PonCifra(puntos_, QString::fromStdString(c.puntos), QStringLiteral("Su PUNTUACIÓN actual"));
    // QProgressBar ignores a value outside its range and would go on showing the old one, so 230
    // is cut to 200 first.
    dificultad_->setValue(std::clamp(c.dificultad, 0, kTopeDificultad));
    QStringList opciones;
    for (const std::string& o : c.opciones)
        opciones << QString::fromStdString(o);
    opciones_->setText(opciones.join(QLatin1Char('\n')));
    opciones_->setAccessibleName(opciones_->text());
    // Both pairs share one axis. Four labels put the guides at quarters of the height, with "10"
    // at the first quarter and "40" at the top.
    piedras_->Pon(
        {{c.piedras[0], Qt::green, QStringLiteral(" Nosotros")},
         {c.piedras[1], Qt::cyan, QStringLiteral(" Ellos")}},
        {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40")},
        QStringLiteral(" Piedras"));
    QStringList rotulos;
    for (const char* r : c.puntosHumano.escala.rotulos)
        rotulos << QString::fromUtf8(r);
    // One line with an empty legend, so just the title is printed above this graph.
    puntosHumano_->Pon({{c.puntosHumano.puntos, Qt::green, QString()}}, rotulos,
                       QStringLiteral(" Puntos de Borinda"));
    PonVersion(c.version);
    // Worked out on each showing, as the factors may differ from the last time, and before Coloca,
    // so that the minimum heights are in force when the window is placed.
    const int altoGrafica = ControlAPixeles({0, 0, 0, kAltoGrafica}, Factores()).alto;
    piedras_->setMinimumHeight(altoGrafica);
    puntosHumano_->setMinimumHeight(altoGrafica);
    // A little above the middle.
    Coloca(kAnchoEstadisticas, ControlAPixeles({0, 0, 0, 40}, Factores()).alto);
    Presenta(cerrar_);
}

void EstadisticasQt::Cierra()
{
    hide();
}
