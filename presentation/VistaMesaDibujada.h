// A table view whose every call is a write into the record of what the table
// shows, followed by Cambia(). Both platforms' tables build on it: the
// headless one adds its trace and seat 0's player, the window repaints.
#pragma once

#include "plataforma/VistaMesa.h"
#include "presentation/MesaDibujada.h"

class VistaMesaDibujada : public VistaMesa {
  public:
    const MesaDibujada& Dibujo() const { return dibujo_; }

    void PonFondo(const std::string& ruta) override;
    void MuestraEstado(const std::string& texto) override;
    void DibujaCarta(int jugador, int hueco, const CartaEnMesa& carta) override;
    void MuestraBaraja(const BarajaEnMesa& baraja) override;
    void PintaTanteo(const MarcadorTanteo& marcador) override;
    void MuestraBurbuja(int jugador, const std::string& texto) override;
    void QuitaBurbuja(int jugador) override;
    void DibujaCara(int jugador, const CaraDibujada& cara) override;
    void MuestraInfoJugador(int jugador, const std::string& texto) override;
    void MuestraComidaBebida(int jugador, const std::string& imagen) override;
    void MuestraBotonesSena(bool visible) override;
    void MuestraPanelSenas(bool visible) override;
    void MuestraBotonSalvar(bool visible) override;
    EstadoVentana EstadoVentanaMesa() const override { return dibujo_.ventana; }
    void PonEstadoVentanaMesa(EstadoVentana estado) override;
    void PintaRelojes(const std::string& hora, const std::string& duracion) override;
    void PintaLuzActividad(int dibujo) override;
    void PintaAltavoz(bool activado) override;
    void PintaPausa(bool cajaVisible, bool dibujoContinuar) override;
    void PintaColorEtiqueta(int etiqueta, int color) override;
    void MuestraPanelOpciones(const std::vector<std::string>& rotulos, int bajada,
                              bool tiempoSenas) override;
    void PonBarraSenas(double fraccion) override;
    void OcultaPanelOpciones() override;
    void MuestraControlDescarte(bool visible) override;
    void MuestraPieza(PiezaMesa pieza, bool visible) override;
    void MuestraIconosImpaciencia(const std::vector<int>& dibujos) override;
    void MuestraConsejo(bool icono, const std::vector<std::string>& lineas) override;
    void ConectaEntradaMesa(EntradaMesa entrada) override { entrada_ = std::move(entrada); }

  protected:
    // After every change of the record; a window repaints here.
    virtual void Cambia() {}
    const EntradaMesa& Entrada() const { return entrada_; }

  private:
    // The computer seats' hands are shown (the count, an órdago seen): the
    // signal buttons, which lie over them, stay hidden meanwhile.
    bool CartasMostradas() const;

    MesaDibujada dibujo_;
    // Seat 0's bubble covers the choice and signal panels; these were up when
    // it came and come back when it goes.
    struct PanelesTapados {
        bool opciones = false;
        bool senas = false;
    } panelesTapados_;
    EntradaMesa entrada_;
};
