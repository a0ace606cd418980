#include "headless/MesaSinVentanas.h"

#include "headless/RelojSinVentanas.h"

std::int64_t MesaSinVentanas::Ms() const
{
    return reloj_.MilisegundosVirtuales();
}

void MesaSinVentanas::MuestraEstado(const std::string& texto)
{
    if (traza_.Grabando()) traza_.Graba("Estado " + texto);
}

void MesaSinVentanas::DibujaCarta(int, int, int, int)
{
    ++cartasDibujadas_;
}

void MesaSinVentanas::MuestraBaraja(int lugar)
{
    if (traza_.Grabando()) traza_.Graba("Baraja " + std::to_string(lugar));
}

void MesaSinVentanas::MuestraBurbuja(int jugador, const std::string& texto)
{
    if (traza_.Grabando()) traza_.Graba("Burbuja " + std::to_string(jugador) + " " + texto);
}

void MesaSinVentanas::QuitaBurbuja(int jugador)
{
    if (traza_.Grabando()) traza_.Graba("QuitaBurbuja " + std::to_string(jugador));
}

void MesaSinVentanas::DibujaCara(int jugador, const CaraDibujada& cara)
{
    if (jugador >= 0 && jugador < 4) caras_[static_cast<std::size_t>(jugador)] = cara;
    if (traza_.Grabando()) carasDibujadas_.push_back({Ms(), jugador, cara});
}

void MesaSinVentanas::MuestraInfoJugador(int jugador, const std::string& texto)
{
    if (traza_.Grabando()) traza_.Graba("InfoJugador " + std::to_string(jugador) + " " + texto);
}

void MesaSinVentanas::MuestraBotonesSena(bool visible)
{
    if (traza_.Grabando()) traza_.Graba(std::string("BotonesSena ") + (visible ? "1" : "0"));
}

void MesaSinVentanas::MuestraPanelSenas(bool visible)
{
    if (traza_.Grabando()) traza_.Graba(std::string("PanelSenas ") + (visible ? "1" : "0"));
}

void MesaSinVentanas::MuestraBotonSalvar(bool visible)
{
    if (traza_.Grabando()) traza_.Graba(std::string("BotonSalvar ") + (visible ? "1" : "0"));
}

void MesaSinVentanas::PintaRelojes(const std::string& hora, const std::string& duracion)
{
    relojHora_ = hora;
    relojDuracion_ = duracion;
}

void MesaSinVentanas::PintaPausa(bool cajaVisible, bool dibujoContinuar)
{
    if (traza_.Grabando())
        traza_.Graba(std::string("Pausa ") + (cajaVisible ? "1" : "0") +
                     (dibujoContinuar ? " 1" : " 0"));
}

void MesaSinVentanas::MuestraPanelOpciones(const std::vector<std::string>& rotulos, int bajada,
                                           bool tiempoSenas)
{
    if (!panel_.visible) {
        ++panel_.preguntas;
        panelPendiente_ = true;
        panelDesde_ = Ms();
    }
    panel_.visible = true;
    panel_.rotulos = rotulos;
    panel_.bajada = bajada;
    panel_.tiempoSenas = tiempoSenas;
    // The captions carry the panel's padding; the player reads the bare texts.
    opcionesPolitica_.clear();
    for (const std::string& r : rotulos) {
        const auto desde = r.find_first_not_of(' ');
        const auto hasta = r.find_last_not_of(' ');
        opcionesPolitica_.push_back(
            desde == std::string::npos ? std::string() : r.substr(desde, hasta - desde + 1));
    }
}

void MesaSinVentanas::OcultaPanelOpciones()
{
    panel_.visible = false;
    panelPendiente_ = false;
}

void MesaSinVentanas::MuestraControlDescarte(bool visible)
{
    descarteAbierto_ = visible;
    descarteDesde_ = Ms();
    if (traza_.Grabando()) traza_.Graba(std::string("ControlDescarte ") + (visible ? "1" : "0"));
}

void MesaSinVentanas::MuestraIconosImpaciencia(const std::vector<int>& dibujos)
{
    iconosImpaciencia_ = static_cast<int>(dibujos.size());
}

void MesaSinVentanas::PreguntaALaPolitica()
{
    enPolitica_ = true;
    struct Libera {
        bool& bandera;
        ~Libera() { bandera = false; }
    } libera{enPolitica_};
    if (panelPendiente_) {
        const GestoHumano gesto =
            politica_->Responde(opcionesPolitica_, panel_.preguntas, Ms() - panelDesde_);
        if (gesto.tipo == GestoHumano::Nada) return;
        panelPendiente_ = false;
        if (gesto.tipo == GestoHumano::Clic && entrada_.clicOpcion)
            entrada_.clicOpcion(gesto.valor);
        if (gesto.tipo == GestoHumano::Tecla && entrada_.tecla) entrada_.tecla(gesto.valor);
        return;
    }
    const auto huecos = politica_->Descarta(Ms() - descarteDesde_);
    if (!huecos) return;
    descarteAbierto_ = false;  // one answer per showing, as a person clicks once
    for (const int hueco : *huecos)
        if (entrada_.clicCarta) entrada_.clicCarta(hueco);
    if (entrada_.hechoDescarte) entrada_.hechoDescarte();
}
