// The scenes of the score board and of the count.
#include <string>

#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Efectos.h"
#include "presentation/Escenas.h"
#include "presentation/Habla.h"
#include "presentation/Marcador.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Asientos.h"
#include "rules/Lances.h"

namespace {

// The explanations of the count are for levels 0 and 1; from level 2 on the text is dropped here,
// so the scenes below call this without asking about the level.
void Informa(Juego& juego, const std::string& texto)
{
    if (juego.opciones.NivelJuego <= 1) MuestraInformacion(juego, texto);
}

// Every lance other than kGrande comes out as CHICA, so the result only fits those two; pares and
// juego need their own texts.
std::string Mayusculas(int lance)
{
    return lance == kGrande ? "GRANDE" : "CHICA";
}

// The motive decides first, then the lance. What is left after EnPaso and Envite is the payment
// for what a player holds, and there any lance but kPares is taken as juego.
int FraseDeCobro(const Cobro& c)
{
    if (c.motivo == MotivoCobro::EnPaso)
        return c.punto ? Frase::PuntoEnPaso
                       : (c.lance == kGrande ? Frase::GrandeEnPaso : Frase::ChicaEnPaso);
    if (c.motivo == MotivoCobro::Envite) {
        // Indexed by c.lance, so the order of the phrases must follow the lance numbers, from
        // grande to juego. The punto is tested before the table is read because it has a phrase of
        // its own.
        static constexpr int kEnvite[] = {Frase::EnviteAGrande, Frase::EnviteAChica,
                                          Frase::EnviteAPares, Frase::EnviteAJuego};
        return c.punto ? Frase::EnviteAlPunto : kEnvite[c.lance];
    }
    if (c.lance == kPares) {
        // Indexed by the stones paid: 1 for a pair, 2 for medias, 3 for duples. Slot 0 only fills
        // the place, so c.piedras must stay within 0 to 3.
        static constexpr int kPar[] = {0, Frase::UnoDePar, Frase::DosDeMedias, Frase::TresDeDuples};
        return kPar[c.piedras];
    }
    return c.piedras == 3 ? Frase::TresDeTreintaYUna : Frase::DosDeJuego;
}

// A piece of a sentence, without capital or full stop: Escena(Cobrado) puts it after a line break
// and adds the ending that suits the lance.
std::string GanadorDelEnvite(Juego& juego, const Cobro& c)
{
    return "el ganador del envite es " + NombreAsiento(juego, c.jugador) + ". Se anota " +
           std::to_string(c.piedras) + " piedras";
}

}  // namespace

void Escena(Juego& juego, const PiedrasAnotadas& s)
{
    EfectoSonido(juego, Efecto::AnotaPiedra);
    // The stones go up one by one on a copy of the earlier score, so the match's own score is not
    // touched. With 12 before and 3 won, the board shows 13, 14 and 15. From 40 stones on the
    // steps are skipped and only the final painting remains.
    if (s.piedras < 40) {
        Tanteo t = s.antes;
        for (int k = 0; k < s.piedras; ++k) {
            ++t.Piedras[s.pareja];
            PintaTanteo(juego, t);
        }
    }
    PintaTanteo(juego);
}

void Escena(Juego& juego, const JuegoGanado& s)
{
    EfectoSonido(juego, Efecto::JuegoGanado);
    Habla(juego, s.pareja, Frase::NosAnotamosJuego);
    // The pair's number serves as a seat here. Both steps, 1 and 3, are odd and lead to a
    // neighbour of that seat, who in mus is a rival, so the lament comes from the losing side
    // whichever way the draw falls.
    Habla(juego, Aleatorio(juego, 10) > 4 ? MasAsientos(s.pareja, 3) : MasAsientos(s.pareja, 1),
          Frase::Lamento);
    PintaTanteo(juego);
    // The table cheers the person's pair and boos the other.
    const bool nuestro = s.pareja == ParejaDe(AsientoHumano(juego));
    EfectoSonido(juego, nuestro ? Efecto::CelebraJuego : Efecto::AbucheoJuego);
}

void Escena(Juego& juego, const VacaGanada& s)
{
    Habla(juego, s.pareja, Frase::NosAnotamosVaca);
    EfectoSonido(juego, Efecto::Vaca);
    PintaTanteo(juego);
}

