/*
 * Lists the answers to be compared for one decision, each with its value and its printed name. The
 * values use the same coding BitacoraMano notes: 1 or 0 for the mus, slot bits for a discard, an
 * index for an opening and a code for an answer.
 */
#include "players/CandidatosMaestro.h"

#include "base/Juego.h"
#include "rules/Lances.h"

std::vector<Maestro::Candidato> CandidatosMaestro(Juego& juego, TipoDecision tipo, int jugador)
{
    switch (tipo) {
        case TipoDecision::Mus:
            return {{1, "Mus"}, {0, "No mus"}};
        case TipoDecision::Descarte: {
            std::vector<Maestro::Candidato> candidatos;
            // Starting at 1 leaves out throwing nothing. Bits 5 names the cards in slots 0 and 2,
            // read from the seat's present hand.
            for (int bits = 1; bits < 16; ++bits) {
                std::string nombre = "Tira";
                for (int h = 0; h < 4; ++h)
                    if (bits & (1 << h))
                        nombre += " " + LetraCarta(juego, juego.cartas.CartasJugador[jugador][h]);
                candidatos.push_back({bits, nombre});
            }
            return candidatos;
        }
        case TipoDecision::Apertura:
            // These are indices as IndiceDeApertura gives them, so 3 is kMeto5; 2, 4 and 5 are not
            // offered.
            return {{0, "Paso"}, {1, "Envido"}, {3, "Meto 5"}, {6, "Ordago"}};
        case TipoDecision::Respuesta:
            return {{kNoQuiero, "No quiero"},
                    {kQuiero, "Quiero"},
                    {kDosMas, "2 más"},
                    {kCincoMas, "5 más"},
                    {kOrdago, "Ordago"}};
        case TipoDecision::RespuestaOrdago:
            return {{kNoQuiero, "No quiero"}, {kQuiero, "Quiero"}};
    }
    return {};
}
