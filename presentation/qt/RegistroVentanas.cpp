#include "presentation/qt/RegistroVentanas.h"

#include <algorithm>

namespace {

// The windows live on the event loop's thread alone.
std::vector<VentanaPrograma*>& Vivas()
{
    static std::vector<VentanaPrograma*> vivas;
    return vivas;
}

bool Vive(const VentanaPrograma* ventana)
{
    const std::vector<VentanaPrograma*>& vivas = Vivas();
    return std::find(vivas.begin(), vivas.end(), ventana) != vivas.end();
}

}  // namespace

void RegistraVentana(VentanaPrograma& ventana)
{
    Vivas().push_back(&ventana);
}

void RetiraVentana(VentanaPrograma& ventana)
{
    std::erase(Vivas(), &ventana);
}

std::vector<VentanaPrograma*> VentanasDelGrupo(GrupoVentana grupo)
{
    std::vector<VentanaPrograma*> delGrupo;
    for (VentanaPrograma* ventana : Vivas())
        if (ventana->Grupo() == grupo) delGrupo.push_back(ventana);
    return delGrupo;
}

void CierrePorGrupos::Cierra(GrupoVentana grupo)
{
    // A close command may free a window of the group before its turn.
    for (VentanaPrograma* ventana : VentanasDelGrupo(grupo))
        if (Vive(ventana)) ventana->CierraConSuGrupo();
}
