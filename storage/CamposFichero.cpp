/*
 * Cuts the bytes of a file into fields, splits a field into key and value, and converts values.
 * The conversions are stacked: ValorDeCampo removes blanks and lets NumeroInicial read the leading
 * number, NumeroDeCampo rounds it and checks its range, and the 16 and 32-bit forms supply their
 * limits. Text without a number gives 0, so an empty optional tells only of a number that does not
 * fit.
 */
#include "storage/CamposFichero.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool EsBlanco(char c)
{
    return c == ' ' || c == '\t';
}
bool EsFinDeLinea(char c)
{
    return c == '\r' || c == '\n';
}
bool EsCifra(char c)
{
    return c >= '0' && c <= '9';
}

// The number at the start of a text with its blanks removed; 0 when there is none.
double NumeroInicial(const std::string& t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t inicioCifras = i;
    while (i < t.size() && EsCifra(t[i]))
        ++i;
    // Digits on either side of the point are enough: "5." and ".5" are numbers, while "." or "-"
    // alone gives 0.
    bool hayCifras = i > inicioCifras;
    if (i < t.size() && t[i] == '.') {
        ++i;
        const std::size_t inicioDecimales = i;
        while (i < t.size() && EsCifra(t[i]))
            ++i;
        hayCifras = hayCifras || i > inicioDecimales;
    }
    if (!hayCifras) return 0.0;
    std::string numero = t.substr(0, i);
    // An exponent counts only when digits follow it; "D" is the old double exponent.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        const std::size_t inicioExponente = j;
        while (j < t.size() && EsCifra(t[j]))
            ++j;
        // strtod does not know "D", so the exponent is rewritten with "e": "1.5D2" becomes
        // "1.5e2", which is 150. In "3e+" no digits follow, so the result is 3.
        if (j > inicioExponente) numero += "e" + t.substr(i + 1, j - i - 1);
    }
    return std::strtod(numero.c_str(), nullptr);
}

}  // namespace

std::vector<std::string> CamposDelimitados(std::string_view bytes)
{
    std::vector<std::string> campos;
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        while (i < n && EsBlanco(bytes[i]))
            ++i;
        // Blanks at the very end of the bytes make no field of their own.
        if (i >= n) break;
        std::string_view campo;
        if (bytes[i] == '"') {
            // Commas inside the quotes do not split: "a,b",c gives the fields a,b and c.
            const std::size_t desde = ++i;
            while (i < n && bytes[i] != '"' && !EsFinDeLinea(bytes[i]))
                ++i;
            campo = bytes.substr(desde, i - desde);
            if (i < n && bytes[i] == '"') ++i;
            while (i < n && bytes[i] != ',' && !EsFinDeLinea(bytes[i]))
                ++i;
        } else {
            const std::size_t desde = i;
            while (i < n && bytes[i] != ',' && !EsFinDeLinea(bytes[i]))
                ++i;
            campo = bytes.substr(desde, i - desde);
        }
        // The delimiter that ended the field: a comma, or a line end (CR LF as one).
        if (i < n && bytes[i] == ',') {
            ++i;
        } else if (i < n && bytes[i] == '\r') {
            ++i;
            if (i < n && bytes[i] == '\n') ++i;
        } else if (i < n && bytes[i] == '\n') {
            ++i;
        }
        // Empty fields count: "a,,b" gives three and a blank line gives one, but a delimiter that
        // ends the bytes adds none after it.
        campos.emplace_back(campo);
    }
    return campos;
}

std::optional<ClaveValor> SeparaClave(std::string_view campo, std::size_t tope)
{
    const std::size_t igual = campo.find('=');
    if (igual == std::string_view::npos || igual == 0) return std::nullopt;
    // Later equals signs stay in the value: "a=b=c" gives "a" and "b=c". A field that ends at its
    // "=" gives an empty value.
    return ClaveValor{std::string(campo.substr(0, igual)),
                      std::string(campo.substr(igual + 1, tope))};
}

std::optional<double> ValorDeCampo(std::string_view valor)
{
    std::string sinBlancos;
    for (const char c : valor) {
        // Blanks go even between digits, so "1 234" reads as 1234.
        if (!EsBlanco(c) && !EsFinDeLinea(c)) sinBlancos += c;
    }
    const double numero = NumeroInicial(sinBlancos);
    // A number such as "1e999" comes back from strtod as infinity.
    if (!std::isfinite(numero)) return std::nullopt;
    return numero;
}

std::optional<std::int64_t> NumeroDeCampo(std::string_view valor, std::int64_t minimo,
                                          std::int64_t maximo)
{
    const auto leido = ValorDeCampo(valor);
    if (!leido) return std::nullopt;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double numero = std::nearbyint(*leido);
    // The range is tested after rounding: for 16 bits, 32767.4 becomes 32767 and fits, while
    // 32767.5 goes to 32768 and is refused.
    if (numero < static_cast<double>(minimo) || numero > static_cast<double>(maximo)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(numero);
}

std::optional<std::int16_t> Entero16DeCampo(std::string_view valor)
{
    const auto n = NumeroDeCampo(valor, std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max());
    if (!n) return std::nullopt;
    return static_cast<std::int16_t>(*n);
}

std::optional<std::int32_t> Entero32DeCampo(std::string_view valor)
{
    const auto n = NumeroDeCampo(valor, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
    if (!n) return std::nullopt;
    return static_cast<std::int32_t>(*n);
}

std::optional<bool> BooleanoDeCampo(std::string_view valor)
{
    const auto n = ValorDeCampo(valor);
    if (!n) return std::nullopt;
    // The value is not rounded first, so 0.4 is true. A word such as "Verdadero" has no leading
    // number and gives false.
    return *n != 0.0;
}

bool MismaClaveSinMayusculas(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds A to Z alone, whatever the locale; other bytes, accented letters among them, must
        // be equal.
        auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (minuscula(a[i]) != minuscula(b[i])) return false;
    }
    return true;
}
