#include "storage/TablaRecords.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "storage/CamposFichero.h"
#include "storage/FicheroAnsi.h"
#include "storage/NumeroImpreso.h"

TablaDeRecords TablaRecordsPorDefecto()
{
    TablaDeRecords tabla;
    for (int fila = 0; fila < kFilasVisibles; ++fila) {
        tabla[fila] = FilaRecord{"Jugador " + std::to_string(fila),
                                 "1 - 1 - 2023",
                                 "P=0 J=2 V=2",
                                 "P=0 J=2 V=2",
                                 "Avanzado",
                                 4500 - 300 * fila};
    }
    return tabla;
}

std::int32_t PuntosDelResultado(const ResultadoPareja& nosotros, const ResultadoPareja& ellos,
                                int dificultad)
{
    // The LL factors make the products 64-bit. With 1 cow, 2 games and 10 stones against 0, 1 and
    // 5, this is 81680 - 420 = 81260; at difficulty 80 the result is 81260 x 512000 / 1000000 =
    // 41605. Dividing last drops only the final fraction.
    const std::int64_t bruto = nosotros.vacas * 80000LL + nosotros.juegos * 800LL +
                               nosotros.piedras * 8LL -
                               (ellos.vacas * 40000LL + ellos.juegos * 400LL + ellos.piedras * 4LL);
    if (bruto <= 0) return 0;
    const std::int64_t d = dificultad;
    return static_cast<std::int32_t>(bruto * d * d * d / 1'000'000);
}

std::string TextoTanteoRecords(const ResultadoPareja& pareja)
{
    return "P=" + std::to_string(pareja.piedras) + "  J=" + std::to_string(pareja.juegos) +
           "  V=" + std::to_string(pareja.vacas);
}

std::vector<std::string> LineasRecords(const TablaDeRecords& tabla)
{
    std::vector<std::string> lineas = {kCabeceraRecords};
    for (int fila = 0; fila < kFilasVisibles; ++fila) {
        const FilaRecord& f = tabla[fila];
        lineas.push_back("Posicion=" + NumeroImpreso(std::int64_t{fila}));
        lineas.push_back("NombreJugadorHumano=" + f.nombre);
        lineas.push_back("Fecha=" + f.fecha);
        lineas.push_back("TanteoNosotros=" + f.tanteoNosotros);
        lineas.push_back("TanteoEllos=" + f.tanteoEllos);
        lineas.push_back("Nivel=" + f.nivel);
        lineas.push_back("Puntos=" + NumeroImpreso(std::int64_t{f.puntos}));
        lineas.push_back(std::string(23, '-'));
    }
    return lineas;
}

Lectura LeeRecordsDeBytes(std::string_view bytes, TablaDeRecords& tabla)
{
    int fila = 0;
    int filasConPuntos = 0;
    bool algunaClave = false;
    const auto noCabe = [](const std::string& campo) {
        return Lectura{"se detuvo en «" + Cp1252AUtf8(campo) + "», un número que no cabe"};
    };
    for (const std::string& campo : CamposDelimitados(bytes)) {
        const auto par = SeparaClave(campo, kTopeValorRecords);
        if (par) {
            const std::string& clave = par->clave;
            FilaRecord& f = tabla[static_cast<std::size_t>(fila)];
            bool conocida = true;
            if (clave == "Posicion") {
                const auto n = Entero16DeCampo(par->valor);
                if (!n) return noCabe(campo);
                fila = *n;
            } else if (clave == "NombreJugadorHumano") {
                f.nombre = Cp1252AUtf8(par->valor);
            } else if (clave == "Fecha") {
                f.fecha = Cp1252AUtf8(par->valor);
            } else if (clave == "TanteoNosotros") {
                f.tanteoNosotros = Cp1252AUtf8(par->valor);
            } else if (clave == "TanteoEllos") {
                f.tanteoEllos = Cp1252AUtf8(par->valor);
            } else if (clave == "Nivel") {
                f.nivel = Cp1252AUtf8(par->valor);
            } else if (clave == "Puntos") {
                const auto n = Entero32DeCampo(par->valor);
                if (!n) return noCabe(campo);
                f.puntos = *n;
                ++filasConPuntos;
            } else {
                conocida = false;
            }
            algunaClave = algunaClave || conocida;
        }
        if (fila < 0 || fila > kFilaOculta) fila = kFilaOculta;
    }
    if (!algunaClave) return {"no tiene ninguna fila de récords"};
    const std::size_t inicio = bytes.find_first_not_of(" \t\r\n");
    if (inicio != std::string_view::npos && bytes.substr(inicio).starts_with(kCabeceraRecords)) {
        if (filasConPuntos < kFilasVisibles) {
            return {"se acaba tras " + std::to_string(filasConPuntos) + " de sus " +
                    std::to_string(kFilasVisibles) + " filas"};
        }
        if (!bytes.ends_with('\n')) return {"se acaba a mitad de su última línea"};
    }
    return {};
}

int OrdenaRecords(TablaDeRecords& tabla, int filaSeguida)
{
    // A stable sort: a plain exchange sort would let two equal older rows swap
    // places whenever a better result is inserted above them.
    std::array<int, kFilasVisibles> orden;
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(),
                     [&](int a, int b) { return tabla[a].puntos > tabla[b].puntos; });
    // Starting from a full copy keeps the hidden row, which the loop never writes. If row 14 of
    // the default table gets 4200 points, it ends in row 2, below the older 4200, and 2 is
    // returned; a filaSeguida outside the sorted rows comes back unchanged.
    TablaDeRecords ordenada = tabla;
    int nuevaFila = filaSeguida;
    for (int i = 0; i < kFilasVisibles; ++i) {
        ordenada[i] = tabla[orden[i]];
        if (orden[i] == filaSeguida) nuevaFila = i;
    }
    tabla = std::move(ordenada);
    return nuevaFila;
}
