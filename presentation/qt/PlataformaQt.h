// The desktop platform: Qt's event loop, real time, real message boxes.
#pragma once

#include <QObject>
#include <map>

#include "presentation/Plataforma.h"

class QTimer;

class PlataformaQt : public Plataforma {
  public:
    PlataformaQt();
    ~PlataformaQt() override;

    MomentoLocal Ahora() const override;
    void ProcesaEventos() override;
    void Duerme(int ms) override;
    int CreaTemporizador(int periodoMs, std::function<void()> alVencer) override;
    void ParaTemporizador(int id) override;
    void PonPuntero(TipoPuntero tipo) override;
    std::string CarpetaDelSistema(int identificador) const override;
    TamanoPantalla Pantalla() const override;
    void Aviso(int tipo, const std::string& texto) override;
    void MensajeCritico(const std::string& texto) override;
    void OcultaMensaje() override {}
    [[noreturn]] void TerminaPrograma(int codigo) override;
    bool ComponeEscena(const std::string& carpetaImagenes, int escena,
                       const std::array<int, 3>& personajes, int estiloMuebles,
                       const std::string& ruta) override;

    // Until the table window exists the table calls draw nothing; the boxes
    // are real.
    void FraseNumerada(int, int, int) override {}
    void EfectoNumerado(int) override {}
    void MuestraEstado(const std::string&) override {}
    void MuestraInformacion(const std::string& texto) override;
    void MuestraMensaje(const std::string&) override {}
    bool Pregunta(int tipo, const std::string& texto) override;
    void DibujaCarta(int, int, int, int) override {}
    void MuestraBaraja(int) override {}
    void PintaTanteo(const MarcadorTanteo&) override {}
    void MuestraBurbuja(int, const std::string&) override {}
    void MuestraInfoJugador(int, const std::string&) override {}
    void MuestraBotonesSena(bool) override {}
    void MuestraPanelSenas(bool) override {}
    void MuestraBotonSalvar(bool) override {}
    bool ReproduceClip(const std::string&) override { return true; }
    void QuitaBurbuja(int) override {}
    void DibujaCara(int, const CaraDibujada&) override {}
    int EstadoVentanaMesa() const override { return 2; }
    void PintaRelojes(const std::string&, const std::string&) override {}
    void PintaLuzActividad(int) override {}
    void PintaPausa(bool, bool) override {}
    void PintaColorEtiqueta(int, int) override {}
    void ProgresoInformacion(int) override {}
    void CierraInformacion() override {}
    void MuestraPanelOpciones(const std::vector<std::string>&, int, bool) override {}
    void PonBarraSenas(double) override {}
    void OcultaPanelOpciones() override {}
    void MuestraControlDescarte(bool) override {}
    void MuestraIconosImpaciencia(const std::vector<int>&) override {}
    void PonEstadoVentanaMesa(int) override {}
    void ConectaEntradaMesa(EntradaMesa) override {}

  private:
    QObject contexto_;
    std::map<int, QTimer*> temporizadores_;
    int siguienteId_ = 1;
    bool punteroCambiado_ = false;
};
