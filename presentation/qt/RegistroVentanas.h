// The program's windows while they live, in the order they were made: each
// window of ours enters at its birth and leaves at its death, so nothing has
// to be wired window by window. CierraVentanas closes their groups here.
#pragma once

#include <vector>

#include "presentation/CierraVentanas.h"
#include "presentation/qt/VentanaPrograma.h"

void RegistraVentana(VentanaPrograma& ventana);
void RetiraVentana(VentanaPrograma& ventana);
std::vector<VentanaPrograma*> VentanasDelGrupo(GrupoVentana grupo);

// The groups of the flow over the registered windows. A window made or
// destroyed while its group closes is taken as it stands.
class CierrePorGrupos : public CierreVentanas {
  public:
    void CierraMenu() override { Cierra(GrupoVentana::Menu); }
    void CierraMesa() override { Cierra(GrupoVentana::Mesa); }
    void CierraOtras() override { Cierra(GrupoVentana::Otras); }

  private:
    static void Cierra(GrupoVentana grupo);
};
