#include "shell/Arranque.h"

#include "shell/Juego.h"
#include "storage/Carpetas.h"
#include "storage/Errores.h"
#include "storage/Registro.h"

void SorteaPersonajes(Juego& juego)
{
    auto& asientos = juego.opciones.JugadorGlobalQueJuega;
    for (int k = 1; k <= 3; ++k)
        asientos[k] = static_cast<std::int16_t>(k + 3 * Aleatorio(juego, 4));
    asientos[0] = 0;
}

void MarcaInicioPrograma(Juego& juego)
{
    juego.registro.inicioPrograma = juego.plataforma.Ahora().SegundosDesdeMedianoche() - 0.001;
}

void IniciaVariables(Juego& juego)
{
    juego.plataforma.ProcesaEventos();
    SiembraAzar(juego);
    PreparaCarpetas(juego);
    RegistroEventos(juego, std::string(kEvento) + "Iniciando variables");
    RotaHistorial(juego);
    Protegido(juego, "IV", [&] {
        OpcionesPartida& o = juego.opciones;
        o = OpcionesPartida{};
        SorteaPersonajes(juego);
        o.LugarDeLaPartida = static_cast<std::int16_t>(Aleatorio(juego, kNumeroEscenarios));
        RegistroEventos(juego, std::string(kEvento) + "Variables iniciadas");
    });
}
