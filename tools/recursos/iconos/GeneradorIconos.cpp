// The "iconos" generator: the program's icon in the sizes the desktop's icon
// theme looks for, as Iconos/hicolor/<n>x<n>/apps/borinda.png. They are
// installed into the system's icon theme, not with the game's pictures.
#include <QBuffer>
#include <QByteArray>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/recursos/Generador.h"
#include "tools/recursos/imagenes/Pintura.h"

namespace {

constexpr std::array<int, 8> kLados = {16, 22, 24, 32, 48, 64, 128, 256};

// Writes only when the bytes change, so a rebuild touches nothing.
bool GuardaSiCambia(const QImage& imagen, const std::filesystem::path& ruta)
{
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    if (!imagen.save(&tampon, "PNG")) throw std::runtime_error("no se pudo dibujar el icono");
    std::ifstream antes(ruta, std::ios::binary);
    const std::string viejo{std::istreambuf_iterator<char>(antes), {}};
    if (viejo == png.toStdString()) return false;
    std::filesystem::create_directories(ruta.parent_path());
    const std::filesystem::path temporal = ruta.string() + ".tmp";
    std::ofstream(temporal, std::ios::binary).write(png.constData(), png.size());
    std::filesystem::rename(temporal, ruta);
    return true;
}

void GeneraIconos(const OpcionesGeneracion& opciones)
{
    int dibujados = 0;
    for (const int lado : kLados) {
        const std::string tamano = std::to_string(lado) + "x" + std::to_string(lado);
        const auto ruta = opciones.destino / "Iconos" / "hicolor" / tamano / "apps" / "borinda.png";
        dibujados += GuardaSiCambia(IconoPrograma(lado), ruta) ? 1 : 0;
    }
    std::printf("borinda-recursos: %d iconos del escritorio dibujados\n", dibujados);
}

const RegistroGenerador registro("iconos", &GeneraIconos);

}  // namespace
