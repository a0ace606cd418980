/*
 * Turns an expression code into mouth, eye and eyebrow poses on the seat's stored face and has the
 * table draw it. Signal codes start from a neutral face, are held with a pause and end neutral;
 * the other codes are drawn and stay until the next call. Each call also rewrites the seat's
 * Mirando, which decides whether the human's signal is seen, and keeps SenasPermitidas off
 * meanwhile.
 */
#include "presentation/Caras.h"

#include "base/Azar.h"
#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "players/Reparto.h"
#include "rules/TiposSena.h"

namespace {

// Poses in the order of the face's picture lists (see CaraDibujada).
enum Boca : int { BocaReposo, BocaA, BocaEI, BocaO, BocaU, BocaFirme, BocaTriste, BocaSena1 };
// OjoMirada1 begins a run of three looks, 3 to 5, which code 11 reaches by adding to it; hence the
// explicit 6 for OjoFijo.
enum Ojo : int { OjoAbierto, OjoCerrado, OjoBajo, OjoMirada1, OjoFijo = 6 };
enum Ceja : int { CejaNormal, CejaAlta, CejaFirme, CejaTriste };

// The signal mouths, in list order, serve the kinds 2 reyes, 3 reyes, 2 pitos, 3 pitos and
// solomillo.
int BocaDeSena(int tipo)
{
    // BocaSena1 is 7, so the signal mouths run from 7 to 11: 3 pitos gives 10.
    switch (tipo) {
        case kSena2Reyes:
            return BocaSena1;
        case kSena3Reyes:
            return BocaSena1 + 1;
        case kSena2Pitos:
            return BocaSena1 + 2;
        case kSena3Pitos:
            return BocaSena1 + 3;
        default:
            return BocaSena1 + 4;  // solomillo, and the kiss alone of code 18
    }
}

void Dibuja(Juego& juego, int jugador)
{
    // Faces are stored by seat but drawn by place at the table, so the seat is translated here.
    juego.plataforma.mesa.DibujaCara(LugarDeAsiento(juego, jugador),
                                     juego.caras.cara[static_cast<std::size_t>(jugador)]);
}

// Leaves ojosVisibles and the picture sets alone.
void Neutra(CaraDibujada& c)
{
    c.boca = BocaReposo;
    c.ojoIzquierdo = c.ojoDerecho = OjoAbierto;
    c.cejas = CejaNormal;
}

void Ojos(CaraDibujada& c, int pose)
{
    c.ojoIzquierdo = c.ojoDerecho = pose;
}

}  // namespace

void PonExpresion(Juego& juego, int jugador, int codigo)
{
    if (jugador == AsientoHumano(juego)) return;
    bool& senas = juego.mus.SenasPermitidas;
    const bool senasGuardadas = senas;
    Protegido(juego, "PSE", [&] {
        EstadoCaras& e = juego.caras;
        const auto j = static_cast<std::size_t>(jugador);
        // A seat outside the array throws here, inside Protegido, before anything is changed on a
        // face.
        CaraDibujada& c = e.cara.at(j);
        const int lugar = LugarDeAsiento(juego, jugador);
        const JuegosCara juegos = JuegosCaraDePersonaje(
            juego.opciones.JugadorGlobalQueJuega.at(static_cast<std::size_t>(lugar)));
        c.juegoBocas = juegos.JuegoBocas;
        c.juegoOjos = juegos.JuegoOjos;
        c.juegoCejas = juegos.JuegoCejas;
        // Goes by the place at the table, not by the seat number.
        const int espera = lugar == 1 ? 600 : 1000;
        senas = false;
        // Every code ends the looking and only 11 and 12 start it again, so a seat moving its
        // mouth or signalling does not see the human's signal.
        juego.senas.Mirando[j] = false;
        bool sena = true;  // held, then neutral
        switch (codigo) {
            case kSena2Reyes:
            case kSena3Reyes:
            case kSena2Pitos:
            case kSena3Pitos:
            case kSenaSolomillo:
                Neutra(c);
                c.boca = BocaDeSena(codigo);
                break;
            case kSenaDuples:
                Neutra(c);
                c.cejas = CejaAlta;
                break;
            case kSena31:  // the wink
                Neutra(c);
                c.ojoDerecho = OjoCerrado;
                break;
            case kSenaCiego:
                Neutra(c);
                Ojos(c, OjoCerrado);
                break;
            default:
                sena = false;
                break;
        }
        if (sena) {
            Dibuja(juego, jugador);
            Pausa(juego, espera);
            Neutra(c);
            Dibuja(juego, jugador);
            // Leaves only the lambda; SenasPermitidas is still restored below.
            return;
        }
        // These codes build on the face the last call left. Code 15 followed by 13 rests the mouth
        // but keeps the firm eyebrows until something sets them again.
        switch (codigo) {
            case 10:
                Ojos(c, OjoBajo);
                break;
            case 11: {
                const int pose = Aleatorio(juego, 4);
                // The face is drawn once without eyes before the new pose appears.
                c.ojosVisibles = false;
                Dibuja(juego, jugador);
                // Draw 0 gives open eyes and draw 2 gives pose 4; the seat counts as looking in
                // either case.
                Ojos(c, pose == 0 ? OjoAbierto : OjoMirada1 + pose - 1);
                c.ojosVisibles = true;
                juego.senas.Mirando[j] = true;
                break;
            }
            case 12:
                Ojos(c, OjoFijo);
                juego.senas.Mirando[j] = true;
                break;
            case 13:
                c.boca = BocaReposo;
                break;
            case 14:
                c.boca = BocaA;
                break;
            case 15:
                c.boca = BocaFirme;
                c.cejas = CejaFirme;
                break;
            case 16:
                c.boca = BocaTriste;
                c.cejas = CejaTriste;
                break;
            case 17:
                c.boca = BocaEI;
                break;
            case 18:
                c.boca = BocaDeSena(8);
                break;
            case 19:
                c.boca = BocaO;
                break;
            case 20:
                c.boca = BocaU;
                break;
            default:
                Neutra(c);
                break;
        }
        Dibuja(juego, jugador);
    });
    // Puts back the saved value rather than true, since the phase may already have been off.
    senas = senasGuardadas;
}
