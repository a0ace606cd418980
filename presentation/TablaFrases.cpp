/*
 * Holds the spoken lines as data and decides which wording and which clips are used when one is
 * said. ConstruyeTabla assembles the rows through small helpers, TablaFrases keeps one copy for
 * the whole run, and BuscaFrase finds a row by line number. A caller passes that row, the
 * situation and a random source to EligeVariante, whose rules in IndiceVariante answer with
 * positions inside the row, so rows and rules must change together. For each piece of the chosen
 * variant, NombreClip then gives the clip name and TextoBocadillo the bubble text.
 */
#include "presentation/TablaFrases.h"

#include <algorithm>
#include <unordered_map>

#include "presentation/Clips.h"
#include "presentation/Frases.h"
#include "rules/TiposSena.h"

namespace {

PiezaFrase R(const char* raiz, const char* texto, const char* vocales)
{
    return {TipoPieza::Raiz, raiz, texto, vocales};
}

PiezaFrase Fija(const char* nombre, const char* texto, const char* vocales)
{
    return {TipoPieza::Fija, nombre, texto, vocales};
}

// Number clips always move the mouth as "o".
PiezaFrase Num(const char* texto)
{
    return {TipoPieza::Numero, "", texto, "o"};
}

// pareja is only a label here: EligeVariante does not check it, so IndiceVariante has to pick an
// index whose label fits the speaker.
VarianteFrase V(std::vector<PiezaFrase> piezas, int pareja = -1)
{
    return {std::move(piezas), pareja};
}

// Line 23: the signal seen, after the opening clip.
VarianteFrase Sena(const char* raiz, const char* texto, const char* vocales)
{
    return V({R("hevisto", "He visto seña de ...", "eioeae"), R(raiz, texto, vocales)});
}

// The clip name comes last here but first in Fija. All three are const char*, so a swapped pair
// would compile and only show as a wrong clip or bubble.
VarianteFrase Presentacion(const char* texto, const char* vocales, const char* clip)
{
    return V({Fija(clip, texto, vocales)});
}

// Line numbers may have gaps: 19 has no row, so BuscaFrase answers nullptr, whereas row 8 is found
// but has no variants and stays silent.
std::vector<FilaFrase> ConstruyeTabla()
{
    // Pieces stand in playing order: row 13 plays the number before the words, row 28 after them.
    // Both pieces repeat the same text, so the bubble does not change between the clips.
    return {
        {1, 0, {V({R("1par", "1 de par", "uea")})}},
        {2, 0, {V({R("2juego", "2 de juego", "oeuo")})}},
        {3, 0, {V({R("2medias", "2 de medias", "oea")})}},
        {4, 15, {V({R("3de31", "3 de 31", "eeeua")})}},
        {5, 15, {V({R("3duples", "3 de duples", "eeue")})}},
        {6, 0, {V({R("amd", "a mi derecha", "aieea")}), V({R("ami", "a mi izquierda", "aiiea")})}},
        {7, 0, {V({R("estoyba", "Estoy barajando", "eoiaao")})}},
        {8, 0, {}},
        {9, 0, {V({R("chica", "Chica", "oea")})}},
        {10, 0, {V({R("chicaep", "Chica en paso", "ieao")})}},
        {11,
         0,
         {V({R("notengo", "No tengo ná!", "oeoa")}, 0),
          V({R("notengo", "No tengo nada, macho", "oeoa-ao")}, 1),
          V({R("voycieg", "Voy ciego", "oio")})}},
        {12, 0, {V({Fija("muscorr0", "Mus corrido", "uoio")}, 0)}},
        {13, 0, {V({Num("# de envite a chica"), R("deenvch", "# de envite a chica", "eeai")})}},
        {14, 0, {V({Num("# de envite a grande"), R("deenvgr", "# de envite a grande", "eeae")})}},
        {15, 0, {V({Num("# de envite a juego"), R("deenvju", "# de envite a juego", "eeao")})}},
        {16, 0, {V({Num("# de envite a pares"), R("deenvpa", "# de envite a pares", "eeae")})}},
        {17, 0, {V({Num("# de envite al punto"), R("deenvpu", "# de envite al punto", "eeao")})}},
        {18,
         0,
         {V({R("envid3", "Envido 3", "eoe")}), V({R("envid5", "Envido 5", "eoio")}),
          V({R("envid10", "Envido 10", "eoe")}), V({R("envid15", "Envido 15", "eoie")}),
          V({R("envido", "Envido", "eo")})}},
        {20, 0, {V({R("gano", "Gano", "ao")})}},
        {21, 0, {V({R("grande", "Grande", "ae")})}},
        {22, 0, {V({R("grandep", "Grande en paso", "aeeao")})}},
        {23,
         0,
         {Sena("2reyes", "2 REYES ...", "oee"), Sena("3reyes", "3 REYES ...", "eee"),
          Sena("duples", "DUPLES ...", "ue"), Sena("2pitos", "2 PITOS ...", "oio"),
          Sena("3pitos", "3 PITOS ...", "eio"), Sena("31", "TREINTA Y UNA ...", "eaua"),
          Sena("solomil", "SOLOMILLO ...", "ooio"), Sena("ciego", "CIEGO ...", "eo"),
          V({R("hevisto", "He visto seña de ...", "eioeae")})}},
        {24,
         0,
         {V({R("juegohe", "Nos anotamos un JUEGO", "oaoao-u-eo")}),
          V({R("juego", "JUEGO", "eo")})}},
        {25, 0, {V({R("juegono", "Juego NO", "eo-o")}), V({R("no", "NO", "o")})}},
        {26, 0, {V({R("juegosi", "Juego SI", "eo-i")}), V({R("si", "SI", "i")})}},
        {28, 15, {V({R("llevate", "LLévate #", "eae"), Num("LLévate #")})}},
        {29,
         0,
         {V({R("2mas", "2 más", "oa")}), V({R("3mas", "3 más", "ea")}),
          V({R("5mas", "5 más", "ioa")}), V({R("10mas", "10 más", "ea")})}},
        {30,
         0,
         {V({R("mequedo", "Me quedo #", "eeo"), Num("Me quedo #")}),
          V({R("notengo", "No tengo ná!", "oeo-a")}, 0),
          V({R("notengo", "No tengo nada, macho", "oeo-aa-ao")}, 1),
          V({R("tirotod", "Tiro todas", "ioa")})}},
        {31, 0, {V({R("mus", "MUS", "uu")})}},
        {32, 0, {V({R("habla", "Habla", "aa")}), V({R("nomus", "NO hay mus", "oau")})}},
        {33,
         15,
         {V({R("pectlh", "Por el culo te la hinco", "oeu-eio")}),
          V({R("noquere", "No queremos", "oeeo")})}},
        {34, 0, {V({R("nosllev", "Nos llevamos #", "oeao"), Num("Nos llevamos #")})}},
        {35, 15, {V({R("todas", "Todas", "oaa")}), V({R("ordago", "Ordago", "oao")})}},
        {36, 16, {V({R("paresno", "Pares NO", "ae-o")}), V({R("no", "NO", "o")})}},
        {37, 0, {V({R("paressi", "Pares SI", "ae-i")}), V({R("si", "SI", "ii")})}},
        {38, 0, {V({R("paso", "Paso", "ao")}), V({R("pasando", "Pasando...", "aao")})}},
        {40, 16, {V({R("pormino", "Por mi No quiero", "oi--o-ieo")})}},
        {41, 0, {V({R("pormisi", "Por mi quiero", "oi--ieo")})}},
        {43, 0, {V({R("puntoep", "Punto en paso", "uo-e-ao")})}},
        {44, 0, {V({R("puntoym", "Punto y Miedo", "uo-i-eo")})}},
        {45, 0, {V({R("veo", "Veo", "eo")}), V({R("queremo", "Queremos", "eeo")})}},
        {46,
         0,
         {V({R("averlas", "A ver las cartas!", "ae-a-aa")}),
          V({R("recuent", "Recuento", "eueo")})}},
        {49, 0, {V({R("soymano", "Soy Mano", "o-ao")})}},
        {50, 0, {V({R("tengoj", "Tengo Juego", "eo-eo")})}},
        {51, 0, {V({R("tengop", "Tengo Pares", "eo-ae")})}},
        {52, 0, {V({R("tengopj", "Tengo pares y juego", "eo-ae-i-eo")})}},
        {53, 0, {V({R("vacahe", "Nos anotamos una VACA", "o-aoao-ua-aa")})}},
        {54, 0, {V({R("voybien", "Voy bien", "oi-ie")})}},
        {55,
         15,
         {V({R("jelh", "¡Joder eres la hostia!", "o-eaoa")}),
          V({R("notnpi", "¡No tienes ni puta idea!", "oeiua")}),
          V({R("veteala", "¡Vete a la mierda!", "eaia")}),
          V({R("yalasca", "¡Ya la has cagao!", "aaao")})}},
        {56,
         16,
         {V({R("vale", "¡ Vale !", "aae")}), V({R("perdon", "¡ Perdón !", "eoo")}),
          V({R("qmdejes", "¡ Que me dejes !", "e-e-e")}, 0),
          V({R("qmdejes", "¡ Déjame en paz !", "eae-ea")}, 1)}},
        {57,
         16,
         {V({R("espant", "¡ Espantoso !", "eaoo")}),
          V({R("vmdc", "¡ Vaya mierda de cartas !", "aa-ea-e-aa")}),
          V({R("lec", "¡ La estamos cagando !", "a-eao-aao")})}},
        {60,
         0,
         {Presentacion("Hola soy Aitor Tazo", "oa oi aioo ao", "PresentacionAT"),
          Presentacion("Hola soy Ricadro Borriquero", "oa oi iao oieo", "PresentacionRB"),
          Presentacion("Hola soy Johnny Melavo", "oa oi oii eao", "PresentacionJM"),
          Presentacion("Hola soy Jesús Penso", "oa oi euu eoo", "PresentacionJP"),
          Presentacion("Hola soy Héctor Tícolis", "oa oi eo ioi", "PresentacionHT"),
          Presentacion("Hola soy Filemón Aguillo", "oa oi ieo aio", "PresentacionFA"),
          Presentacion("Hola soy Néstor Nillador", "oa oi eoo iao", "PresentacionNN"),
          Presentacion("Hola soy Baldomero Ensalsa", "oa oi aoeeo eaa", "PresentacionBE"),
          Presentacion("Hola soy Lucas Cote", "oa oi uaa oe", "PresentacionLC"),
          Presentacion("Hola soy Leandro Gado", "oa oi eao aoo", "PresentacionLG"),
          Presentacion("Hola soy Alejandro Id", "oa oi aeao aoi", "PresentacionAI"),
          Presentacion("Hola soy Francisco Rupto", "oa oi aio uuo", "PresentacionFR")}},
    };
}

// Index of the value in the list, or -1.
int Posicion(std::initializer_list<int> valores, int valor)
{
    // Callers list the values in the order of the row's variants, so the position found is already
    // the variant index: 10 in {3, 5, 10, 15} gives 2.
    const auto it = std::find(valores.begin(), valores.end(), valor);
    return it == valores.end() ? -1 : static_cast<int>(it - valores.begin());
}

// The variant index of a row, -1 when silent. Indices follow the row order of
// ConstruyeTabla.
int IndiceVariante(const FilaFrase& fila, const SituacionFrase& s, const SorteoFrase& sorteo)
{
    // Seats 0 and 2 are pair 0, seats 1 and 3 pair 1. Rows with one wording per pair use this to
    // reach the right one.
    const int pareja = s.hablante % 2;
    // The long variant of the short answers: always at level 0, else one time in n.
    const auto larga = [&](int n) {
        // The draw comes before the level test; inside the condition it would be skipped at level
        // 0 and the later draws of a seeded match would shift.
        const int sorteado = sorteo(n);
        return s.nivel == 0 || sorteado == 0 ? 0 : 1;
    };
    switch (fila.linea) {
        case 6:
            // The seat after the speaker, wrapping from 3 to 0, is the one on the right. Speaker 3
            // with param 0: (3 + 1) % 4 = 0, so variant 0, "a mi derecha".
            return s.parametro == (s.hablante + 1) % 4 ? 0 : 1;
        case 7:
        case 49:
            return s.nivel == 3 ? -1 : 0;
        case 8:
            return -1;
        case 11: {
            // Draws 4 to 9 give the wording of the speaker's pair when taberna is set; everything
            // else gives "Voy ciego". The draw is taken with taberna off too.
            const int sorteado = sorteo(10);
            return s.taberna && sorteado > 3 ? pareja : 2;
        }
        case 12:
            return s.hablante == 0 ? 0 : -1;
        case 18: {
            const int i = Posicion({3, 5, 10, 15}, s.parametro);
            // Amounts without a clip of their own fall back to index 4, the plain "Envido".
            return i < 0 ? 4 : i;
        }
        case 23: {
            // These constants must keep the order of the row's first eight variants. An unknown
            // signal gets index 8, the opening clip alone.
            const int i = Posicion({kSena2Reyes, kSena3Reyes, kSenaDuples, kSena2Pitos, kSena3Pitos,
                                    kSena31, kSenaSolomillo, kSenaCiego},
                                   s.parametro);
            return i < 0 ? 8 : i;
        }
        case 24:
        case 25:
            return larga(3);
        case 26:
        case 36:
        case 37:
        case 38:
            return larga(2);
        case 29:
            // A miss stays -1 here: an amount other than 2, 3, 5 or 10 has no variant, so the line
            // is silent.
            return Posicion({2, 3, 5, 10}, s.parametro);
        case 30: {
            // A positive param needs the variant that speaks the number. Otherwise draws 5 to 9
            // with taberna set give index 1 or 2 by pair, and the rest give 3, "Tiro todas".
            if (s.parametro > 0) return 0;
            const int sorteado = sorteo(10);
            return s.taberna && sorteado > 4 ? 1 + pareja : 3;
        }
        case 32: {
            const int sorteado = sorteo(10);
            // "Habla" needs all four conditions, including a draw of 3 to 9; if one fails the
            // answer is "NO hay mus".
            return sorteado > 2 && !s.hablanteEsMano && !s.musCorrido && s.nivel != 0 ? 0 : 1;
        }
        case 33:
            return s.enviteActual == 5 && s.taberna ? 0 : 1;
        case 34:
            return s.ultimaFrase == Frase::Llevate ? -1 : 0;
        case 35:
            return sorteo(10) > 5 ? 0 : 1;
        case 45:
        case 46:
            return sorteo(10) > 4 ? 0 : 1;
        case 55: {
            if (!s.taberna) return -1;
            const int sorteado = sorteo(5);
            // Five draws share four variants: 4 is folded onto 3, so with even draws the last
            // phrase comes out two times in five.
            return sorteado == 4 ? 3 : sorteado;
        }
        case 56: {
            if (!s.taberna) return -1;
            const int sorteado = sorteo(3);
            // A draw of 2 stands for the phrase worded per pair: index 2 for pair 0, index 3 for
            // pair 1. Draws 0 and 1 are used as they are.
            return sorteado == 2 ? 2 + pareja : sorteado;
        }
        case 57:
            return s.taberna ? sorteo(3) : -1;
        case 60:
            // Characters count from 1 and variants from 0, so character 12 gets index 11, the last
            // introduction.
            return s.personaje >= 1 && s.personaje <= 12 ? s.personaje - 1 : -1;
        default:
            // The remaining rows hold a single variant. A second one added to such a row is not
            // said until the line gets a case of its own.
            return 0;
    }
}

}  // namespace

