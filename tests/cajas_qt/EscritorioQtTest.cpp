// The mixer is a program started on its own: a missing one reports failure,
// so the core can tell the user; a name is never read by a shell.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>

#include "ComunPruebas.h"
#include "presentation/qt/EscritorioQt.h"

TEST(EscritorioQt, ElMezcladorQueFaltaFallaYElQueEstaArranca)
{
    int argc = 1;
    char nombre[] = "prueba";
    char* argv[] = {nombre, nullptr};
    QCoreApplication aplicacion(argc, argv);
    CarpetaTemporal carpeta;
    const std::string marca = carpeta.Ruta() + "marca";
    EXPECT_FALSE(EscritorioQt(QStringLiteral("borinda-no-hay-mezclador")).LanzaMezclador());
    // Through a shell this would create the file.
    EXPECT_FALSE(EscritorioQt(QString::fromStdString("true; touch " + marca)).LanzaMezclador());
    EXPECT_TRUE(EscritorioQt(QStringLiteral("true")).LanzaMezclador());
    EXPECT_FALSE(std::filesystem::exists(marca));
}
