// Paints the record of the table on a painter: the background scene, cards,
// deck, faces, bubbles, score board, labels, clocks, panels and boxes, all
// through one (x, y) mapping of the design. Pictures are scaled once for a
// size and kept until the size changes.
#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "presentation/Contraste.h"
#include "presentation/DisenoMesa.h"
#include "presentation/MesaDibujada.h"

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

    // At every match: reads the background picture.
    void PonDatos(const DatosPartidaMesa& datos);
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
    void PintaImagen(QPainter& p, const std::string& nombre, const Rectangulo& pixeles);
    // The letters that fit the text in a rectangle of pixels (flags of Qt's
    // drawText), shrunk from `puntos` until it fits.
    QFont FuenteQueCabe(const std::string& texto, const Rectangulo& pixeles, double puntos,
                        bool negrita, bool cursiva, int banderas);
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
    void PintaMarcador(QPainter& p, const MesaDibujada& mesa);
    void PintaRotulos(QPainter& p, const MesaDibujada& mesa);
    void PintaBarras(QPainter& p, const MesaDibujada& mesa);
    void PintaPanel(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& interaccion);
    void PintaPanelSenas(QPainter& p, const InteraccionMesa& interaccion);
    void PintaControles(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& interaccion);

    std::string carpeta_;
    DatosPartidaMesa datos_;
    QSize tamano_;
    QPoint origen_;
    FactoresEscala factores_;
    QString familia_;
    QImage fondoOriginal_;
    QPixmap fondo_;
    // By name and pixel size; a picture that cannot be read is kept as null.
    std::map<std::string, QPixmap> escaladas_;
    std::map<std::string, QImage> originales_;
    std::map<std::string, int> tamanosTexto_;
    // How each label was measured over the painted scene of this size.
    struct RotuloMedido {
        std::vector<unsigned> colores;  // the ones it may take
        ColorRotulo elegido;
        QPixmap placa;  // none when the scene lets it read
    };
    std::map<std::string, RotuloMedido> rotulosMedidos_;
    bool sinTextos_ = false;
};
