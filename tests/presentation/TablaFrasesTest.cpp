// The line table as the speech routine will read it: which variant a seat
// says, the clips it plays and the texts it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "presentation/Frases.h"
#include "presentation/TablaFrases.h"

namespace {

// Draws given in advance; records every n asked for. Out of values: n-1, the
// draw that never takes a "draw is 0" variant.
struct Sorteos {
    std::deque<int> valores;
    std::vector<int> pedidos;
    // The returned function keeps a pointer to this object, so the object must stay alive and in
    // place while the function is in use. Each n is recorded before a value is chosen, so pedidos
    // also shows the draws made after valores ran out.
    SorteoFrase Funcion()
    {
        return [this](int n) {
            pedidos.push_back(n);
            if (valores.empty()) return n - 1;
            const int v = valores.front();
            valores.pop_front();
            return v;
        };
    }
};

// What a seat says: every clip with its text and vowels, "" when silent.
struct Dicho {
    // The three vectors run in parallel: the same index in each one refers to the same piece.
    std::vector<std::string> clips, textos, vocales;
};

// Follows the path from line number to speech: finds the row, lets EligeVariante pick a variant
// for the situation, then turns each piece into its clip, text and vowels. A missing row and a row
// with no fitting variant both come back as an empty Dicho, which the tests read as silence. The
// draws are taken by reference so that the caller can inspect which ones were requested.
Dicho Di(int linea, SituacionFrase s, Sorteos& sorteos)
{
    Dicho dicho;
    const FilaFrase* fila = BuscaFrase(linea);
    if (fila == nullptr) return dicho;
    const VarianteFrase* variante = EligeVariante(*fila, s, sorteos.Funcion());
    if (variante == nullptr) return dicho;
    for (const PiezaFrase& pieza : variante->piezas) {
        dicho.clips.push_back(NombreClip(pieza, s.hablante, s.parametro));
        dicho.textos.push_back(TextoBocadillo(pieza, s.parametro));
        dicho.vocales.push_back(pieza.vocales);
    }
    return dicho;
}

// Shortcut for tests that care only about the result. When no values are given, each draw returns
// n-1, so the variants that need a 0 are not taken.
Dicho Di(int linea, SituacionFrase s, std::deque<int> valores = {})
{
    Sorteos sorteos{std::move(valores), {}};
    return Di(linea, s, sorteos);
}

using V = std::vector<std::string>;

// Sets only the speaker and the parameter; the other fields keep the defaults of SituacionFrase,
// and each test overrides just the condition it is about.
SituacionFrase Asiento(int hablante, int parametro = 0)
{
    SituacionFrase s;
    s.hablante = hablante;
    s.parametro = parametro;
    return s;
}

}  // namespace