void Escena(Juego& juego, const EmpiezaRecuento& s)
{
    MuestraEstado(juego, "RECUENTO");
    for (int j = 0; j < kNumeroAsientos; ++j)
        for (int h = 0; h < 4; ++h)
            DibujaCarta(juego, j, h);
    // Only level 3 goes without the mano's call; the explanation that follows has the narrower
    // limit of Informa.
    if (juego.opciones.NivelJuego != 3) Habla(juego, s.mano, Frase::AVerLasCartas);
    Informa(juego,
            "Ahora se hace el recuento de las cartas. \r\nSe sigue el mismo orden, "
            "GRANDE, CHICA, PARES y JUEGO.");
}

void Escena(Juego& juego, const CuentaDeLance&)
{
    // The wait shrinks with the level: 900 ms at 0, 600 at 1, 300 at 2 and none at 3.
    Pausa(juego, 900 - 300 * juego.opciones.NivelJuego);
}

void Escena(Juego& juego, const LanceSinCobro& s)
{
    if (s.lance == kGrande || s.lance == kChica) {
        const std::string nombre = Mayusculas(s.lance);
        Informa(juego, "La " + nombre + " fue envidada y no querida. \r\nYa está anotada la " +
                           nombre + (s.lance == kGrande ? "." : ""));
    } else if (s.lance == kPares) {
        Informa(juego, "Los PARES quedaron en paso. \r\nSe anota los pares la pareja que gane.");
    } else {
        Informa(juego, "El JUEGO ha quedado en paso. \r\nSe anota el JUEGO la pareja que gane.");
    }
}

void Escena(Juego& juego, const Cobro& s)
{
    // The amount goes along only for an envite; for the other motives the phrase itself is chosen
    // by what was won, and 0 is passed.
    Habla(juego, s.jugador, FraseDeCobro(s), s.motivo == MotivoCobro::Envite ? s.piedras : 0);
    if (s.motivo != MotivoCobro::Tenencia || s.lance != kPares || s.jugador != AsientoHumano(juego))
        return;
    // Indexed by the stones, like kPar in FraseDeCobro. Only the person's own pares get this far;
    // the person's juego is explained in the scene of Cobrado.
    static const char* const kInfo[] = {
        "", "Por tener PARES (una pareja), te anotas 1 piedra.",
        "Por tener MEDIAS (3 iguales), te anotas 2 piedras.",
        "Por tener DUPLES (4 iguales o doble pareja), te anotas 3 piedras."};
    Informa(juego, kInfo[s.piedras]);
}

void Escena(Juego& juego, const Cobrado& s)
{
    const Cobro& c = s.cobro;
    if (c.motivo == MotivoCobro::Tenencia) {
        // Pares are left out because the scene of Cobro already explained them, and what the other
        // players hold is not explained.
        if (c.jugador != AsientoHumano(juego) || c.lance != kJuego) return;
        Informa(juego, c.piedras == 3
                           ? "Por tener JUEGO de 31 \r\n(suma de los valores de las cartas igual "
                             "a 31), te anotas 3 piedras."
                           : "Por tener JUEGO (suma de los valores de las cartas mayor o igual "
                             "que 32), \r\nte anotas 2 piedras.");
        return;
    }
    if (c.motivo == MotivoCobro::EnPaso) {
        Informa(juego, c.punto ? "El PUNTO (suma de los valores de las cartas menor o igual que "
                                 "30) ha quedado en paso. \r\nSe anota 1 de PUNTO en PASO la "
                                 "pareja que gana."
                               : "La " + Mayusculas(c.lance) +
                                     " quedó en paso \r\ny se anota una piedra " +
                                     NombreAsiento(juego, c.jugador));
        return;
    }
    const std::string ganador = GanadorDelEnvite(juego, c);
    // The punto goes before the lance, as in FraseDeCobro, so that a punto never gets the text of
    // another lance. The last branch is left with grande and chica, the two that Mayusculas can
    // name.
    if (c.punto) {
        Informa(juego, "El PUNTO quedó envidado, \r\n" + ganador + ".");
    } else if (c.lance == kPares) {
        Informa(juego, "Los PARES quedaron envidados, \r\n" + ganador +
                           ". Él y su compañero se anotan los PARES que tengan.");
    } else if (c.lance == kJuego) {
        Informa(juego, "El JUEGO quedó envidado, \r\n" + ganador +
                           ". Él y su compañero se anotan el JUEGO que tengan.");
    } else {
        Informa(juego, "La " + Mayusculas(c.lance) + " quedó envidada, \r\n" + ganador);
    }
}

void Escena(Juego& juego, const FinDelRecuento&)
{
    EfectoSonido(juego, Efecto::FinRecuento);
    MuestraEstado(juego, "  ");
}
