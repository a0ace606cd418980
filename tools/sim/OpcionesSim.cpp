#include "tools/sim/OpcionesSim.h"

#include <charconv>
#include <filesystem>
#include <initializer_list>

namespace {

bool Entero(const std::string& texto, long long minimo, long long maximo, long long& valor)
{
    const char* fin = texto.data() + texto.size();
    const auto [resto, ec] = std::from_chars(texto.data(), fin, valor);
    return ec == std::errc() && resto == fin && valor >= minimo && valor <= maximo;
}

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
    std::size_t inicio = 0;
    for (int asiento = 1; asiento <= 3; ++asiento) {
        const auto coma = texto.find(',', inicio);
        if ((asiento < 3) == (coma == std::string::npos)) return false;
        long long n = 0;
        const std::string pieza =
            texto.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio);
        if (!Entero(pieza, 1, 12, n) || (n - 1) % 3 + 1 != asiento) return false;
        personajes[static_cast<std::size_t>(asiento - 1)] = static_cast<int>(n);
        inicio = coma + 1;
    }
    return true;
}

}  // namespace

std::optional<OpcionesSim> LeeOpcionesSim(const std::vector<std::string>& argumentos,
                                          std::string& error)
{
    OpcionesSim o;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string opcion = argumentos[i];
        std::string valor;
        const auto igual = opcion.find('=');
        if (opcion.starts_with("--") && igual != std::string::npos) {
            valor = opcion.substr(igual + 1);
            opcion.resize(igual);
        } else if (i + 1 < argumentos.size()) {
            valor = argumentos[++i];
        } else {
            error = opcion.starts_with("--") ? "falta el valor de " + opcion
                                             : "argumento no reconocido: " + opcion;
            return std::nullopt;
        }
        const auto malo = [&](const char* admite) {
            error = "valor no válido para " + opcion + ": \"" + valor + "\" (" + admite + ")";
            return std::nullopt;
        };
        long long n = 0;
        if (opcion == "--partidas") {
            if (!Entero(valor, 1, 100000000, n)) return malo("un número de 1 en adelante");
            o.partidas = static_cast<int>(n);
        } else if (opcion == "--semilla") {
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
            if (valor.empty() || valor.find('/') != std::string::npos)
                return malo("el nombre de una partida salvada");
            o.cargar = valor;
        } else if (opcion == "--personajes") {
            if (!LeePersonajes(valor, o.personajes))
                return malo(
                    "tres personajes de 1 a 12 separados por comas, cada uno en su asiento");
        } else if (opcion == "--asientos") {
            if (valor != "personajes" && valor != "azar") return malo("personajes o azar");
            o.asientosAlAzar = valor == "azar";
        } else if (opcion == "--razones") {
            if (!Entero(valor, 0, 1000, n)) return malo("de 0 a 1000");
            o.razones = static_cast<int>(n);
        } else if (opcion == "--historial" || opcion == "--carpeta") {
            if (valor.empty()) return malo("un nombre de fichero o carpeta");
            // Absolute now, before anything changes the current folder.
            const std::string ruta = std::filesystem::absolute(valor).string();
            (opcion == "--historial" ? o.historial : o.carpeta) = ruta;
        } else if (opcion == "--humano") {
            if (valor.starts_with("guion:") && valor.size() > 6) {
                o.humano = "guion";
                o.guion = std::filesystem::absolute(valor.substr(6)).string();
            } else if (valor == "jugador" || valor == "azar" || valor == "legal") {
                o.humano = valor;
            } else {
                return malo("jugador, azar, legal o guion:FICHERO");
            }
        } else {
            error = "opción desconocida: " + opcion;
            return std::nullopt;
        }
    }
    return o;
}