// Each name against a text one of its row's variants opens with ("": a silent
// line); the names cover the rows one to one.
TEST(TablaFrases, CadaNombreEsLaFilaQueLoDice)
{
    using namespace Frase;
    // The texts are the raw ones of the table, where # marks the place of the number.
    // TextoBocadillo fills it in later: with parameter 2, "LLévate #" is shown as "LLévate  2",
    // the number bringing a space of its own.
    const std::pair<int, std::string> casos[] = {
        {UnoDePar, "1 de par"},
        {DosDeJuego, "2 de juego"},
        {DosDeMedias, "2 de medias"},
        {TresDeTreintaYUna, "3 de 31"},
        {TresDeDuples, "3 de duples"},
        {AMiDerechaOIzquierda, "a mi derecha"},
        {EstoyBarajando, "Estoy barajando"},
        {SoyManoOPostre, ""},
        {Chica, "Chica"},
        {ChicaEnPaso, "Chica en paso"},
        {VoyCiego, "Voy ciego"},
        {MusCorrido, "Mus corrido"},
        {EnviteAChica, "# de envite a chica"},
        {EnviteAGrande, "# de envite a grande"},
        {EnviteAJuego, "# de envite a juego"},
        {EnviteAPares, "# de envite a pares"},
        {EnviteAlPunto, "# de envite al punto"},
        {Envido, "Envido"},
        {Gano, "Gano"},
        {Grande, "Grande"},
        {GrandeEnPaso, "Grande en paso"},
        {HeVistoSena, "He visto seña de ..."},
        {NosAnotamosJuego, "Nos anotamos un JUEGO"},
        {JuegoNo, "Juego NO"},
        {JuegoSi, "Juego SI"},
        {Llevate, "LLévate #"},
        {Mas, "2 más"},
        {MeQuedo, "Me quedo #"},
        {Mus, "MUS"},
        {NoHayMus, "NO hay mus"},
        {NoQueremos, "No queremos"},
        {NosLlevamos, "Nos llevamos #"},
        {Ordago, "Ordago"},
        {ParesNo, "Pares NO"},
        {ParesSi, "Pares SI"},
        {Paso, "Paso"},
        {PorMiNoQuiero, "Por mi No quiero"},
        {PorMiQuiero, "Por mi quiero"},
        {PuntoEnPaso, "Punto en paso"},
        {PuntoYMiedo, "Punto y Miedo"},
        {Veo, "Veo"},
        {AVerLasCartas, "A ver las cartas!"},
        {SoyMano, "Soy Mano"},
        {TengoJuego, "Tengo Juego"},
        {TengoPares, "Tengo Pares"},
        {TengoParesYJuego, "Tengo pares y juego"},
        {NosAnotamosVaca, "Nos anotamos una VACA"},
        {VoyBien, "Voy bien"},
        {Bronca, "¡Joder eres la hostia!"},
        {ContestaBronca, "¡ Perdón !"},
        {Lamento, "¡ Vaya mierda de cartas !"},
        {Presentacion, "Hola soy Aitor Tazo"},
    };
    std::set<int> lineas;
    for (const auto& [linea, texto] : casos) {
        lineas.insert(linea);
        const FilaFrase* fila = BuscaFrase(linea);
        ASSERT_NE(fila, nullptr) << texto;
        V aperturas;
        // Reading front() requires each variant to have at least one piece, so a silent situation
        // has to be expressed by no variant matching and not by an empty variant.
        for (const VarianteFrase& v : fila->variantes)
            aperturas.push_back(v.piezas.front().texto);
        // An empty text stands for a row that exists but holds no variants, which is different
        // from a line number without a row.
        if (texto.empty())
            EXPECT_TRUE(aperturas.empty()) << linea;
        else
            EXPECT_NE(std::find(aperturas.begin(), aperturas.end(), texto), aperturas.end())
                << linea << " " << texto;
    }
    // Equal sizes mean that no two names share a line number, and the next check means that no row
    // is left without a name. A new row in the table therefore needs its entry in this list.
    EXPECT_EQ(lineas.size(), std::size(casos));
    EXPECT_EQ(lineas.size(), TablaFrases().size());
}

