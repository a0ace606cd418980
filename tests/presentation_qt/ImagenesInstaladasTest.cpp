// The Imagenes/ folder that the build generated holds exactly the pictures the
// game asks for, each one readable.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <set>

#include "presentation/NombresImagenes.h"

TEST(ImagenesInstaladas, HayCadaImagenQueElJuegoPideYNingunaMas)
{
    const std::filesystem::path carpeta =
        std::filesystem::path(BORINDA_RECURSOS_CONSTRUIDOS) / kCarpetaImagenes;
    ASSERT_TRUE(std::filesystem::is_directory(carpeta));
    std::set<std::string> enDisco;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
        enDisco.insert(entrada.path().filename().string());
    const auto lista = TodasLasImagenes();
    EXPECT_EQ(enDisco, std::set<std::string>(lista.begin(), lista.end()));
    for (const auto& nombre : lista) {
        const QImage imagen(QString::fromStdString((carpeta / nombre).string()));
        EXPECT_FALSE(imagen.isNull()) << nombre;
    }
}
