/*
 * Keeps the record of what the table shows: a call writes its values into dibujo_ and then
 * announces them through Cambia(), so a derived view finds the record complete when it repaints.
 * Calls with a seat, slot, label or piece out of range return before both. Two rules tie fields
 * together: the signal buttons give way to face-up computer hands, and seat 0's bubble hides the
 * choice and signal panels, whose earlier state waits in panelesTapados_ until the bubble goes.
 */
#include "presentation/VistaMesaDibujada.h"

namespace {

// Seats and slots outside the table draw nothing rather than write past it.
bool EnLaMesa(int jugador, int hueco = 0)
{
    return jugador >= 0 && jugador < 4 && hueco >= 0 && hueco < 4;
}

}  // namespace

void VistaMesaDibujada::PonFondo(const std::string& ruta)
{
    dibujo_.fondo = ruta;
    Cambia();
}

void VistaMesaDibujada::MuestraEstado(const std::string& texto)
{
    dibujo_.estado = texto;
    Cambia();
}

void VistaMesaDibujada::DibujaCarta(int jugador, int hueco, const CartaEnMesa& carta)
{
    if (!EnLaMesa(jugador, hueco)) return;
    dibujo_.cartas[static_cast<std::size_t>(jugador)][static_cast<std::size_t>(hueco)] = carta;
    // Tested after the card is stored, so the card that turns a hand face up already hides the
    // buttons. Covering the cards again does not bring them back; that takes a new
    // MuestraBotonesSena(true).
    if (CartasMostradas()) dibujo_.botonesSena = false;
    Cambia();
}

bool VistaMesaDibujada::CartasMostradas() const
{
    // Starts at 1: seat 0's own cards, face up or not, never hide the buttons.
    for (int jugador = 1; jugador < 4; ++jugador)
        for (const CartaEnMesa& c : dibujo_.cartas[static_cast<std::size_t>(jugador)])
            if (c.Visible() && c.BocaArriba()) return true;
    return false;
}

void VistaMesaDibujada::MuestraBaraja(const BarajaEnMesa& baraja)
{
    dibujo_.baraja = baraja;
    Cambia();
}

void VistaMesaDibujada::PintaTanteo(const MarcadorTanteo& marcador)
{
    dibujo_.marcador = marcador;
    Cambia();
}

void VistaMesaDibujada::MuestraBurbuja(int jugador, const std::string& texto)
{
    if (!EnLaMesa(jugador)) return;
    // Only the first bubble saves the panels. A second text while it is up would find both already
    // hidden and save false over the true values, and the panels would not return.
    if (jugador == 0 && !dibujo_.burbujaVisible[0]) {
        panelesTapados_ = {dibujo_.panel.visible, dibujo_.panelSenas};
        dibujo_.panel.visible = false;
        dibujo_.panelSenas = false;
    }
    dibujo_.burbujaVisible[static_cast<std::size_t>(jugador)] = true;
    dibujo_.burbuja[static_cast<std::size_t>(jugador)] = texto;
    Cambia();
}

void VistaMesaDibujada::QuitaBurbuja(int jugador)
{
    if (!EnLaMesa(jugador)) return;
    if (jugador == 0 && dibujo_.burbujaVisible[0]) {
        // The "or" keeps a panel that was opened while the bubble was up, even if it was not
        // showing before.
        dibujo_.panel.visible = dibujo_.panel.visible || panelesTapados_.opciones;
        dibujo_.panelSenas = dibujo_.panelSenas || panelesTapados_.senas;
        // Cleared so that an old state cannot reopen a panel after a later bubble.
        panelesTapados_ = {};
    }
    dibujo_.burbujaVisible[static_cast<std::size_t>(jugador)] = false;
    Cambia();
}

void VistaMesaDibujada::DibujaCara(int jugador, const CaraDibujada& cara)
{
    if (!EnLaMesa(jugador)) return;
    dibujo_.caras[static_cast<std::size_t>(jugador)] = cara;
    Cambia();
}

void VistaMesaDibujada::MuestraInfoJugador(int jugador, const std::string& texto)
{
    if (!EnLaMesa(jugador)) return;
    dibujo_.infoJugador[static_cast<std::size_t>(jugador)] = texto;
    Cambia();
}

