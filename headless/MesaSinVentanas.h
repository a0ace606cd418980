// The table without a window: what it would show is kept for tests to read
// (the record, a trace of calls and counters), and the person's seat's player, when there is one,
// sees the panel and the discard and answers through the table's own click and key handlers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "headless/TrazaMesa.h"
#include "presentation/VistaMesaDibujada.h"

class RelojSinVentanas;

// A gesture of the human at the table: nothing (yet), a click on an option
// label, or a key by character code.
struct GestoHumano {
    enum Tipo { Nada, Clic, Tecla } tipo = Nada;
    int valor = 0;
};

// Seat 0 on the headless platform: it sees what the table shows the human and
// answers with the gestures a person would make. The table presses its click
// or key when it answers and lets it go MesaSinVentanas::kMsPulsacion later.
class PoliticaHumano {
  public:
    virtual ~PoliticaHumano() = default;
    // The panel asks: the option texts shown, top to bottom, the question's
    // number (one more each time the panel is shown afresh) and the virtual
    // ms since it asked. Asked again on every event round until it answers.
    virtual GestoHumano Responde(const std::vector<std::string>& opciones, int pregunta,
                                 std::int64_t msEsperando) = 0;
    // The discard is open: the human's slots to click before "Hecho el
    // descarte", or nothing yet; msEsperando counts from the control's showing.
    virtual std::optional<std::vector<int>> Descarta(std::int64_t msEsperando) = 0;
};

class MesaSinVentanas : public VistaMesaDibujada {
  public:
    // How long the person's seat's player holds an option down: the press sounds, the
    // release answers. A person's answer takes a moment from the panel's
    // showing, and the matches of the simulator keep theirs.
    static constexpr int kMsPulsacion = 300;

    MesaSinVentanas(TrazaMesa& traza, RelojSinVentanas& reloj) : traza_(traza), reloj_(reloj) {}

    void MuestraEstado(const std::string& texto) override;
    void DibujaCarta(int jugador, int hueco, const CartaEnMesa& carta) override;
    void MuestraBaraja(const BarajaEnMesa& baraja) override;
    void MuestraBurbuja(int jugador, const std::string& texto) override;
    void QuitaBurbuja(int jugador) override;
    void DibujaCara(int jugador, const CaraDibujada& cara) override;
    void MuestraInfoJugador(int jugador, const std::string& texto) override;
    void MuestraBotonesSena(bool visible) override;
    void MuestraPanelSenas(bool visible) override;
    void MuestraBotonSalvar(bool visible) override;
    void PintaPausa(bool cajaVisible, bool dibujoContinuar) override;
    void PintaColorEtiqueta(int etiqueta, int color) override;
    void MuestraPanelOpciones(const std::vector<std::string>& rotulos, int bajada,
                              bool tiempoSenas) override;
    void OcultaPanelOpciones() override;
    void MuestraControlDescarte(bool visible) override;
    void MuestraPieza(PiezaMesa pieza, bool visible) override;

    // The person's seat's player; none: nobody answers the panel.
    void PonPoliticaHumano(PoliticaHumano* politica);
    // Called by the clock while the person's seat's player has a panel or a discard to
    // answer and is not answering already (a gesture that waits).
    void PreguntaALaPolitica();

    // What the table shows, for the tests' convenience.
    const PanelDibujado& PanelOpciones() const { return Dibujo().panel; }
    double BarraSenas() const { return Dibujo().panel.barraSenas; }
    int IconosImpaciencia() const { return static_cast<int>(Dibujo().iconosImpaciencia.size()); }
    const MarcadorTanteo& Marcador() const { return Dibujo().marcador; }
    const CaraDibujada& Cara(int jugador) const
    {
        return Dibujo().caras[static_cast<std::size_t>(jugador)];
    }
    const std::string& RelojHora() const { return Dibujo().relojHora; }
    const std::string& RelojDuracion() const { return Dibujo().relojDuracion; }
    int LuzActividad() const { return Dibujo().luzActividad; }

    // Counts the record does not keep.
    int Preguntas() const { return preguntas_; }  // times the panel was shown afresh
    long long CartasDibujadas() const { return cartasDibujadas_; }
    long long ColoresEtiqueta() const { return coloresEtiqueta_; }

    // Every face drawn while the table is recorded, with its virtual time.
    struct CaraEnElTiempo {
        std::int64_t ms;
        int jugador;
        CaraDibujada cara;
    };
    const std::vector<CaraEnElTiempo>& CarasDibujadas() const { return carasDibujadas_; }

  private:
    TrazaMesa& traza_;
    RelojSinVentanas& reloj_;

    long long cartasDibujadas_ = 0;
    long long coloresEtiqueta_ = 0;
    std::vector<CaraEnElTiempo> carasDibujadas_;

    PoliticaHumano* politica_ = nullptr;
    int preguntas_ = 0;
    std::vector<std::string> opcionesPolitica_;  // the panel's texts without padding
    bool panelPendiente_ = false;                // shown afresh and not yet answered
    std::int64_t panelDesde_ = 0;
    std::optional<std::int64_t> sueltaEn_;  // when the option pressed is let go
    bool descarteAbierto_ = false;          // shown and not yet answered
    std::int64_t descarteDesde_ = 0;
    bool enPolitica_ = false;

    std::int64_t Ms() const;
    // Tells the clock whether the person's seat's player has something to answer; the
    // clock tests it on every event round, so it keeps its own copy.
    void AvisaAlReloj();
    // A person answering a minimised table has brought it back first: without
    // this the timer's minimised hold would wait for ever.
    void RestauraSiMinimizada();
};
