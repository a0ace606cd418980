// A file whose bytes would not change is left alone: neither renamed nor
// touched, so saving at every match start costs the disk nothing when
// nothing changed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "ComunPruebas.h"
#include "storage/AjustesMaestro.h"
#include "storage/FicheroOpciones.h"
#include "storage/Records.h"

namespace {

// Holds a file open: while it does, no file written anew under its name can
// take its inode, so the same inode under the name means it was not rewritten.
class FicheroRetenido {
  public:
    explicit FicheroRetenido(std::string ruta)
        : ruta_(std::move(ruta)), fd_(::open(ruta_.c_str(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~FicheroRetenido()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FicheroRetenido(const FicheroRetenido&) = delete;
    FicheroRetenido& operator=(const FicheroRetenido&) = delete;

    bool Reescrito() const
    {
        struct stat abierto {};
        struct stat nombrado {};
        return fd_ < 0 || ::fstat(fd_, &abierto) != 0 || ::stat(ruta_.c_str(), &nombrado) != 0 ||
               abierto.st_ino != nombrado.st_ino || abierto.st_dev != nombrado.st_dev;
    }

  private:
    std::string ruta_;
    int fd_;
};

}  // namespace

TEST(Escritura, SoloSeReescribeElFicheroQueCambia)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    GuardaOpciones(j);
    LeeRecords(j);  // no file yet: the default table with the current result, 0 points, in row 14

    const std::vector<std::string> ficheros = {kFicheroOpciones, kFicheroOpcionesCopia,
                                               kFicheroMaestro, kFicheroRecords};
    const struct {
        const char* que;
        std::function<void()> hace;
        std::set<std::string> reescritos;
    } pasos[] = {
        {"lo mismo otra vez",
         [&] {
             GuardaOpciones(j);
             GuardaRecords(j);  // a result of 0 points, row 14 as it was
         },
         {}},
        {"una partida más",
         [&] {
             ++j.opciones.VecesJugadoAlMus;
             GuardaOpciones(j);
         },
         {kFicheroOpciones, kFicheroOpcionesCopia}},
        {"el Maestro en los rivales",
         [&] {
             j.maestro.RivalesMaestros = true;
             GuardaOpciones(j);
         },
         {kFicheroMaestro}},
        {"un récord",
         [&] {
             j.tanteo.Vacas = {1, 0};
             GuardaRecords(j);
         },
         {kFicheroRecords}},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.que);
        std::map<std::string, std::unique_ptr<FicheroRetenido>> retenidos;
        for (const auto& nombre : ficheros)
            retenidos[nombre] = std::make_unique<FicheroRetenido>(j.carpetas.datos + nombre);
        paso.hace();
        for (const auto& nombre : ficheros)
            EXPECT_EQ(retenidos[nombre]->Reescrito(), paso.reescritos.count(nombre) > 0) << nombre;
    }
    EXPECT_EQ(j.records.FilaActual, 0);  // the record did enter the table
}
