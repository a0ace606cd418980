#include "human/PanelOpciones.h"

#include <algorithm>
#include <vector>

#include "base/Azar.h"
#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "players/Senas.h"
#include "presentation/ComidaBebida.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Efectos.h"
#include "presentation/OpcionVoces.h"
#include "presentation/PreparaMesa.h"
#include "presentation/ServiciosMesa.h"
#include "presentation/TemporizadorMesa.h"
#include "rules/Cartas.h"
#include "rules/Mus.h"
#include "rules/Partida.h"

namespace {

// Captions and typed keys both pass through here, so m and M match alike. Just a to z are shifted:
// the digit of "2 más" stays as it is.
char LetraMayuscula(const std::string& texto)
{
    const char c = texto.empty() ? ' ' : texto.front();
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int Mostradas(const PanelOpciones& p)
{
    int n = 0;
    while (n < kOpcionesPanel && !p.Opciones[static_cast<std::size_t>(n)].texto.empty())
        ++n;
    return n;
}

std::vector<std::string> Rotulos(const PanelOpciones& p, int n)
{
    // Built in place: the panel is filled once per prompt, and most prompts
    // are short lists whose captions fit without a reallocation.
    std::vector<std::string> rotulos(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
        const std::string& texto = p.Opciones[i].texto;
        std::string& r = rotulos[i];
        r.reserve(texto.size() + 4);
        r.append("  ").append(texto).append("  ");
    }
    return rotulos;
}

// The panel waits from the showing of its list until EligeOpcion returns,
// however it returns.
class EsperaDelPanel {
  public:
    explicit EsperaDelPanel(PanelOpciones& p) : p_(p)
    {
        p_.Esperando = true;
        p_.Pulsada = -1;
        p_.Respuesta.reset();
        p_.AlElegir = Timbre{};
    }
    ~EsperaDelPanel()
    {
        p_.Esperando = false;
        p_.Pulsada = -1;
    }
    EsperaDelPanel(const EsperaDelPanel&) = delete;
    EsperaDelPanel& operator=(const EsperaDelPanel&) = delete;

  private:
    PanelOpciones& p_;
};

void Pulsa(Juego& juego, int indice)
{
    juego.panel.Pulsada = indice;
    EfectoSonido(juego, Efecto::Pulsacion);
}

}  // namespace

void MuestraImpaciencia(Juego& juego, int n)
{
    Protegido(juego, "PPLAN", [&] {
        if (n < 0 || n > 8) n = 0;
        std::vector<int> dibujos;
        for (int i = 0; i < n; ++i)
            dibujos.push_back(Aleatorio(juego, 8));
        juego.plataforma.mesa.MuestraIconosImpaciencia(dibujos);
    });
}

RespuestaPanel EligeOpcion(Juego& juego)
{
    PanelOpciones& p = juego.panel;
    return Protegido(
        juego, "EO",
        [&] {
            Plataforma& plataforma = juego.plataforma;
            const EsperaDelPanel espera(p);
            p.Recordatorios = 0;  // a slow answer earlier in the match does not count here
            juego.mesa.OjosCongelados = false;  // a signal's freeze lasts until the next prompt
            const int n = Mostradas(p);
            p.OpcionesMostradas = n;
            p.LetrasOpcion.fill('\0');
            for (int i = 0; i < n; ++i)
                p.LetrasOpcion[static_cast<std::size_t>(i)] =
                    LetraMayuscula(p.Opciones[static_cast<std::size_t>(i)].texto);
            // A short list sits at the bottom of the corner; the signal time
            // keeps the full height for its bar.
            const bool senas = p.TiempoSenasAbierto;
            const auto rotulos = Rotulos(p, n);
            const int bajada = senas ? 0 : 9 - n;
            plataforma.mesa.MuestraPanelOpciones(rotulos, bajada, senas);
            if (senas) plataforma.mesa.PonBarraSenas(0);
            std::int64_t desde = juego.mesa.ticks;
            while (true) {
                if (p.Respuesta) {
                    MuestraBotonesSena(juego, false);
                    plataforma.mesa.OcultaPanelOpciones();
                    PunteroRaton(juego, PunteroFlecha);
                    if (p.Impaciencia > 0) {
                        p.Impaciencia = 0;
                        MuestraImpaciencia(juego, 0);
                    }
                    return *p.Respuesta;
                }
                if (p.TiempoSenasAbierto) {
                    const std::int64_t ahora = juego.mesa.ticks;
                    const double fraccion =
                        static_cast<double>(ahora - p.InicioTiempoSenas) /
                        static_cast<double>(p.FinTiempoSenas - p.InicioTiempoSenas);
                    plataforma.mesa.PonBarraSenas(fraccion < 0 ? 0 : (fraccion > 1 ? 1 : fraccion));
                    // The panel stays up: the prompt that follows refills it.
                    if (ahora > p.FinTiempoSenas) {
                        p.TiempoSenasAbierto = false;
                        MuestraBotonesSena(juego, false);
                        return RespuestaPanel{.tiempoAgotado = true, .elegida = {}};
                    }
                }
                // The bar and the reminder move every quarter second; the
                // choice ends the wait the moment it comes.
                PausaHastaTimbre(juego, 250, p.AlElegir);
                desde = std::max(desde, p.Vuelta);
                if (juego.mesa.ticks - desde > kTicksRecordatorio && !p.Respuesta) {
                    desde = juego.mesa.ticks;
                    MuestraInformacion(
                        juego, "Elige una opción del cuadro de la esquina inferior derecha...");
                    plataforma.mesa.MuestraPanelOpciones(rotulos, bajada, senas);
                    if (p.Impaciencia < 8) ++p.Impaciencia;
                    MuestraImpaciencia(juego, p.Impaciencia);
                    if (++p.Recordatorios >= kRecordatoriosMinimiza) {
                        p.Recordatorios = 0;
                        plataforma.mesa.PonEstadoVentanaMesa(EstadoVentana::Minimizada);
                    }
                }
            }
        },
        RespuestaPanel{.tiempoAgotado = false, .elegida = p.Opciones[0]});
}

void VueltaAlPanel(Juego& juego)
{
    juego.panel.Vuelta = juego.mesa.ticks;
}

void Opcion_Click(Juego& juego, int indice)
{
    Pulsa(juego, indice);
}

void Form_KeyPress(Juego& juego, int codigo)
{
    Protegido(juego, "TPLO", [&] {
        PanelOpciones& p = juego.panel;
        if (codigo == ' ') {
            Pulsa(juego, 0);
            return;
        }
        if (codigo <= 0 || codigo > 127) return;
        const char letra = LetraMayuscula(std::string(1, static_cast<char>(codigo)));
        for (int i = 0; i < p.OpcionesMostradas; ++i) {
            if (p.LetrasOpcion[static_cast<std::size_t>(i)] != letra) continue;
            Pulsa(juego, i);
            return;
        }
    });
}

// The press sounded first: playing may give the loop a turn, and a prompt
// that ended meanwhile (the signal time's) has dropped the press, so a
// release never answers a list it was not meant for.
void SueltaOpcion(Juego& juego)
{
    PanelOpciones& p = juego.panel;
    const int indice = p.Pulsada;
    p.Pulsada = -1;
    if (!p.Esperando || p.Respuesta || indice < 0 || indice >= p.OpcionesMostradas) return;
    p.Respuesta = RespuestaPanel{.tiempoAgotado = false,
                                 .elegida = p.Opciones[static_cast<std::size_t>(indice)]};
    juego.plataforma.sistema.TocaTimbre(p.AlElegir);
}

void ClicCartaHumano(Juego& juego, int hueco)
{
    if (!juego.mus.EsperandoDescarte || hueco < 0 || hueco > 3) return;
    const int humano = AsientoHumano(juego);
    auto& estado =
        juego.cartas.EstadoCarta[static_cast<std::size_t>(humano)][static_cast<std::size_t>(hueco)];
    if (estado == kCartaBocaArriba) {
        estado = kCartaMarcada;
    } else if (estado == kCartaMarcada) {
        estado = kCartaBocaArriba;
    } else {
        return;
    }
    DibujaCarta(juego, humano, hueco);
}

bool PartidaEnPausaAhora(const Juego& juego)
{
    const EstadoMesa& m = juego.mesa;
    return juego.partida.MesaActiva && (m.PartidaEnPausa || m.pausaMostrada);
}

EntradaMesa EntradaHumano(Juego& juego)
{
    // What plays the match waits for the pause to be lifted: the pause box
    // may not show yet, and a window over the table holds the match too.
    const auto juega = [&juego](auto orden) {
        return [&juego, orden](auto... valor) {
            if (!PartidaEnPausaAhora(juego)) orden(juego, valor...);
        };
    };
    EntradaMesa e;
    e.clicOpcion = juega(Opcion_Click);
    e.tecla = juega(Form_KeyPress);
    e.sueltaOpcion = juega(SueltaOpcion);
    e.clicCarta = juega(ClicCartaHumano);
    e.hechoDescarte = juega(CompruebaDescarte);
    e.clicComida = [&juego] { CambiaComidaBebida(juego); };
    e.clicVoces = [&juego] {
        EfectoSonido(juego, Efecto::Pulsacion);
        OpcionVocesEnMesa(juego, true);
    };
    // The view names the places about the table; the game, the seats.
    e.clicBotonSena =
        juega([](Juego& j, int lugar) { SenaVistaPorHumano(j, AsientoDeLugar(j, lugar)); });
    e.clicOpcionSena = juega(OpSenaClick);
    e.clicInfoJugador = [&juego](int lugar) {
        PresentaJugador(juego, AsientoDeLugar(juego, lugar));
    };
    e.clicPausa = [&juego] { CambiaPausa(juego); };
    e.clicMinimizar = [&juego] { EfectoSonido(juego, Efecto::Pulsacion); };
    return e;
}

void ConectaEntradaHumano(Juego& juego)
{
    juego.plataforma.mesa.ConectaEntradaMesa(EntradaHumano(juego));
}
