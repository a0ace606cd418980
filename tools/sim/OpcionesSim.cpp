/*
 * Turns the argument list into a checked OpcionesSim, or into nothing and a message. One pass
 * splits each option from its value, checks the value against its range or word list and stores it
 * at once, so a repeated option keeps its last value. Combinations are judged after the pass, from
 * the final values and from flags that remember which options were written, so contradictions are
 * found in whatever order they come. Help cuts the pass short and skips that last check.
 */
#include "tools/sim/OpcionesSim.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "players/Maestro.h"

namespace {

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12x" leaves resto short of fin, and an empty text or a leading blank or plus sign fails
// outright. valor may already hold the number when the range check refuses it, so callers use it
// only on true.
bool Entero(const std::string& texto, long long minimo, long long maximo, long long& valor)
{
    const char* fin = texto.data() + texto.size();
    const auto [resto, ec] = std::from_chars(texto.data(), fin, valor);
    return ec == std::errc() && resto == fin && valor >= minimo && valor <= maximo;
}

// For sets with gaps, which a range can't express: 2 lies within the 0..9 asked of --vacas but is
// not one of 0, 1 and 3.
bool Uno(long long valor, std::initializer_list<long long> admitidos)
{
    for (const long long a : admitidos)
        if (a == valor) return true;
    return false;
}

// "A,B,C": the characters of seats 1, 2 and 3; character k can only sit in
// seat (k - 1) mod 3 + 1.
bool LeePersonajes(const std::string& texto, std::array<int, 3>& personajes)
{
    // Seats are filled as they are read, so a refusal can leave the array half changed; the caller
    // then drops the whole OpcionesSim.
    std::size_t inicio = 0;
    for (int asiento = 1; asiento <= 3; ++asiento) {
        const auto coma = texto.find(',', inicio);
        // A comma must follow the first two pieces and not the third: "1,2" fails at seat 2 and
        // "1,2,3,4" at seat 3.
        if ((asiento < 3) == (coma == std::string::npos)) return false;
        long long n = 0;
        const std::string pieza =
            texto.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio);
        // Character 4 gives (4 - 1) % 3 + 1 = 1 and may only come first; 12 gives 11 % 3 + 1 = 3
        // and may only come last.
        if (!Entero(pieza, 1, 12, n) || (n - 1) % 3 + 1 != asiento) return false;
        personajes[static_cast<std::size_t>(asiento - 1)] = static_cast<int>(n);
        // After the third piece coma is npos and this wraps round to 0, which does no harm because
        // the loop ends there.
        inicio = coma + 1;
    }
    return true;
}

// Every option but --help takes a value.
const std::string_view kOpciones[] = {
    "--partidas",    "--semilla",   "--piedras",        "--vacas",        "--reyes",
    "--treintayuna", "--nivel",     "--salvar-en-mano", "--cargar",       "--personajes",
    "--asientos",    "--companero", "--rivales",        "--pareja-rival", "--rasgos-nivel",
    "--lado-nivel",  "--igualar",   "--razones",        "--historial",    "--carpeta",
    "--humano",      "--muestras",  "--asiento-humano"};

// The position is the index into rasgosNivel, and PonRasgosSim lists a character's traits in this
// same order; changing one order without the other would move the wrong trait.
const char* const kRasgos[] = {"astucia", "senas", "farol", "mus"};

// "ninguno", or trait names separated by commas.
bool LeeRasgos(const std::string& texto, std::array<bool, 4>& rasgos)
{
    // The list replaces the default of all four: "farol,mus" leaves {false, false, true, true}.
    rasgos = {};
    if (texto == "ninguno") return true;
    std::size_t inicio = 0;
    // The <= lets an empty piece at the end be seen and refused: in "mus," the second piece starts
    // at 4, the size of the text. After a last piece that is not empty, inicio is size + 1 and the
    // loop ends.
    while (inicio <= texto.size()) {
        const auto coma = std::min(texto.find(',', inicio), texto.size());
        const std::string pieza = texto.substr(inicio, coma - inicio);
        bool conocido = false;
        for (std::size_t r = 0; r < rasgos.size(); ++r) {
            if (pieza != kRasgos[r]) continue;
            // A trait already set counts as unknown, so "mus,mus" is refused.
            conocido = !rasgos[r];
            rasgos[r] = true;
        }
        if (!conocido) return false;
        inicio = coma + 1;
    }
    return true;
}

