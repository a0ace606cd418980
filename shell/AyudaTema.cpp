/*
 * Plays one help topic on the live table, alternating text boxes with pieces that blink or faces
 * that seats 1 to 3 are made to pull. AyudaTema looks the topic key up in the map built by Temas
 * and runs the function found there to its end, with Pausa setting the rhythm between steps. The
 * topics keep no state of their own: they act straight on the shared Juego and may leave seat 2
 * with any face. For that reason the closing steps live in AyudaTema, after the protected call,
 * where they run for a finished, failed or unknown topic alike.
 */
#include "shell/AyudaTema.h"

#include <array>
#include <functional>
#include <map>

#include "base/Azar.h"
#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/Caras.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Habla.h"
#include "presentation/ServiciosMesa.h"
#include "shell/TituloPrograma.h"

namespace {

// Seats are plain numbers: 0 is the human, 2 the partner, and 1 and 3 the opposing pair, which
// ComoVerSenas addresses by literal number.
constexpr int kCompanero = 2;
// Half a blink: the time a piece stays in one state. Parpadea's default of 20 toggles therefore
// lasts 20 x 300 ms = 6 s and gives ten full blinks.
constexpr int kMsParpadeo = 300;
constexpr const char* kSalto = "\r\n";

void Texto(Juego& juego, const std::string& texto)
{
    MuestraInformacion(juego, texto);
}

// Toggles a piece `veces` times, starting from shown, and leaves it shown.
void Parpadea(Juego& juego, PiezaMesa pieza, int veces = 20)
{
    VistaMesa& mesa = juego.plataforma.mesa;
    bool visible = true;
    for (int vez = 0; vez < veces; ++vez) {
        // The flip comes before the call, so the first step hides the piece; showing it first
        // would waste 300 ms with no visible change.
        visible = !visible;
        mesa.MuestraPieza(pieza, visible);
        Pausa(juego, kMsParpadeo);
    }
    // An even count has already ended on shown. An odd one, such as the 21 toggles of Jefe, ends
    // on hidden and needs this extra call, or the piece would stay off the table.
    if (!visible) mesa.MuestraPieza(pieza, true);
}

// The partner pulls a face `veces` times, each held for its own pause.
void Caras(Juego& juego, int veces, std::initializer_list<std::pair<int, int>> codigoYPausa)
{
    // The whole list is replayed each round; faces are not repeated one by one. With {12, 200},
    // {10, 500}, {0, 500} and four rounds that is 4 x 1.2 s = 4.8 s. The last code of the list
    // stays on the face, since nothing is restored here.
    for (int vez = 0; vez < veces; ++vez)
        for (const auto& [codigo, ms] : codigoYPausa) {
            PonExpresion(juego, kCompanero, codigo);
            Pausa(juego, ms);
        }
}

void Iconos(Juego& juego)
{
    Texto(juego,
          "El siguiente grupo de iconos permite activar y desactivar el sonido, música, mezclador "
          "de audio, ayuda del juego y estadísticas de la partida. Colocando el ratón sobre el "
          "botón indica su función.");
    Parpadea(juego, PiezaMesa::IconosSonidoYAyuda);
    Texto(juego,
          "Este otro grupo de iconos permite pausar la partida, salvarla para seguirla otro día y "
          "salir del juego. Colocando el ratón sobre el botón indica su función.");
    Parpadea(juego, PiezaMesa::IconosPartida);
}

void Hora(Juego& juego)
{
    Texto(juego,
          "Aquí se muestra la hora actual y el tiempo de duración de la partida (sin incluir el "
          "tiempo de pausa)");
    Parpadea(juego, PiezaMesa::RelojPartida);
}

void Jefe(Juego& juego)
{
    Texto(juego,
          "Para ocultar el Borinda durante la partida, puede abrir el explorador de archivos, "
          "pulsando el icono que está intermitente a continuación.");
    Parpadea(juego, PiezaMesa::IconoOcultar, 21);
    Texto(juego,
          "Para seguir jugando,  pulsar el icono del Borinda de la barra de tareas de Windows(r).");
}

void Descarte(Juego& juego)
{
    Texto(juego,
          "Tu descarte se hace cuando aparece un botón HECHO EL DESCARTE encima de tus cartas. "
          "Pulsa sobre una carta para tirarla, pulsa otra vez para recuperarla. Pulsa el botón "
          "HECHO EL DESCARTE para terminar.");
    VistaMesa& mesa = juego.plataforma.mesa;
    // Starts from the state the control should have now, so the first flip is a visible change in
    // either case: it hides the control when the discard is open and shows it when it is not.
    // Parpadea cannot be used here because it assumes a piece that starts shown and must end
    // shown.
    bool visible = juego.mus.EsperandoDescarte;
    for (int vez = 0; vez < 20; ++vez) {
        visible = !visible;
        mesa.MuestraControlDescarte(visible);
        Pausa(juego, kMsParpadeo);
    }
    // Left up only while the human's discard is open: outside it the control does nothing.
    mesa.MuestraControlDescarte(juego.mus.EsperandoDescarte);
    Texto(juego,
          "IMPORTANTE: No puedes quedarte con todas las cartas, debes tirar al menos 1. Puedes "
          "tirar todas las cartas.");
}

void Tanteo(Juego& juego)
{
    Texto(juego, std::string("El tanteo del juego se muestra en el recuadro inferior izquierdo. ") +
                     kSalto +
                     "30 ó 40 PIEDRAS (según opción) es un JUEGO y 3 JUEGOS es una VACA. Las "
                     "PIEDRAS, JUEGOS y VACAS son contabilizadas aquí.");
    Texto(juego, "Las piedras...");
    // Shorter blinks than the default, because three of them follow one another: 10 toggles take 3
    // s and 6 take 1.8 s. Both counts are even, so each ends on shown by itself.
    Parpadea(juego, PiezaMesa::ContadoresPiedras, 10);
    Texto(juego, "Los juegos...");
    Parpadea(juego, PiezaMesa::DibujosJuegos, 6);
    Texto(juego, "Las vacas...");
    Parpadea(juego, PiezaMesa::DibujosVacas, 6);
    Texto(juego,
          "Si la barra del tanteo se vuelve amarilla o roja, está próximo a terminar un Juego.");
}

void ComoVerSenas(Juego& juego)
{
    Texto(
        juego,
        "Las señas las ve la pareja contraria cuando alguno de ellos tiene los ojos abiertos. Por "
        "eso debes asegurarte que ellos tienen los ojos cerrados y tu compañero abiertos.");
    // Code 10 closes the eyes and 11 opens them. The faces are set before the text that describes
    // them, so the player reads it with the example already on the table.
    PonExpresion(juego, 1, 10);
    PonExpresion(juego, 3, 10);
    PonExpresion(juego, kCompanero, 11);
    Texto(juego,
          "Ahora la pareja contraria tiene los ojos cerrados y tu compañero abiertos. Podrás pasar "
          "seña sin se visto");
    PonExpresion(juego, kCompanero, 10);
    Texto(juego, "Ahora tu compañero no mira, por lo que no verá tu seña....");
    // Only seat 1 changes: seat 3 still has the closed eyes given at the start and the partner
    // those given just above. That leaves a single rival watching, which is the case the text
    // explains.
    PonExpresion(juego, 1, 11);
    Texto(juego,
          "Ahora el jugador a tu derecha tiene los ojos abiertos, si pasas seña, la verá y se "
          "indicará a su compañero");
    Habla(juego, 1, 23);
    Texto(juego,
          "Tu puedes ver las señas de los contrarios. Si crees que has visto alguna seña, pulsa "
          "los botones siguientes.");
    // Each round is 500 ms shown and 500 ms hidden, so the six take 6 s, and the buttons end
    // hidden because the hiding call comes last.
    for (int vez = 0; vez < 6; ++vez) {
        MuestraBotonesSena(juego, true);
        Pausa(juego, 500);
        MuestraBotonesSena(juego, false);
        Pausa(juego, 500);
    }
    Texto(juego,
          "Deberás decir la seña que has visto. Si no es correcta puedes despistar a tu compañero. "
          "Si es correcta, es una gran ayuda.");
}

// Text only: unlike the other topics, this one changes no piece and no face.
void ComoPasarSenas(Juego& juego)
{
    Texto(juego,
          "Puedes pasar señas cuando el juego lo permite. En la primera baza de la partida no se "
          "puede pasar señas y se indica con 'MUS CORRIDO'");
    Texto(juego,
          "Con las opciones que aparecen abajo a la izquierda, aparecerá un a opción de 'pasar "
          "seña de...' y una barra con el tiempo que tienes para pasar señas.");
    Texto(juego,
          "Una vez consumido el tiempo, ya no se pueden pasar señas. En el juego real se pueden "
          "pasar señas en todo momento, pero por mecánica del juego en ordenador he definido un "
          "tiempo concreto para pasar señas.");
}

void Mano(Juego& juego)
{
    Texto(juego, std::string("El jugador MANO tiene siempre el mazo de cartas a su izquierda. ") +
                     kSalto + "Ahora se mostrará el mazo si el jugador mano es tu compañero.");
    MuestraBaraja(juego, -1);
    // The blink ends with no deck: during a hand it goes back beside the mano.
    if (juego.partida.PartidaEnMarcha) MuestraBaraja(juego, juego.orden.Mano);
    Texto(juego,
          "Con carta iguales, el jugador mano gana, por ejemplo, si 2 jugadores tienen 31 al "
          "juego, gana el juego el que está más próximo al mano en el turno.");
}

// One sign of the demonstration: the sentence that announces it and the expression code that
// PonExpresion takes for it.
struct SenaMostrada {
    const char* texto;
    int cara;
};
// Signs are shown in row order, and the codes need not follow it (8 comes before 7). The size is
// written out by hand: a ninth row does not compile, but raising the 8 without adding a row leaves
// a null texto, from which Texto cannot build its std::string.
constexpr std::array<SenaMostrada, 8> kSenasMostradas{{
    {"Seña de 2 REYES, se muerde el labio inferior.", 1},
    {"Seña de 3 REYES, se tuerce el labio hacia un lado.", 2},
    {"Seña de DUPLES (doble pareja o 4 cartas iguales). Se alzan las dos cejas.", 3},
    {"Seña de 2 PITOS (Ases). Se saca la lengua.", 5},
    {"Seña de 3 PITOS (Ases). Se saca la lengua por un lado.", 6},
    {"Seña de SOLOMILLO (3 reyes + pito). Dando un beso", 8},
    {"Seña de 31 (para el juego). Guiñando un ojo.", 7},
    {"Seña de CIEGO (malas cartas). Guiña ambos ojos", 9},
}};

void Senas(Juego& juego)
{
    Texto(juego, std::string("Se van a mostrar las señas del ") + kTituloPrograma + kSalto +
                     ". Vea a su compañero (Ej jugador de enfrente) para observarlas. Reperirá "
                     "las señas 4 veces.");
    for (const SenaMostrada& sena : kSenasMostradas) {
        Texto(juego, sena.texto);
        Caras(juego, 4, {{sena.cara, 500}});
    }
    Texto(juego, std::string("Cuando tenga la posibilidad de pasar una seña ") + kSalto +
                     "deberá tener la precaución que su compañero tenga los ojos abiertos. Si su "
                     "compañero está con los ojos cerrados, no verá su seña.");
    Caras(juego, 4, {{12, 200}, {10, 500}, {0, 500}});
    Texto(juego,
          "Del mismo modo, si alguno de los contrarios está con los ojos abiertos cuando pase su "
          "seña podrá\u00a0ser vista por ellos.");
    Texto(juego, "Cuando estén hablando, se moverá la boca. Esto no es seña...");
    // Eleven rounds of two mouth positions, each held for a random 0 to 199 ms so that the
    // movement looks uneven, like speech. The 22 draws come from the game's own generator, so in a
    // seeded run they shift the draws that follow.
    for (int vez = 0; vez < 11; ++vez)
        for (int codigo : {14, 13}) {
            PonExpresion(juego, kCompanero, codigo);
            Pausa(juego, Aleatorio(juego, 200));
        }
    Texto(juego, "A veces se enfadan o se asombran...");
    Caras(juego, 4, {{15, 500}, {16, 500}});
}

// Built on the first call and kept for the life of the program, so both calls in AyudaTema see the
// same map and its find and end can be compared. Keys match byte for byte: a key with ñ must reach
// here in the same encoding as the TemaAyuda constants.
const std::map<std::string, std::function<void(Juego&)>>& Temas()
{
    static const std::map<std::string, std::function<void(Juego&)>> temas{
        {TemaAyuda::Iconos, Iconos},
        {TemaAyuda::Hora, Hora},
        {TemaAyuda::Jefe, Jefe},
        {TemaAyuda::Descarte, Descarte},
        {TemaAyuda::Tanteo, Tanteo},
        {TemaAyuda::ComoVerSenas, ComoVerSenas},
        {TemaAyuda::ComoPasarSenas, ComoPasarSenas},
        {TemaAyuda::Mano, Mano},
        {TemaAyuda::Senas, Senas},
    };
    return temas;
}

}  // namespace

void AyudaTema(Juego& juego, const std::string& tema)
{
    // Lives until the function returns, so the hold also covers the closing message and
    // VueltaAlPanel, not just the topic.
    const RetencionPartida retencion(juego);
    // A topic that fails still gives the match back.
    Protegido(juego, "APFP", [&] {
        const auto t = Temas().find(tema);
        if (t != Temas().end()) t->second(juego);
    });
    // Topics stop on whatever face came last: ComoVerSenas leaves the partner on 10 and Senas on
    // 16. Resetting it here also covers a topic that failed halfway.
    PonExpresion(juego, kCompanero, 0);
    OcultaMensaje(juego);
    MuestraMensaje(juego, "Continuamos la partida...");
    // Lowered before the pause, so the message stays up for its second with the match no longer
    // marked as paused.
    juego.mesa.PartidaEnPausa = false;
    Pausa(juego, 1000);
    OcultaMensaje(juego);
    VueltaAlPanel(juego);
}
