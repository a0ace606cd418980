// Headless platform: no windows, a virtual clock that only Duerme advances,
// timers fired by ProcesaEventos when due, message boxes recorded and closed
// at once. Deterministic, and a long wait costs no real time.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation/Plataforma.h"

// A gesture of the human at the table: nothing (yet), a click on an option
// label, or a key by character code.
struct GestoHumano {
    enum Tipo { Nada, Clic, Tecla } tipo = Nada;
    int valor = 0;
};

// Seat 0 on the headless platform: it sees what the table shows the human and
// answers with the gestures a person would make, through the table's own
// click and key handlers.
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

class PlataformaSinVentanas : public Plataforma {
  public:
    struct EscenaCompuesta {
        int escena;
        std::array<int, 3> personajes;
        int estiloMuebles;
        std::string ruta;
    };
    struct AvisoMostrado {
        int tipo;
        std::string texto;
    };

    explicit PlataformaSinVentanas(MomentoLocal inicio = {2025, 1, 5, 12, 0, 0, 0});

    MomentoLocal Ahora() const override;
    void ProcesaEventos() override;
    void Duerme(int ms) override;
    // Jumps over the rounds before the next timer falls due, unless seat 0
    // has a question pending (its player is asked on every round).
    void EsperaEnRondas(int rondas, int paso) override;
    int CreaTemporizador(int periodoMs, std::function<void()> alVencer) override;
    void ParaTemporizador(int id) override;
    void PonPuntero(TipoPuntero tipo) override { puntero_ = tipo; }
    std::string CarpetaDelSistema(int identificador) const override;
    TamanoPantalla Pantalla() const override { return TamanoPantalla{}; }
    void Aviso(int tipo, const std::string& texto) override;
    void MensajeCritico(const std::string& texto) override;
    void OcultaMensaje() override {}
    [[noreturn]] void TerminaPrograma(int codigo) override;
    // Draws nothing: the request is recorded and counts as done.
    bool ComponeEscena(const std::string& carpetaImagenes, int escena,
                       const std::array<int, 3>& personajes, int estiloMuebles,
                       const std::string& ruta) override;

    void FraseNumerada(int jugador, int frase, int parametro) override;
    void EfectoNumerado(int numero) override;
    void MuestraEstado(const std::string& texto) override;
    void MuestraInformacion(const std::string& texto) override;
    void MuestraMensaje(const std::string& texto) override;
    bool Pregunta(int tipo, const std::string& texto) override;
    void DibujaCarta(int jugador, int hueco, int carta, int estado) override;
    void MuestraBaraja(int lugar) override;
    void PintaTanteo(const MarcadorTanteo& marcador) override { marcador_ = marcador; }
    void MuestraBurbuja(int jugador, const std::string& texto) override;
    void MuestraInfoJugador(int jugador, const std::string& texto) override;
    void MuestraBotonesSena(bool visible) override;
    void MuestraPanelSenas(bool visible) override;
    void MuestraBotonSalvar(bool visible) override;
    bool ReproduceClip(const std::string& ruta) override;
    void QuitaBurbuja(int jugador) override;
    void DibujaCara(int jugador, const CaraDibujada& cara) override;
    int EstadoVentanaMesa() const override { return estadoVentana_; }
    void PintaRelojes(const std::string& hora, const std::string& duracion) override;
    void PintaLuzActividad(int dibujo) override { luzActividad_ = dibujo; }
    void PintaPausa(bool cajaVisible, bool dibujoContinuar) override;
    void PintaColorEtiqueta(int, int) override { ++coloresEtiqueta_; }
    void ProgresoInformacion(int porcentaje) override;
    void CierraInformacion() override;
    void MuestraPanelOpciones(const std::vector<std::string>& rotulos, int bajada,
                              bool tiempoSenas) override;
    void PonBarraSenas(double fraccion) override { barraSenas_ = fraccion; }
    void OcultaPanelOpciones() override;
    void MuestraControlDescarte(bool visible) override;
    void MuestraIconosImpaciencia(const std::vector<int>& dibujos) override;
    void PonEstadoVentanaMesa(int estado) override;
    void ConectaEntradaMesa(EntradaMesa entrada) override { entrada_ = std::move(entrada); }

    // Seat 0's player; none: nobody answers the panel.
    void PonPoliticaHumano(PoliticaHumano* politica) { politica_ = politica; }
    struct Panel {
        bool visible = false;
        std::vector<std::string> rotulos;
        int bajada = 0;
        bool tiempoSenas = false;
        int preguntas = 0;  // times the panel was shown afresh
    };
    const Panel& PanelOpciones() const { return panel_; }
    double BarraSenas() const { return barraSenas_; }
    int IconosImpaciencia() const { return iconosImpaciencia_; }