TEST(TablaFrases, ClipsTextosYVocalesDeCadaCaso)
{
    struct Caso {
        const char* que;
        int linea;
        SituacionFrase situacion;
        std::deque<int> sorteos;
        V clips, textos, vocales;
    };
    SituacionFrase sinTaberna = Asiento(1, 0);
    sinTaberna.taberna = false;
    SituacionFrase tras28 = Asiento(2, 3);
    tras28.ultimaFrase = 28;
    SituacionFrase personaje5 = Asiento(1);
    personaje5.personaje = 5;
    SituacionFrase personaje13 = Asiento(1);
    personaje13.personaje = 13;
    SituacionFrase envite5 = Asiento(3);
    envite5.enviteActual = 5;
    SituacionFrase mano = Asiento(1);
    mano.hablanteEsMano = true;
    const std::vector<Caso> casos = {
        {"asiento 3, línea 1", 1, Asiento(3), {}, {"1par1"}, {"1 de par"}, {"uea"}},
        {"llévate 2",
         28,
         Asiento(1, 2),
         {},
         {"llevate1", "2_1"},
         {"LLévate  2", "LLévate  2"},
         {"eae", "o"}},
        {"tras llévate, silencio", 34, tras28, {}, {}, {}, {}},
        {"nos llevamos",
         34,
         Asiento(2, 3),
         {},
         {"nosllev0", "3_0"},
         {"Nos llevamos  3", "Nos llevamos  3"},
         {"oeao", "o"}},
        {"envite a chica",
         13,
         Asiento(0, 2),
         {},
         {"2_0", "deenvch0"},
         {" 2 de envite a chica", " 2 de envite a chica"},
         {"o", "eeai"}},
        {"3 a la derecha de 0", 6, Asiento(3, 0), {}, {"amd1"}, {"a mi derecha"}, {"aieea"}},
        {"3 sobre 2", 6, Asiento(3, 2), {}, {"ami1"}, {"a mi izquierda"}, {"aiiea"}},
        {"mus corrido del humano", 12, Asiento(0), {}, {"muscorr0"}, {"Mus corrido"}, {"uoio"}},
        {"mus corrido de otro", 12, Asiento(2), {}, {}, {}, {}},
        {"envido 10", 18, Asiento(1, 10), {}, {"envid101"}, {"Envido 10"}, {"eoe"}},
        {"envido 7", 18, Asiento(1, 7), {}, {"envido1"}, {"Envido"}, {"eo"}},
        {"seña 31",
         23,
         Asiento(2, 7),
         {},
         {"hevisto0", "310"},
         {"He visto seña de ...", "TREINTA Y UNA ..."},
         {"eioeae", "eaua"}},
        {"seña sin nombre",
         23,
         Asiento(2, 4),
         {},
         {"hevisto0"},
         {"He visto seña de ..."},
         {"eioeae"}},
        {"4 más, callado", 29, Asiento(1, 4), {}, {}, {}, {}},
        {"me quedo 2",
         30,
         Asiento(3, 2),
         {},
         {"mequedo1", "2_1"},
         {"Me quedo  2", "Me quedo  2"},
         {"eeo", "o"}},
        {"no tengo, pareja 1",
         30,
         Asiento(1, 0),
         {5},
         {"notengo1"},
         {"No tengo nada, macho"},
         {"oeo-aa-ao"}},
        {"no tengo, pareja 0", 11, Asiento(2), {4}, {"notengo0"}, {"No tengo ná!"}, {"oeoa"}},
        {"voy ciego", 11, Asiento(2), {3}, {"voycieg0"}, {"Voy ciego"}, {"oio"}},
        {"tiro todas sin taberna", 30, sinTaberna, {9}, {"tirotod1"}, {"Tiro todas"}, {"ioa"}},
        {"habla", 32, Asiento(1), {3}, {"habla1"}, {"Habla"}, {"aa"}},
        {"el mano no dice habla", 32, mano, {9}, {"nomus1"}, {"NO hay mus"}, {"oau"}},
        {"con envite 5", 33, envite5, {}, {"pectlh1"}, {"Por el culo te la hinco"}, {"oeu-eio"}},
        {"la tercera de 56, pareja 1",
         56,
         Asiento(3),
         {2},
         {"qmdejes1"},
         {"¡ Déjame en paz !"},
         {"eae-ea"}},
        {"55 con 4", 55, Asiento(2), {4}, {"yalasca0"}, {"¡Ya la has cagao!"}, {"aaao"}},
        {"55 sin taberna", 55, sinTaberna, {0}, {}, {}, {}},
        {"presentación 5",
         60,
         personaje5,
         {},
         {"PresentacionHT"},
         {"Hola soy Héctor Tícolis"},
         {"oa oi eo ioi"}},
        {"personaje 13", 60, personaje13, {}, {}, {}, {}},
        {"línea 99", 99, Asiento(1), {}, {}, {}, {}},
        {"línea 19", 19, Asiento(1), {}, {}, {}, {}},
    };
    for (const Caso& caso : casos) {
        // The draws are copied into the call, so the case table is not altered. Cases with an
        // empty draw list get n-1 if the row draws at all.
        const Dicho dicho = Di(caso.linea, caso.situacion, caso.sorteos);
        EXPECT_EQ(dicho.clips, caso.clips) << caso.que;
        EXPECT_EQ(dicho.textos, caso.textos) << caso.que;
        EXPECT_EQ(dicho.vocales, caso.vocales) << caso.que;
    }
}

TEST(TablaFrases, CarasDeLasLineasQueLasLlevan)
{
    for (const auto& [linea, cara] : std::vector<std::pair<int, int>>{{4, 15},
                                                                      {5, 15},
                                                                      {28, 15},
                                                                      {33, 15},
                                                                      {35, 15},
                                                                      {55, 15},
                                                                      {36, 16},
                                                                      {40, 16},
                                                                      {56, 16},
                                                                      {57, 16},
                                                                      {1, 0},
                                                                      {38, 0}}) {
        ASSERT_NE(BuscaFrase(linea), nullptr) << linea;
        EXPECT_EQ(BuscaFrase(linea)->cara, cara) << linea;
    }
}