const std::vector<FilaFrase>& TablaFrases()
{
    // Built on the first call and const afterwards, so the row and variant pointers handed out
    // below stay valid while the program runs.
    static const std::vector<FilaFrase> tabla = ConstruyeTabla();
    return tabla;
}

const FilaFrase* BuscaFrase(int linea)
{
    // Every spoken line looks its row up: an index by line number, built once.
    static const std::unordered_map<int, const FilaFrase*> indice = [] {
        std::unordered_map<int, const FilaFrase*> porLinea;
        // The index stores row addresses, so the loop must go by reference; copies would leave
        // dangling pointers. If a line number appeared twice, emplace would keep the first row.
        for (const FilaFrase& fila : TablaFrases())
            porLinea.emplace(fila.linea, &fila);
        return porLinea;
    }();
    const auto it = indice.find(linea);
    return it == indice.end() ? nullptr : it->second;
}

const VarianteFrase* EligeVariante(const FilaFrase& fila, const SituacionFrase& situacion,
                                   const SorteoFrase& sorteo)
{
    const int i = IndiceVariante(fila, situacion, sorteo);
    // One test turns the -1 of the rules into silence and also stops an index past the end of a
    // row whose variants were cut.
    if (i < 0 || i >= static_cast<int>(fila.variantes.size())) return nullptr;
    return &fila.variantes[static_cast<std::size_t>(i)];
}

std::string NombreClip(const PiezaFrase& pieza, int asiento, int parametro)
{
    // A stem uses only the seat, a number uses both seat and param, and a fixed name uses neither.
    switch (pieza.tipo) {
        case TipoPieza::Raiz:
            return pieza.nombre + DigitoPareja(asiento);
        case TipoPieza::Numero:
            return NombreClipNumero(parametro, DigitoPareja(asiento));
        case TipoPieza::Fija:
            break;
    }
    return pieza.nombre;
}

std::string TextoParametro(int parametro)
{
    return (parametro >= 0 ? " " : "") + std::to_string(parametro);
}

std::string TextoBocadillo(const PiezaFrase& pieza, int parametro)
{
    std::string texto = pieza.texto;
    // Only the first marker is replaced, and a text without one is returned as it stands. The
    // param brings its own blank: "# de envite a chica" with 3 becomes " 3 de envite a chica".
    const auto marca = texto.find(kMarcaParametro);
    if (marca != std::string::npos) texto.replace(marca, 1, TextoParametro(parametro));
    return texto;
}
