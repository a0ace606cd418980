/*
 * Holds the effect table and turns one of its rows into a plan of clips to play. A caller finds
 * the row with BuscaEfecto and passes it to PlanificaEfecto with a source of draws. Nothing is
 * played here, and the plan depends only on the row and the numbers drawn.
 */
#include "presentation/TablaEfectos.h"

namespace {

// Effects 2 and 5: the opposing pair has won.
const std::vector<std::string> kAbucheos = {"boo", "burro", "waah", "abucheo", "cerdo", "uauaua"};

std::vector<FilaEfecto> ConstruyeTabla()
{
    return {
        {0, false, {"punch", "tac", "pop", "toc"}},
        {1, true, {"coche", "gallo", "pajaro", "subir", "ovacion", "arpa", "caballo"}},
        {2, true, kAbucheos},
        {3, true, {"risa1", "risa2", "risa3", "risa4", "ovacion", "trompeta", "arpa", "aplausos"}},
        {4,
         true,
         {"vaca"},
         {"risa1", "risa2", "risa3", "risa4", "ovacion", "trompeta", "aplausos"}},
        {5, true, kAbucheos},
        {6, true, {"cucu", "toilet"}, {}, 1000},
        {7, true, {"barajape"}},
        {8, true, {"barajame"}},
        {9, false, {"carta"}},
        {10, false, {"tecla", "tac", "sndtic", "sndclick", "toc"}},
        {11, false, {"pop", "tac", "puerta", "sndmsg", "toc"}},
        {13, true, {"arpa", "puerta", "subir", "cucu", "sndzip", "flauta"}},
        {14, true, {"Abucheo",  "Aplausos", "Arpa",  "Bajar",  "Boo",    "Burro",   "Caballo",
                    "Cerdo",    "Coche",    "Cucu",  "Flauta", "Gallo",  "Ovacion", "Pajaro",
                    "Perro",    "Pito",     "Pop",   "Punch",  "Puerta", "Risa1",   "Risa2",
                    "Risa3",    "Risa4",    "Subir", "Tac",    "tecla",  "Toc",     "Toilet",
                    "Trompeta", "Uauaua",   "vaca",  "Waah"}},
        {15, false, {"sndop"}},
    };
}

}  // namespace

const std::vector<FilaEfecto>& TablaEfectos()
{
    // Built on the first call and kept unchanged, so the row pointers from BuscaEfecto stay valid.
    static const std::vector<FilaEfecto> tabla = ConstruyeTabla();
    return tabla;
}

const FilaEfecto* BuscaEfecto(int numero)
{
    // Searched by number, not indexed: there is no effect 12, so position 12 holds effect 13.
    for (const FilaEfecto& fila : TablaEfectos()) {
        if (fila.numero == numero) return &fila;
    }
    return nullptr;
}

PlanEfecto PlanificaEfecto(const FilaEfecto& fila, const SorteoEfecto& sorteo)
{
    PlanEfecto plan{fila.espera, {}, fila.pausaFinalMs};
    if (fila.numero == 6) {  // the cuckoo seven times in ten, else the flush
        plan.clips.push_back(fila.clips[sorteo(10) > 2 ? 0 : 1]);
        return plan;
    }
    const int n = static_cast<int>(fila.clips.size());
    // A single clip takes no draw, which matters to a caller that supplies a fixed sequence of
    // numbers.
    plan.clips.push_back(n == 1 ? fila.clips.front()
                                : fila.clips[static_cast<std::size_t>(sorteo(n))]);
    // Rows without second clips stop at the first test and use up no draw. For effect 4, draws of
    // 1 and 4 give "vaca" then "ovacion"; a first draw of 2 gives "vaca" alone.
    if (!fila.segundos.empty() && sorteo(10) <= 1) {
        const int m = static_cast<int>(fila.segundos.size());
        plan.clips.push_back(fila.segundos[static_cast<std::size_t>(sorteo(m))]);
    }
    return plan;
}
