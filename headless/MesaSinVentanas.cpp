/*
 * Drawing calls pass on to VistaMesaDibujada, and this class adds trace lines, counters and dated
 * faces on top. Showing or hiding the panel and the discard control also changes what seat 0's
 * player has to answer, and the clock is told at once. From its event rounds the clock calls
 * PreguntaALaPolitica, which takes one step per call: let go of a pressed option, answer the
 * panel, or answer the discard. Answers leave through the Entrada() handlers, which may show the
 * next question before they return, so pending state is cleared before a handler runs.
 */
#include "headless/MesaSinVentanas.h"

#include "headless/RelojSinVentanas.h"

std::int64_t MesaSinVentanas::Ms() const
{
    return reloj_.MilisegundosVirtuales();
}

// Must follow every change to the five fields it reads. The clock skips idle rounds on the
// strength of its copy, so a stale "nothing to answer" would leave a question unasked while time
// runs on.
void MesaSinVentanas::AvisaAlReloj()
{
    reloj_.PonAsiento0(politica_ && (panelPendiente_ || sueltaEn_ || descarteAbierto_),
                       enPolitica_);
}

// The pointer is kept but not owned, so the player must outlive its use here. With a panel already
// up, a new player is asked from the next event round; null stops the asking.
void MesaSinVentanas::PonPoliticaHumano(PoliticaHumano* politica)
{
    politica_ = politica;
    AvisaAlReloj();
}

void MesaSinVentanas::MuestraEstado(const std::string& texto)
{
    VistaMesaDibujada::MuestraEstado(texto);
    // The test comes before the concatenation, so an unrecorded match builds no strings.
    if (traza_.Grabando()) traza_.Graba("Estado " + texto);
}

void MesaSinVentanas::DibujaCarta(int jugador, int hueco, const CartaEnMesa& carta)
{
    VistaMesaDibujada::DibujaCarta(jugador, hueco, carta);
    // Counted whether or not the trace is recording, unlike the faces and the trace lines.
    ++cartasDibujadas_;
}

void MesaSinVentanas::MuestraBaraja(const BarajaEnMesa& baraja)
{
    VistaMesaDibujada::MuestraBaraja(baraja);
    if (traza_.Grabando()) traza_.Graba("Baraja " + std::to_string(baraja.lugar));
}

void MesaSinVentanas::MuestraBurbuja(int jugador, const std::string& texto)
{
    VistaMesaDibujada::MuestraBurbuja(jugador, texto);
    if (traza_.Grabando()) traza_.Graba("Burbuja " + std::to_string(jugador) + " " + texto);
}

void MesaSinVentanas::QuitaBurbuja(int jugador)
{
    VistaMesaDibujada::QuitaBurbuja(jugador);
    if (traza_.Grabando()) traza_.Graba("QuitaBurbuja " + std::to_string(jugador));
}

void MesaSinVentanas::DibujaCara(int jugador, const CaraDibujada& cara)
{
    VistaMesaDibujada::DibujaCara(jugador, cara);
    if (traza_.Grabando()) carasDibujadas_.push_back({Ms(), jugador, cara});
}

void MesaSinVentanas::MuestraInfoJugador(int jugador, const std::string& texto)
{
    VistaMesaDibujada::MuestraInfoJugador(jugador, texto);
    if (traza_.Grabando()) traza_.Graba("InfoJugador " + std::to_string(jugador) + " " + texto);
}

void MesaSinVentanas::MuestraBotonesSena(bool visible)
{
    VistaMesaDibujada::MuestraBotonesSena(visible);
    if (traza_.Grabando()) traza_.Graba(std::string("BotonesSena ") + (visible ? "1" : "0"));
}

void MesaSinVentanas::MuestraPanelSenas(bool visible)
{
    VistaMesaDibujada::MuestraPanelSenas(visible);
    if (traza_.Grabando()) traza_.Graba(std::string("PanelSenas ") + (visible ? "1" : "0"));
}

void MesaSinVentanas::MuestraBotonSalvar(bool visible)
{
    VistaMesaDibujada::MuestraBotonSalvar(visible);
    if (traza_.Grabando()) traza_.Graba(std::string("BotonSalvar ") + (visible ? "1" : "0"));
}

void MesaSinVentanas::PintaColorEtiqueta(int etiqueta, int color)
{
    VistaMesaDibujada::PintaColorEtiqueta(etiqueta, color);
    ++coloresEtiqueta_;
}

void MesaSinVentanas::PintaPausa(bool cajaVisible, bool dibujoContinuar)
{
    VistaMesaDibujada::PintaPausa(cajaVisible, dibujoContinuar);
    if (traza_.Grabando())
        traza_.Graba(std::string("Pausa ") + (cajaVisible ? "1" : "0") +
                     (dibujoContinuar ? " 1" : " 0"));
}

