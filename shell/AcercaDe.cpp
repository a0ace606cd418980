/*
 * Runs the about window through an abstract view. AcercaDe fills it and starts a repeating timer
 * that swaps its picture; CierraAcercaDe stops that timer and closes the view. ExplicaAcercaDe
 * only sends a text to the information box and leaves both alone. The open flag and the timer
 * number in EstadoAcercaDe tie opening to closing, so both calls need the same state object.
 */
#include "shell/AcercaDe.h"

#include "base/Azar.h"
#include "base/Errores.h"
#include "base/Juego.h"
#include "presentation/Efectos.h"
#include "presentation/NombresImagenes.h"
#include "presentation/ServiciosMesa.h"

const std::array<ExplicacionAcercaDe, 4> kExplicacionesAcercaDe{{
    {" Programación ",
     "Programa basado en sistemas de inteligencia artificial para conseguir una buena simulación "
     "del comportamiento humano. El Código fuente tiene más de 2400 funciones y 18000 "
     "variables... Ha sido el trabajo de muchos años reunido en un programa."},
    {" Diseño gráfico",
     "Funciona con cualquier adaptador gráfico y una resolución de 1024x768. Todos los gráficos "
     "han sido desarrollados por el autor."},
    {" Sonidos y música",
     "Los sonidos los he grabado con mi propia voz. La música son ficheros Midi incorporados en "
     "el juego."},
    {" Ayuda e instrucciones",
     "La ayuda está pensada para los principiantes del Mus. Hay una amplia descripción de cómo se "
     "juega al Mus y las características de los jugadores del Borinda."},
}};

std::array<std::string, 7> TextosAcercaDe()
{
    return {
        "Programa, dibujos y voces: el equipo de Borinda, con herramientas libres.",
        "Cada dibujo, voz y melodía los genera el propio programa al construirse.",
        std::string("Este juego de mus está funcionando") + " desde 1984, 41 años " +
            "de programación y desarrollo con una mejora contínua del juego.",
        "Basado en sistemas de inteligencia artificial para una perfecta simulación del "
        "comportamiento humano.",
        "Señas, faroles, discusiones... todo lo que puedas encontrar en una partida de mus de la "
        "taberna de la esquina.",
        "\"El mejor programa para jugar al mus de parejas según la crítica. Considerado juego muy "
        "bueno en numerosas web de descarga de juegos.\"",
        "\"Mejoras respecto la versión anterior: mejora de gráficos, eliminacion de la música midi "
        "y corrección de errores. Compatible con Windows Vista, 7, 8, 10 y 11\"",
    };
}

void ExplicaAcercaDe(Juego& juego, int orden)
{
    Protegido(juego, "CFAD", [&] {
        EfectoSonido(juego, Efecto::Pulsacion);
        // at() checks the index: an order outside 0..3 throws inside Protegido instead of reading
        // past the table. A negative one is caught too, since the cast turns it into a huge
        // number.
        MuestraInformacion(juego, kExplicacionesAcercaDe.at(static_cast<std::size_t>(orden)).texto);
    });
}

void AcercaDe(Juego& juego, VistaAcercaDe& vista, EstadoAcercaDe& estado)
{
    // A second opening would overwrite the number of the running timer, and nothing could stop
    // that one afterwards.
    if (estado.abierta) return;
    Protegido(juego, "CFAD", [&] {
        vista.Muestra(TextosAcercaDe());
        estado.abierta = true;
        // The timer gets its own copy of this closure, but the copy still refers to juego and
        // vista.
        const auto cambia = [&juego, &vista] {
            vista.PonImagen(ImagenAcercaDe(Aleatorio(juego, 2)));
        };
        // Without this first call the window would have no picture until the timer fires, 3000 ms
        // later.
        cambia();
        estado.temporizador = juego.plataforma.sistema.CreaTemporizador(
            kMsImagenAcercaDe, [cambia, &juego] { Protegido(juego, "CFAD", cambia); });
    });
}

void CierraAcercaDe(Juego& juego, VistaAcercaDe& vista, EstadoAcercaDe& estado)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    // Zero means no timer, as when opening failed before creating one. It stops before the view
    // closes, so that no later tick draws on a closed window.
    if (estado.temporizador != 0) juego.plataforma.sistema.ParaTemporizador(estado.temporizador);
    estado.temporizador = 0;
    vista.Cierra();
    estado.abierta = false;
}
