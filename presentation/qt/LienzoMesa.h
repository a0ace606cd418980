// Paints the record of the table on a painter: the background scene, cards,
// deck, faces, bubbles, score board, labels, clocks, panels and boxes, all
// through one (x, y) mapping of the design. The background is scaled once
// for a size; the other pictures, scaled, the texts, laid out and drawn, and
// how each label reads over the scene are made once and kept within a budget
// for the size.
#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "presentation/Contraste.h"
#include "presentation/DisenoMesa.h"
#include "presentation/MesaDibujada.h"
#include "presentation/qt/CacheLimitada.h"

class QPainter;

// What the table shows besides the record: fixed for a match.
struct DatosPartidaMesa {
    std::array<int, 4> personajes{0, 1, 2, 3};  // the characters of seats 1..3
    std::array<std::string, 4> nombres;
    std::string version;
    std::string fondo;  // the composed scene's picture
};

// The window's own state, that the record does not hold.
struct InteraccionMesa {
    int foco = -1;          // the option the arrows stand on; -1 none
    ControlMesa resaltado;  // under the mouse
};

class LienzoMesa {
  public:
    explicit LienzoMesa(std::string carpetaImagenes);

    // At every match: the background picture is read again.
    void PonDatos(const DatosPartidaMesa& datos);
    // While the window is not shown: lets go of every picture and text made
    // and every label measured, to be made again at the next painting.
    void Suelta();
    const DatosPartidaMesa& Datos() const { return datos_; }
    // The size painted on; a new size drops every scaled picture. A window
    // wider than the design's proportions allow shows it centred on the
    // table's colour.
    void PonTamano(QSize tamano);
    const FactoresEscala& Factores() const { return factores_; }
    // Where the design's top left corner falls in the window.
    QPoint Origen() const { return origen_; }

    void Pinta(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& interaccion);
    // Everything but the texts: what lies behind each label, to measure how
    // readable it is.
    void PintaSinTextos(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& interaccion);

    // Told once per picture that is missing or cannot be decoded; its place
    // stays empty.
    std::function<void(const std::string& nombre)> alFaltarImagen;

  private:
    const QPixmap* Imagen(const std::string& nombre, const Rectangulo& pixeles);
    const QImage& Original(const std::string& nombre);
    void PintaImagen(QPainter& p, const std::string& nombre, const Rectangulo& pixeles);
    // The letters that fit the text in a rectangle of pixels (flags of Qt's
    // drawText), shrunk from `puntos` until it fits.
    QFont FuenteQueCabe(const std::string& texto, const Rectangulo& pixeles, double puntos,
                        bool negrita, bool cursiva, int banderas) const;
    // A text in a rectangle of pixels; it shrinks until it fits, never elided.
    void PintaTexto(QPainter& p, const std::string& texto, const Rectangulo& pixeles, double puntos,
                    bool negrita, unsigned color, int alineacion, bool cursiva = false);
    // A label straight on the scene, in the first of `colores` (0xRRGGBB)
    // readable over what lies behind it; when none is, in the first over a
    // plate that darkens or lightens the scene behind it.
    void PintaRotulo(QPainter& p, const std::string& texto, const Rectangulo& pixeles,
                     double puntos, bool negrita, const std::vector<unsigned>& colores,
                     int alineacion, bool cursiva = false);
    // What lies under the letters of a text drawn in a rectangle: the
    // scene's pixels, the table's colour beyond it.
    FondoRotulo FondoDe(const std::string& texto, const Rectangulo& pixeles, const QFont& fuente,
                        int banderas) const;
    void PintaCartas(QPainter& p, const MesaDibujada& mesa);
    void PintaCaras(QPainter& p, const MesaDibujada& mesa);
    void PintaBurbujas(QPainter& p, const MesaDibujada& mesa);
    void PintaOvalo(QPainter& p, const Rectangulo& ovalo);
    // The plate that darkens the scene under a label.
    void PintaPlaca(QPainter& p, const Rectangulo& pixeles);
    // A shape drawn once for its size and density and kept with the
    // pictures; `dibuja` paints it on a transparent picture of `tamano`.
    const QPixmap& Forma(const std::string& nombre, QSize tamano, qreal densidad,
                         const std::function<void(QPainter&)>& dibuja);
    void PintaMarcador(QPainter& p, const MesaDibujada& mesa);
    void PintaRotulos(QPainter& p, const MesaDibujada& mesa);
    void PintaBarras(QPainter& p, const MesaDibujada& mesa);
    void PintaPanel(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& interaccion);
    void PintaPanelSenas(QPainter& p, const InteraccionMesa& interaccion);
    void PintaConsejo(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& interaccion);
    void PintaControles(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& interaccion);

    std::string carpeta_;
    DatosPartidaMesa datos_;
    QSize tamano_;
    QPoint origen_;
    FactoresEscala factores_;
    QString familia_;
    QPixmap fondo_;
    bool fondoBuscado_ = false;  // read for this size, or found unreadable
    // By name and pixel size; a picture that cannot be read is kept as null.
    CacheLimitada<QPixmap> escaladas_;
    // Only to scale from: a new size of a picture comes in runs (a bar
    // growing), and the first match reads every card.
    CacheLimitada<QImage> originales_;
    std::set<std::string> faltan_;
    // By text, box, letter and colour.
    CacheLimitada<QPixmap> textos_;
    // How each label reads over this match's scene at this size: by text,
    // place, letter and the colours it may take.
    struct RotuloMedido {
        ColorRotulo elegido;
        bool placa = false;  // none when the scene lets it read
    };
    CacheLimitada<RotuloMedido> rotulosMedidos_;
    bool sinTextos_ = false;
};
