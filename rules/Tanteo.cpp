#include "rules/Tanteo.h"

#include <string>

#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/Efectos.h"
#include "presentation/Habla.h"
#include "rules/Asientos.h"

namespace {

const std::string kLineaGuiones = "-----------------------------------";

// Reports a bad call the way the error traps do, without an exception.
void InformaFallo(Juego& juego, std::string_view etiqueta, std::string descripcion)
{
    juego.error = ErrorPendiente{true, "", "", std::move(descripcion)};
    ErrorNoCritico(juego, etiqueta);
}

}  // namespace

std::int16_t AlertaDePiedras(int piedras, int piedrasPorJuego)
{
    if (piedras > piedrasPorJuego - 6) return kAlertaCerca;
    if (piedras > piedrasPorJuego - 12) return kAlertaMedia;
    return kAlertaLejos;
}

void AnotaPiedras(Juego& juego, int indice, int piedras)
{
    if (indice < 0 || indice > 3) {
        InformaFallo(juego, "AP ", "Par inexistente");
        return;
    }
    if (piedras < 0) {
        InformaFallo(juego, "AP ", "Pie<0");
        return;
    }
    Protegido(juego, "AP", [&] {
        Tanteo& t = juego.tanteo;
        const int tope = juego.opciones.PiedrasPorJuego;
        for (int p = 0; p < 2; ++p)
            t.AlertaTanteo[p] = AlertaDePiedras(t.Piedras[p], tope);
        const int p = ParejaDe(indice);
        EfectoSonido(juego, Efecto::AnotaPiedra);
        if (piedras >= 40) {
            t.Piedras[p] = static_cast<std::int16_t>(t.Piedras[p] + piedras);
        } else {
            for (int k = 0; k < piedras; ++k) {
                ++t.Piedras[p];
                PintaTanteo(juego);
            }
        }
        PintaTanteo(juego);
        Historial(juego,
                  "Anota piedras Pareja" + std::to_string(p) + ": + " + std::to_string(piedras));
        Historial(juego, "Tanteo:  Piedras= " + std::to_string(t.Piedras[0]) + " " +
                             std::to_string(t.Piedras[1]));
        if (t.Piedras[p] < tope) return;

        EfectoSonido(juego, Efecto::JuegoGanado);
        ++t.Juegos[p];
        Historial(juego, "Pareja" + std::to_string(p) + ": se anota 1 JUEGO");
        Habla(juego, p, Frase::NosAnotamosJuego);
        Habla(juego, Aleatorio(juego, 10) > 4 ? MasAsientos(p, 3) : MasAsientos(p, 1),
              Frase::Lamento);
        t.Piedras = {0, 0};
        PintaTanteo(juego);
        EfectoSonido(juego, p == 1 ? Efecto::AbucheoJuego : Efecto::CelebraJuego);
        if (t.Juegos[p] > 2) {
            ++t.Vacas[p];
            Historial(juego, "Pareja" + std::to_string(p) + ": se anota 1 VACA");
            Habla(juego, p, Frase::NosAnotamosVaca);
            EfectoSonido(juego, Efecto::Vaca);
            t.Juegos = {0, 0};
            PintaTanteo(juego);
        }
        juego.partida.JuegoTerminado = true;
        Historial(juego, kLineaGuiones + "\r\n");
        Historial(juego, "(((( Nuevo Juego ))))");
    });
}

void PintaTanteo(Juego& juego)
{
    const int tope = juego.opciones.PiedrasPorJuego;
    if (tope == 0) ErrorCritico(juego, "La partida se juega a PiedrasPorJuego=0");
    Protegido(juego, "PTAN", [&] {
        const Tanteo& t = juego.tanteo;
        MarcadorTanteo m;
        const int vacas = juego.opciones.VacasPorPartida;
        m.huecosJuego = vacas == 0 ? 1 : 3;
        m.huecosVaca = vacas == 0 ? 0 : (vacas == 1 ? 1 : 3);
        // "Nosotros" is the person's pair, wherever it sits.
        const int nosotros = ParejaDe(AsientoHumano(juego));
        for (int lado = 0; lado < 2; ++lado) {
            const int p = lado == 0 ? nosotros : 1 - nosotros;
            const int piedras = t.Piedras[p];
            MarcadorPareja& mp = m.pareja[lado];
            mp.numero = piedras > tope || piedras < 0 ? tope : piedras;
            const double fraccion = static_cast<double>(piedras) / tope;
            mp.fraccionBarra = fraccion > 1 ? 1 : (fraccion < 0 ? 0 : fraccion);
            mp.colorBarra = piedras * 3 <= tope * 2   ? ColorMarcador::DeLaPareja
                            : piedras * 6 <= tope * 5 ? ColorMarcador::Amarillo
                                                      : ColorMarcador::Alerta;
            mp.juegos = t.Juegos[p];
            mp.vacas = t.Vacas[p];
        }
        juego.plataforma.mesa.PintaTanteo(m);
    });
}