void MesaSinVentanas::MuestraPanelOpciones(const std::vector<std::string>& rotulos, int bajada,
                                           bool tiempoSenas)
{
    // A reminder shows the same list again; a new list is a new question even
    // on a panel that stayed up (the signal time ran out).
    const PanelDibujado& antes = Dibujo().panel;
    // Compared before the base call, since `antes` refers to the live record and not to a copy. A
    // panel hidden and shown again with the same list is a new question, yet needs no new texts.
    const bool otraLista = antes.rotulos != rotulos;
    if (!antes.visible || otraLista) {
        ++preguntas_;
        panelPendiente_ = true;
        panelDesde_ = Ms();
        AvisaAlReloj();
    }
    VistaMesaDibujada::MuestraPanelOpciones(rotulos, bajada, tiempoSenas);
    if (!otraLista) return;  // the same captions: the bare texts are those already taken
    // The captions carry the panel's padding; the player reads the bare texts.
    // The texts already there are reused: each prompt would otherwise
    // allocate them anew.
    opcionesPolitica_.resize(rotulos.size());
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
        const std::string& r = rotulos[i];
        const auto desde = r.find_first_not_of(' ');
        // Only the outer spaces go: in "  Paso " the text runs from 2 to 5, so 4 characters are
        // kept. A blank caption stays as an empty entry, because a click answers with the position
        // in this list.
        if (desde == std::string::npos)
            opcionesPolitica_[i].clear();
        else
            opcionesPolitica_[i].assign(r, desde, r.find_last_not_of(' ') - desde + 1);
    }
}

void MesaSinVentanas::OcultaPanelOpciones()
{
    VistaMesaDibujada::OcultaPanelOpciones();
    // Withdraws an unanswered question. A press already made keeps its sueltaEn_, so its release
    // still comes.
    panelPendiente_ = false;
    AvisaAlReloj();
    if (traza_.Grabando()) traza_.Graba("OcultaPanel");
}

void MesaSinVentanas::MuestraControlDescarte(bool visible)
{
    VistaMesaDibujada::MuestraControlDescarte(visible);
    descarteAbierto_ = visible;
    // Each showing restarts the wait handed to Descarta.
    descarteDesde_ = Ms();
    AvisaAlReloj();
    if (traza_.Grabando()) traza_.Graba(std::string("ControlDescarte ") + (visible ? "1" : "0"));
}

void MesaSinVentanas::MuestraPieza(PiezaMesa pieza, bool visible)
{
    VistaMesaDibujada::MuestraPieza(pieza, visible);
    if (traza_.Grabando())
        traza_.Graba("Pieza " + std::to_string(static_cast<int>(pieza)) + (visible ? " 1" : " 0"));
}

// Relies on the clock calling it only with a player set and something pending: politica_ is used
// without a test, and what is neither a release nor a panel is taken for a discard.
void MesaSinVentanas::PreguntaALaPolitica()
{
    enPolitica_ = true;
    AvisaAlReloj();
    // Clears the flag on every way out, including an exception thrown by the player to end the
    // run. Left set, it would keep the clock from asking again.
    struct Libera {
        MesaSinVentanas& mesa;
        ~Libera()
        {
            mesa.enPolitica_ = false;
            mesa.AvisaAlReloj();
        }
    } libera{*this};
    if (sueltaEn_) {
        // While an option is held nothing else is answered: pressed at 1000, it is still down in a
        // round at 1250 and is let go in the first round at 1300 or later.
        if (Ms() < *sueltaEn_) return;
        sueltaEn_.reset();
        AvisaAlReloj();
        if (Entrada().sueltaOpcion) Entrada().sueltaOpcion();
        return;
    }
    if (panelPendiente_) {
        const GestoHumano gesto =
            politica_->Responde(opcionesPolitica_, preguntas_, Ms() - panelDesde_);
        if (gesto.tipo == GestoHumano::Nada) return;
        // Set before the handlers run: if one shows another panel, its panelPendiente_ must
        // survive. A key is held for the same time as a click.
        panelPendiente_ = false;
        sueltaEn_ = Ms() + kMsPulsacion;
        AvisaAlReloj();
        RestauraSiMinimizada();
        const EntradaMesa& entrada = Entrada();
        if (gesto.tipo == GestoHumano::Clic && entrada.clicOpcion) entrada.clicOpcion(gesto.valor);
        if (gesto.tipo == GestoHumano::Tecla && entrada.tecla) entrada.tecla(gesto.valor);
        return;
    }
    const auto huecos = politica_->Descarta(Ms() - descarteDesde_);
    if (!huecos) return;
    descarteAbierto_ = false;  // one answer per showing, as a person clicks once
    AvisaAlReloj();
    RestauraSiMinimizada();
    const EntradaMesa& entrada = Entrada();
    // All the slots are clicked before the discard is confirmed, in the order the player gave
    // them.
    for (const int hueco : *huecos)
        if (entrada.clicCarta) entrada.clicCarta(hueco);
    if (entrada.hechoDescarte) entrada.hechoDescarte();
}

void MesaSinVentanas::RestauraSiMinimizada()
{
    if (EstadoVentanaMesa() == EstadoVentana::Minimizada)
        PonEstadoVentanaMesa(EstadoVentana::Maximizada);
}