// Options that contradict each other, or that name characters nobody plays.
std::string Incompatibles(const OpcionesSim& o, bool asientos, bool companero, bool rivales,
                          bool personajes, bool muestras)
{
    // These options write the same fields, so together the last one written would silently win.
    if (asientos && (companero || rivales))
        return "--asientos no se combina con --companero ni con --rivales";
    const bool hayPersonajes = !o.rivalesAlAzar || o.companero == "personaje";
    if (o.parejaRival > 0 && o.rivalesAlAzar)
        return "--pareja-rival necesita a los personajes en los asientos 1 y 3";
    if (personajes && !hayPersonajes)
        return "--personajes no sirve sin ningún personaje en la mesa";
    // Judged by value and not by whether the options were written: naming all four traits, or
    // --lado-nivel ambos, equals the default and passes.
    const bool nivelParcial =
        o.ladoNivel != 0 || o.rasgosNivel != std::array<bool, 4>{true, true, true, true};
    if (nivelParcial && !hayPersonajes)
        return "--rasgos-nivel y --lado-nivel no sirven sin ningún personaje en la mesa";
    if (muestras && !o.HayMaestro()) return "--muestras no sirve sin ningún maestro en la mesa";
    if (o.asientoHumano != 0 && o.HayMaestro())
        return "--asiento-humano distinto de 0 aún no se combina con el maestro";
    // An empty text means that nothing clashes.
    return {};
}

}  // namespace

// The help below is a fixed text, so this stops the build when the constant changes and the help
// has not followed.
static_assert(kMuestrasMaestro == 200, "la ayuda de --muestras dice 200");

const char* const kUsoSim =
    "uso: borinda-sim [opciones]\n"
    "Juega partidas enteras sin ventanas y escribe un informe \"clave: valor\".\n"
    "  --partidas N              partidas que se juegan (100)\n"
    "  --semilla S               semilla del sorteo (1)\n"
    "  --piedras 30|40  --vacas 0|1|3  --reyes 4|8  --treintayuna si|no\n"
    "  --nivel 0..3              nivel de juego (2)\n"
    "  --personajes A,B,C        personajes de los asientos 1, 2 y 3 (1,2,3)\n"
    "  --asiento-humano 0..3     el asiento de la persona (0); los asientos que\n"
    "                            nombran las demás opciones cuentan desde él\n"
    "  --humano jugador|azar|legal|maestro|guion:FICHERO   el asiento 0 (jugador)\n"
    "  --companero personaje|legal|jugador|maestro el asiento 2 (personaje)\n"
    "  --rivales personajes|legal|maestros         los asientos 1 y 3 (personajes)\n"
    "  --muestras N              repartos por decisión del maestro (200)\n"
    "  --asientos personajes|azar                  los asientos 1..3 a la vez\n"
    "  --pareja-rival K          los rasgos del personaje K en los asientos 1 y 3\n"
    "  --rasgos-nivel R,R...     el nivel solo mueve esos rasgos (astucia, senas, farol,\n"
    "                            mus) o ninguno\n"
    "  --lado-nivel rivales|companero|ambos   el nivel solo mueve ese lado\n"
    "  --igualar respuestas|mus|todo   la pareja del asiento 0 decide como la otra\n"
    "  --razones N               razones por pareja en el informe (5)\n"
    "  --historial FICHERO       escribe la transcripción\n"
    "  --carpeta CARPETA         carpeta de trabajo (Datos/ y Partidas/)\n"
    "  --salvar-en-mano N        salva y sale en la mano N de la primera partida\n"
    "  --cargar PARTIDA.sav      continúa una partida salvada\n"
    "  --help                    esta ayuda\n";