    // The table calls in order, one short text each ("Habla 3 32 0",
    // "Efecto 7", "Estado BARAJANDO", "Informacion ..."); card draws and the
    // score board are kept apart. Switched off, nothing is kept (the simulator).
    void GrabaMesa(bool grabar) { grabaMesa_ = grabar; }
    const std::vector<std::string>& LlamadasMesa() const { return llamadas_; }
    void BorraLlamadasMesa() { llamadas_.clear(); }
    long long CartasDibujadas() const { return cartasDibujadas_; }
    const MarcadorTanteo& Marcador() const { return marcador_; }
    // Answers for the next questions; with none left a question gets ACEPTAR.
    void RespondePreguntas(std::deque<bool> respuestas) { respuestas_ = std::move(respuestas); }

    // Every face drawn while the table is recorded, with its virtual time.
    struct CaraEnElTiempo {
        std::int64_t ms;
        int jugador;
        CaraDibujada cara;
    };
    const std::vector<CaraEnElTiempo>& CarasDibujadas() const { return carasDibujadas_; }

    // The table as last drawn, and the window state the table's timer reads.
    long long ClipsIniciados() const { return clipsIniciados_; }
    const CaraDibujada& Cara(int jugador) const
    {
        return caras_[static_cast<std::size_t>(jugador)];
    }
    const std::string& RelojHora() const { return relojHora_; }
    const std::string& RelojDuracion() const { return relojDuracion_; }
    int LuzActividad() const { return luzActividad_; }
    long long ColoresEtiqueta() const { return coloresEtiqueta_; }

    // Set-up and inspection, for tests and the simulator.
    void PonCarpetaDelSistema(int identificador, std::string ruta);
    std::int64_t MilisegundosVirtuales() const { return ms_; }
    int VecesDormido() const { return vecesDormido_; }
    int VecesProcesado() const { return vecesProcesado_; }
    TipoPuntero Puntero() const { return puntero_; }
    // The message boxes shown while the table is recorded.
    const std::vector<AvisoMostrado>& Avisos() const { return avisos_; }
    const std::vector<std::string>& MensajesCriticos() const { return criticos_; }
    const std::vector<EscenaCompuesta>& EscenasCompuestas() const { return escenas_; }

  private:
    struct Temporizador {
        int id;
        int periodoMs;
        std::int64_t vence;
        std::function<void()> alVencer;
        bool enCurso = false;
        bool parado = false;  // stopped while its callback ran
    };

    std::int64_t origenMs_;                          // ms since 1970-01-01 of the starting moment
    std::int64_t ms_ = 0;                            // virtual ms since start
    mutable std::int64_t diaCalculado_ = INT64_MIN;  // days since 1970 of fecha_
    mutable std::array<int, 3> fecha_{};             // year, month, day
    int vecesDormido_ = 0;
    int vecesProcesado_ = 0;
    int siguienteId_ = 1;
    TipoPuntero puntero_ = PunteroFlecha;
    // By id, which is the order of creation; a callback in progress keeps its
    // place, so the vector holds pointers.
    std::vector<std::unique_ptr<Temporizador>> temporizadores_;
    long long cambiosTemporizadores_ = 0;  // timers created or removed, ever
    std::map<int, std::string> carpetas_;
    std::vector<AvisoMostrado> avisos_;
    std::vector<std::string> criticos_;
    bool grabaMesa_ = true;
    std::vector<std::string> llamadas_;
    long long cartasDibujadas_ = 0;
    MarcadorTanteo marcador_;
    std::deque<bool> respuestas_;
    long long clipsIniciados_ = 0;
    std::array<CaraDibujada, 4> caras_{};
    std::vector<CaraEnElTiempo> carasDibujadas_;
    std::string relojHora_;
    std::string relojDuracion_;
    int luzActividad_ = 0;
    long long coloresEtiqueta_ = 0;
    int estadoVentana_ = 2;

    // The earliest time a timer that is not running falls due; ProcesaEventos
    // returns at once before it.
    std::int64_t proximoVence_ = INT64_MAX;
    void RecalculaProximoVence();
    void VencenTemporizadores();
    void QuitaTemporizador(int id);

    EntradaMesa entrada_;
    PoliticaHumano* politica_ = nullptr;
    Panel panel_;
    std::vector<std::string> opcionesPolitica_;  // the panel's texts without padding
    bool panelPendiente_ = false;                // shown afresh and not yet answered
    std::int64_t panelDesde_ = 0;
    bool descarteAbierto_ = false;  // shown and not yet answered
    std::int64_t descarteDesde_ = 0;
    bool enPolitica_ = false;
    double barraSenas_ = 0;
    int iconosImpaciencia_ = 0;

    // Seat 0's player has a panel or a discard to answer: asked on every round.
    bool PoliticaPorPreguntar() const { return politica_ && (panelPendiente_ || descarteAbierto_); }
    void PreguntaALaPolitica();

    void Graba(std::string llamada);

    std::vector<EscenaCompuesta> escenas_;
};