TEST(TablaFrases, NivelCeroTomaSiempreLaVarianteLarga)
{
    // For each line, the clip of its long variant as spoken by seat 1, hence the final 1 in the
    // names.
    const std::vector<std::pair<int, std::string>> largas = {{24, "juegohe1"}, {25, "juegono1"},
                                                             {26, "juegosi1"}, {36, "paresno1"},
                                                             {37, "paressi1"}, {38, "paso1"}};
    for (const auto& [linea, clip] : largas) {
        SituacionFrase novato = Asiento(1);
        novato.nivel = 0;
        // No draws are scripted, so the draw returns n-1, the value that picks the short variant
        // at the default level. Getting the long clip here proves that level 0 overrides the draw.
        EXPECT_EQ(Di(linea, novato).clips, V{clip}) << linea;  // the draw would say short
        // At the default level the draw decides: 0 selects the long variant, and the next check
        // shows that n-1 does not. The three checks together separate the effect of the level from
        // that of the draw.
        EXPECT_EQ(Di(linea, Asiento(1), {0}).clips, V{clip}) << linea;
        EXPECT_NE(Di(linea, Asiento(1)).clips, V{clip}) << linea;
    }
}

TEST(TablaFrases, SinTabernaNadaGroseroYLosSorteosQueSeGastan)
{
    SituacionFrase s = Asiento(0);
    s.taberna = false;
    for (int sorteo = 0; sorteo < 10; ++sorteo) {
        EXPECT_EQ(Di(11, s, {sorteo}).textos, V{"Voy ciego"});
        EXPECT_EQ(Di(30, s, {sorteo}).textos, V{"Tiro todas"});
    }
    // These three lines have nothing to say with the tavern option off, and they must be discarded
    // before any draw is requested.
    for (const int linea : {55, 56, 57}) {
        Sorteos sorteos;
        EXPECT_TRUE(Di(linea, s, sorteos).clips.empty()) << linea;
        EXPECT_TRUE(sorteos.pedidos.empty()) << linea;
    }
    // A draw the row names is taken even when another condition decides, so a
    // seed replays the same match whatever the options.
    Sorteos once, treinta, larga;
    // The tavern option is still off here, so the text is already settled as "Voy ciego", yet the
    // row must request its single draw out of 10.
    Di(11, s, once);
    EXPECT_EQ(once.pedidos, std::vector<int>{10});
    Di(30, Asiento(0, 2), treinta);  // param > 0: no draw
    EXPECT_TRUE(treinta.pedidos.empty());
    SituacionFrase novato = Asiento(0);
    novato.nivel = 0;
    Di(24, novato, larga);
    // Level 0 has already fixed the long variant, but the draw out of 3 still has to happen.
    // Skipping it would shift the later draws of the same seed and change the rest of the match.
    EXPECT_EQ(larga.pedidos, std::vector<int>{3});
}

TEST(TablaFrases, NingunClipPideDosContenidosConElMismoNombre)
{
    // A stem shared by several rows must show the same text in the same voice,
    // or one clip file could not serve them all.
    std::map<std::string, std::string> textoDe;
    for (const FilaFrase& fila : TablaFrases()) {
        for (const VarianteFrase& variante : fila.variantes) {
            for (const PiezaFrase& pieza : variante.piezas) {
                // The clip and text of a number depend on the parameter and not on the row, so
                // these pieces are left out of the comparison.
                if (pieza.tipo == TipoPieza::Numero) continue;
                // One seat from each pair is enough, because the clip name depends on the pair and
                // not on the seat: seats 2 and 3 would repeat the names of 0 and 1.
                for (const int asiento : {0, 1}) {
                    // A negative pareja means that the variant serves both pairs; otherwise only
                    // the matching seat is tried. A variant with pareja 1 is skipped for seat 0,
                    // since that pair never says it.
                    if (variante.pareja >= 0 && variante.pareja != asiento) continue;
                    // try_emplace inserts only if the clip name is new and otherwise leaves the
                    // stored text alone, so it->second is the first text seen under that name. The
                    // comparison is trivially true on first sight and catches any later row that
                    // reuses the name with another text.
                    const auto [it, nuevo] =
                        textoDe.try_emplace(NombreClip(pieza, asiento, 0), pieza.texto);
                    EXPECT_EQ(it->second, pieza.texto) << it->first;
                }
            }
        }
    }
    // Both variants share the stem "notengo" but have different texts, which is allowed because
    // the pair digit gives them separate files. If either name were missing from the map, at()
    // would throw and the test would fail.
    EXPECT_EQ(textoDe.at("notengo0"), "No tengo ná!");
    EXPECT_EQ(textoDe.at("notengo1"), "No tengo nada, macho");
}
