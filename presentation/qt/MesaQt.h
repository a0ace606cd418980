// The table on the desktop. Until the table window exists it draws nothing
// and reports itself maximised, so a match can run under it.
#pragma once

#include "presentation/VistaMesa.h"

class MesaQt : public VistaMesa {
  public:
    void MuestraEstado(const std::string&) override {}
    void DibujaCarta(int, int, int, int) override {}
    void MuestraBaraja(int) override {}
    void PintaTanteo(const MarcadorTanteo&) override {}
    void MuestraBurbuja(int, const std::string&) override {}
    void QuitaBurbuja(int) override {}
    void DibujaCara(int, const CaraDibujada&) override {}
    void MuestraInfoJugador(int, const std::string&) override {}
    void MuestraBotonesSena(bool) override {}
    void MuestraPanelSenas(bool) override {}
    void MuestraBotonSalvar(bool) override {}
    EstadoVentana EstadoVentanaMesa() const override { return EstadoVentana::Maximizada; }
    void PonEstadoVentanaMesa(EstadoVentana) override {}
    void PintaRelojes(const std::string&, const std::string&) override {}
    void PintaLuzActividad(int) override {}
    void PintaPausa(bool, bool) override {}
    void PintaColorEtiqueta(int, int) override {}
    void MuestraPanelOpciones(const std::vector<std::string>&, int, bool) override {}
    void PonBarraSenas(double) override {}
    void OcultaPanelOpciones() override {}
    void MuestraControlDescarte(bool) override {}
    void MuestraIconosImpaciencia(const std::vector<int>&) override {}
    void ConectaEntradaMesa(EntradaMesa) override {}
};