void VistaMesaDibujada::MuestraComidaBebida(int jugador, const std::string& imagen)
{
    if (!EnLaMesa(jugador)) return;
    dibujo_.comidaBebida[static_cast<std::size_t>(jugador)] = imagen;
    Cambia();
}

void VistaMesaDibujada::MuestraBotonesSena(bool visible)
{
    // A request made while the hands are shown is dropped, not kept for later.
    dibujo_.botonesSena = visible && !CartasMostradas();
    Cambia();
}

void VistaMesaDibujada::MuestraPanelSenas(bool visible)
{
    // An explicit order replaces the saved state: without this, a panel hidden during seat 0's
    // bubble would reappear in QuitaBurbuja.
    panelesTapados_.senas = false;
    dibujo_.panelSenas = visible;
    Cambia();
}

void VistaMesaDibujada::MuestraBotonSalvar(bool visible)
{
    dibujo_.botonSalvar = visible;
    Cambia();
}

void VistaMesaDibujada::PonEstadoVentanaMesa(EstadoVentana estado)
{
    // The timer's 2 s step reads this back through EstadoVentanaMesa and holds a running match for
    // as long as it says Minimizada.
    dibujo_.ventana = estado;
    Cambia();
}

void VistaMesaDibujada::PintaRelojes(const std::string& hora, const std::string& duracion)
{
    dibujo_.relojHora = hora;
    dibujo_.relojDuracion = duracion;
    Cambia();
}

void VistaMesaDibujada::PintaLuzActividad(int dibujo)
{
    dibujo_.luzActividad = dibujo;
    Cambia();
}

void VistaMesaDibujada::PintaAltavoz(bool activado)
{
    dibujo_.altavozActivado = activado;
    Cambia();
}

void VistaMesaDibujada::PintaPausa(bool cajaVisible, bool dibujoContinuar)
{
    dibujo_.pausaVisible = cajaVisible;
    dibujo_.pausaContinuar = dibujoContinuar;
    Cambia();
}

void VistaMesaDibujada::PintaColorEtiqueta(int etiqueta, int color)
{
    // The sign is tested before the cast, which would turn a negative label into a huge index.
    if (etiqueta < 0 || etiqueta >= static_cast<int>(dibujo_.colorEtiqueta.size())) return;
    dibujo_.colorEtiqueta[static_cast<std::size_t>(etiqueta)] = color;
    Cambia();
}

void VistaMesaDibujada::MuestraPanelOpciones(const std::vector<std::string>& rotulos, int bajada,
                                             bool tiempoSenas)
{
    PanelDibujado& p = dibujo_.panel;
    p.visible = true;
    p.rotulos = rotulos;
    p.bajada = bajada;
    p.tiempoSenas = tiempoSenas;
    // Counts the showings, so that two in a row with the same labels still leave different
    // records.
    ++p.vez;
    Cambia();
}

void VistaMesaDibujada::PonBarraSenas(double fraccion)
{
    dibujo_.panel.barraSenas = fraccion;
    Cambia();
}

void VistaMesaDibujada::OcultaPanelOpciones()
{
    // As with the signal panel, forgets the saved state so that the end of a bubble does not bring
    // back a panel already dismissed. The labels stay in the record; only visible changes.
    panelesTapados_.opciones = false;
    dibujo_.panel.visible = false;
    Cambia();
}

void VistaMesaDibujada::MuestraControlDescarte(bool visible)
{
    dibujo_.controlDescarte = visible;
    Cambia();
}

void VistaMesaDibujada::MuestraPieza(PiezaMesa pieza, bool visible)
{
    const auto i = static_cast<std::size_t>(pieza);
    if (i >= dibujo_.piezas.size()) return;
    dibujo_.piezas[i] = visible;
    Cambia();
}

void VistaMesaDibujada::MuestraIconosImpaciencia(const std::vector<int>& dibujos)
{
    dibujo_.iconosImpaciencia = dibujos;
    Cambia();
}

void VistaMesaDibujada::MuestraConsejo(bool icono, const std::vector<std::string>& lineas)
{
    dibujo_.consejo = {icono, lineas};
    Cambia();
}