// Expects the arguments without the program's name. When it returns options after a full pass,
// error is empty; after --help it is left as it came.
std::optional<OpcionesSim> LeeOpcionesSim(const std::vector<std::string>& argumentos,
                                          std::string& error)
{
    OpcionesSim o;
    // Needed because the values can't tell an option left out from one written with its default,
    // such as --companero personaje.
    bool asientos = false, companero = false, rivales = false, personajes = false, muestras = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string opcion = argumentos[i];
        // Whatever follows is not looked at, but a bad argument before it has already been
        // reported.
        if (opcion == "--help" || opcion == "-h") {
            o.ayuda = true;
            return o;
        }
        if (!opcion.starts_with("--")) {
            error = "argumento no reconocido: " + opcion;
            return std::nullopt;
        }
        std::string valor;
        // Only the first equals sign separates, so "--historial=a=b" keeps "a=b" as its value. The
        // value is copied before resize cuts it off.
        const auto igual = opcion.find('=');
        const bool conIgual = igual != std::string::npos;
        if (conIgual) {
            valor = opcion.substr(igual + 1);
            opcion.resize(igual);
        }
        // Checked before a value is taken, so a mistyped last option is called unknown and not
        // short of a value. A new option needs its name in kOpciones and a branch below: with the
        // name alone, its value would be swallowed without a word.
        if (std::find(std::begin(kOpciones), std::end(kOpciones), opcion) == std::end(kOpciones)) {
            error = "opción desconocida: " + opcion;
            return std::nullopt;
        }
        if (!conIgual) {
            if (i + 1 == argumentos.size()) {
                error = "falta el valor de " + opcion;
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like: in "--semilla --nivel" the value
            // is "--nivel", which then fails as a number.
            valor = argumentos[++i];
        }
        // Captures by reference, so the message shows the option already cut at its equals sign.
        // The nullopt it returns becomes the empty result of the function.
        const auto malo = [&](const char* admite) {
            error = "valor no válido para " + opcion + ": \"" + valor + "\" (" + admite + ")";
            return std::nullopt;
        };
        long long n = 0;
        if (opcion == "--partidas") {
            // The upper limit fits an int, so the cast below loses nothing.
            if (!Entero(valor, 1, 100000000, n)) return malo("un número de 1 en adelante");
            o.partidas = static_cast<int>(n);
        } else if (opcion == "--semilla") {
            // Read as a signed number, so seeds end at INT64_MAX and the unsigned cast keeps the
            // value.
            if (!Entero(valor, 0, INT64_MAX, n)) return malo("un número de 0 en adelante");
            o.semilla = static_cast<std::uint64_t>(n);
        } else if (opcion == "--piedras") {
            if (!Entero(valor, 0, 99, n) || !Uno(n, {30, 40})) return malo("30 o 40");
            o.piedras = static_cast<int>(n);
        } else if (opcion == "--vacas") {
            if (!Entero(valor, 0, 9, n) || !Uno(n, {0, 1, 3})) return malo("0, 1 o 3");
            o.vacas = static_cast<int>(n);
        } else if (opcion == "--reyes") {
            if (!Entero(valor, 0, 9, n) || !Uno(n, {4, 8})) return malo("4 u 8");
            o.reyes = static_cast<int>(n);
        } else if (opcion == "--treintayuna") {
            if (valor != "si" && valor != "no") return malo("si o no");
            o.treintaYUna = valor == "si";
        } else if (opcion == "--nivel") {
            if (!Entero(valor, 0, 3, n)) return malo("de 0 a 3");
            o.nivel = static_cast<int>(n);
        } else if (opcion == "--salvar-en-mano") {
            if (!Entero(valor, 1, 100000000, n)) return malo("un número de 1 en adelante");
            o.salvarEnMano = static_cast<int>(n);
        } else if (opcion == "--cargar") {
            // main joins this name to the Partidas folder, so it has to be a bare file name;
            // whether the file exists is checked there.
            if (valor.empty() || valor.find('/') != std::string::npos)
                return malo("el nombre de una partida salvada");
            o.cargar = valor;
        } else if (opcion == "--personajes") {
            if (!LeePersonajes(valor, o.personajes))
                return malo(
                    "tres personajes de 1 a 12 separados por comas, cada uno en su asiento");
            personajes = true;
        } else if (opcion == "--asientos") {
            if (valor != "personajes" && valor != "azar") return malo("personajes o azar");
            // Sets both sides at once: azar gives random opponents and a legal partner.
            o.rivalesAlAzar = valor == "azar";
            o.companero = valor == "azar" ? "legal" : "personaje";
            asientos = true;
        } else if (opcion == "--companero") {
            if (valor != "personaje" && valor != "legal" && valor != "jugador" &&
                valor != "maestro")
                return malo("personaje, legal, jugador o maestro");
            o.companero = valor;
            companero = true;
        } else if (opcion == "--rivales") {
            if (valor != "personajes" && valor != "legal" && valor != "maestros")
                return malo("personajes, legal o maestros");
            // Both flags are written each time, so a later --rivales fully replaces an earlier
            // one.
            o.rivalesAlAzar = valor == "legal";
            o.rivalesMaestros = valor == "maestros";
            rivales = true;
        } else if (opcion == "--pareja-rival") {
            if (!Entero(valor, 1, 12, n)) return malo("un personaje de 1 a 12");
            o.parejaRival = static_cast<int>(n);
        } else if (opcion == "--rasgos-nivel") {
            if (!LeeRasgos(valor, o.rasgosNivel))
                return malo("ninguno, o astucia, senas, farol y mus separados por comas");
        } else if (opcion == "--lado-nivel") {
            if (valor != "rivales" && valor != "companero" && valor != "ambos")
                return malo("rivales, companero o ambos");
            o.ladoNivel = valor == "rivales" ? 1 : valor == "companero" ? 2 : 0;
        } else if (opcion == "--igualar") {
            if (valor != "respuestas" && valor != "mus" && valor != "todo")
                return malo("respuestas, mus o todo");
            o.igualaRespuestas = valor != "mus";
            o.igualaMus = valor != "respuestas";
        } else if (opcion == "--razones") {
            if (!Entero(valor, 0, 1000, n)) return malo("de 0 a 1000");
            o.razones = static_cast<int>(n);
        } else if (opcion == "--historial" || opcion == "--carpeta") {
            // An empty text stored here would mean no transcript, or a temporary folder, and the
            // option would be lost in silence.
            if (valor.empty()) return malo("un nombre de fichero o carpeta");
            // Absolute now, before anything changes the current folder.
            const std::string ruta = std::filesystem::absolute(valor).string();
            (opcion == "--historial" ? o.historial : o.carpeta) = ruta;
        } else if (opcion == "--humano") {
            // The prefix has 6 characters, so "guion:" with no name after it falls through to the
            // error. The file itself is opened later, in main.
            if (valor.starts_with("guion:") && valor.size() > 6) {
                o.humano = "guion";
                o.guion = std::filesystem::absolute(valor.substr(6)).string();
            } else if (valor == "jugador" || valor == "azar" || valor == "legal" ||
                       valor == "maestro") {
                o.humano = valor;
            } else {
                return malo("jugador, azar, legal, maestro o guion:FICHERO");
            }
        } else if (opcion == "--asiento-humano") {
            if (!Entero(valor, 0, 3, n)) return malo("de 0 a 3");
            o.asientoHumano = static_cast<int>(n);
        } else if (opcion == "--muestras") {
            // The joined text is a temporary that lasts until the end of the return statement, by
            // which time malo has copied it into error. The minimum is 1 because a stored 0 stands
            // for the default count.
            if (!Entero(valor, 1, kMaximoMuestrasMaestro, n))
                return malo(("de 1 a " + std::to_string(kMaximoMuestrasMaestro)).c_str());
            o.muestras = static_cast<int>(n);
            muestras = true;
        }
    }
    // Runs even when the pass found nothing wrong, and its result replaces whatever error held.
    error = Incompatibles(o, asientos, companero, rivales, personajes, muestras);
    if (!error.empty()) return std::nullopt;
    return o;
}
