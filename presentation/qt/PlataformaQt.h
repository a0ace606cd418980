// The desktop platform: the five roles on Qt, handed to the game as one
// Plataforma.
#pragma once

#include "plataforma/Plataforma.h"
#include "presentation/qt/CajasQt.h"
#include "presentation/qt/MemoriaProceso.h"
#include "presentation/qt/MesaDibujadaQt.h"
#include "presentation/qt/PintorQt.h"
#include "presentation/qt/RelojQt.h"
#include "presentation/qt/SonidoQt.h"

// The roles, built before the Plataforma that refers to them.
struct PiezasQt {
    explicit PiezasQt(double rapidez) : reloj_(rapidez) {}
    RelojQt reloj_;
    CajasQt cajas_;
    MesaDibujadaQt mesa_;
    SonidoQt sonido_;
    PintorQt pintor_;
};

class PlataformaQt : private PiezasQt, public Plataforma {
  public:
    // rapidez: see RelojQt; the desktop program plays in real time.
    explicit PlataformaQt(double rapidez = 1.0)
        : PiezasQt(rapidez), Plataforma(reloj_, cajas_, mesa_, sonido_, pintor_)
    {
        DevuelveBloquesGrandes();
    }
    // Routines still waiting unwind while the roles they use live.
    ~PlataformaQt() { reloj_.TerminaRutinas(0); }
    PlataformaQt(const PlataformaQt&) = delete;
    PlataformaQt& operator=(const PlataformaQt&) = delete;
    // The table with its window, for the desktop program to show and feed.
    MesaDibujadaQt& MesaEscritorio() { return mesa_; }
    CajasQt& CajasEscritorio() { return cajas_; }
    SonidoQt& SonidoEscritorio() { return sonido_; }
    RelojQt& RelojEscritorio() { return reloj_; }
};
