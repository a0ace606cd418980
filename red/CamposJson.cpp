/*
 * Turns the bytes of a message into checked values. Abre refuses text that is too long, malformed,
 * not an object or with a repeated key, and otherwise hands back a reader. The typed methods find
 * their field through Campo, which also notes it in leidos_, and check it before handing a value
 * over. Falla keeps the first fault in rechazo_, and from then on Campo gives null, so later reads
 * fail and leave their outputs alone. Cierra has to come last, since it refuses each key that is
 * not in leidos_ by then.
 */
#include "red/CamposJson.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace Red {

using nlohmann::json;

namespace {

// The code points of `texto`, or nothing when it is not well-formed UTF-8.
std::optional<std::vector<char32_t>> PuntosDeCodigo(std::string_view texto)
{
    std::vector<char32_t> puntos;
    for (std::size_t i = 0; i < texto.size();) {
        const auto b = static_cast<unsigned char>(texto[i]);
        // The high bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte (0x80 to 0xBF) cannot start a character and gives 0, as does anything
        // from 0xF8 up.
        const int largo = b < 0x80           ? 1
                          : (b >> 5) == 0x6  ? 2
                          : (b >> 4) == 0xE  ? 3
                          : (b >> 3) == 0x1E ? 4
                                             : 0;
        if (largo == 0 || i + largo > texto.size()) return std::nullopt;
        // The mask drops the length bits: for two bytes 0x7F >> 2 is 0x1F. So C3 A9 starts as 3,
        // and the loop makes it (3 << 6) | 0x29 = 0xE9, «é».
        char32_t punto = largo == 1 ? b : b & (0x7F >> largo);
        for (int k = 1; k < largo; ++k) {
            const auto c = static_cast<unsigned char>(texto[i + k]);
            if ((c >> 6) != 0x2) return std::nullopt;
            punto = (punto << 6) | (c & 0x3F);
        }
        // The least code point each length may carry, indexed by largo; entry 0 is only filler.
        // Without it C0 80 would pass as a second spelling of zero. The surrogates, D800 to DFFF,
        // are no characters by themselves and are refused too.
        constexpr char32_t kMinimo[] = {0, 0, 0x80, 0x800, 0x10000};
        if (punto < kMinimo[largo] || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF))
            return std::nullopt;
        puntos.push_back(punto);
        i += largo;
    }
    return puntos;
}

// Controls, line and paragraph separators, and the marks that turn the
// direction of the text around it (a name could reverse the one after it).
bool Invisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

std::string Comillas(std::string_view texto)
{
    return "«" + std::string(texto) + "»";
}

}  // namespace

bool NombreValido(std::string_view texto)
{
    // The length is counted in code points, not bytes: «ñ» is one character here, though it takes
    // two bytes. Malformed UTF-8 is no name at all.
    const auto puntos = PuntosDeCodigo(texto);
    if (!puntos || puntos->empty() || puntos->size() > kLargoMaximoNombre) return false;
    if (std::any_of(puntos->begin(), puntos->end(), Invisible)) return false;
    return std::any_of(puntos->begin(), puntos->end(), [](char32_t c) { return c != U' '; });
}

std::string TipoMostrable(std::string_view tipo)
{
    return NombreValido(tipo) ? Comillas(tipo) : "de ese tipo";
}

std::optional<CamposJson> CamposJson::Abre(std::string_view texto, Rechazo& rechazo)
{
    // Measured before parsing, so an oversized message costs no more than this comparison.
    if (texto.size() > kTamanoMaximoMensaje) {
        rechazo = {CodigoRechazo::Tamano, "El mensaje ocupa " + std::to_string(texto.size()) +
                                              " bytes; el máximo es " +
                                              std::to_string(kTamanoMaximoMensaje)};
        return std::nullopt;
    }
    // nlohmann keeps the last of two equal keys in silence; one message with
    // two meanings is refused instead.
    std::vector<std::set<std::string>> claves;
    bool repetida = false;
    // claves is a stack with one set of keys for each object still open, so only keys of the same
    // object clash: {"a":{"x":1},"b":{"x":2}} passes and {"x":1,"x":2} sets repetida. It returns
    // true throughout because false would make the parser drop the value.
    const json::parser_callback_t vigila = [&](int, json::parse_event_t evento, json& valor) {
        if (evento == json::parse_event_t::object_start) claves.emplace_back();
        if (evento == json::parse_event_t::object_end) claves.pop_back();
        if (evento == json::parse_event_t::key && !claves.empty() &&
            !claves.back().insert(valor.get<std::string>()).second)
            repetida = true;
        return true;
    };
    // The last argument turns exceptions off: bad text comes back as a discarded value, which has
    // to be looked at before anything else is asked of it.
    json objeto = json::parse(texto.begin(), texto.end(), vigila, false);
    if (objeto.is_discarded()) {
        rechazo = {CodigoRechazo::Formato, "El mensaje no es JSON bien formado en UTF-8"};
        return std::nullopt;
    }
    if (repetida) {
        rechazo = {CodigoRechazo::Formato, "El mensaje repite un campo"};
        return std::nullopt;
    }
    if (!objeto.is_object()) {
        rechazo = {CodigoRechazo::Formato, "El mensaje ha de ser un objeto JSON"};
        return std::nullopt;
    }
    CamposJson campos(std::move(objeto), "del mensaje");
    // Reading it through Campo notes «tipo» as read, or Cierra would refuse it in every message.
    // When it is missing, the reader's own fault goes away with the reader, and the caller gets
    // the reason below instead.
    const json* tipo = campos.Campo("tipo");
    if (tipo == nullptr || !tipo->is_string()) {
        rechazo = {CodigoRechazo::Formato, "El mensaje no dice su «tipo» con un texto"};
        return std::nullopt;
    }
    campos.tipo_ = tipo->get<std::string>();
    return campos;
}

// Does not throw on a value that is no object: the fault is kept, and whoever builds the reader
// has to ask Bien. «del elemento 2 de «x»» loses its first four characters and is reported as «El
// elemento 2 de «x»...», so `donde` must be at least that long.
CamposJson::CamposJson(json objeto, std::string donde)
    : objeto_(std::move(objeto)), donde_(std::move(donde))
{
    // `donde` begins "del ".
    if (!objeto_.is_object()) Falla("el " + donde_.substr(4) + " ha de ser un objeto JSON");
}

std::string CamposJson::De(const char* campo) const
{
    return "el campo «" + std::string(campo) + "» " + donde_;
}

bool CamposJson::Falla(std::string motivo, CodigoRechazo codigo)
{
    // Later faults are dropped, as they may only follow from the first. The capital is made on one
    // byte, so a reason should begin with an ASCII letter: «falta el campo» becomes «Falta el
    // campo». The result is false in either case, so that callers can return it directly.
    if (!rechazo_) {
        motivo[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(motivo[0])));
        rechazo_ = Rechazo{codigo, std::move(motivo)};
    }
    return false;
}

bool CamposJson::Hereda(const CamposJson& anidado)
{
    // True speaks for the nested reader alone, even if this one had already failed. Fallo may only
    // be called once Bien is false, as there is no reason to give before that.
    return anidado.Bien() || Falla(anidado.Fallo().motivo, anidado.Fallo().codigo);
}

const json* CamposJson::Campo(const char* campo)
{
    if (rechazo_) return nullptr;
    // Noted before the search and whatever its type turns out to be. The pointer returned looks
    // into objeto_, so it must not outlive this reader.
    leidos_.emplace_back(campo);
    const auto donde = objeto_.find(campo);
    if (donde == objeto_.end()) {
        Falla("falta " + De(campo));
        return nullptr;
    }
    return &*donde;
}

bool CamposJson::Entero(const char* campo, int minimo, int maximo, int& valor)
{
    const json* v = Campo(campo);
    if (v == nullptr) return false;
    // A float or a boolean is not a whole number, even 2.0 or true.
    if (!v->is_number_integer()) return Falla(De(campo) + " ha de ser un número entero");
    // A number above the range of long long would turn negative in the cast: 18446744073709551615
    // would become -1 and could pass. Capped at 2^40 it still lies beyond any int bound, so the
    // range check refuses it.
    const auto n =
        v->is_number_unsigned()
            ? static_cast<long long>(std::min<std::uint64_t>(v->get<std::uint64_t>(), 1ULL << 40))
            : v->get<long long>();
    if (n < minimo || n > maximo)
        return Falla(De(campo) + " ha de estar entre " + std::to_string(minimo) + " y " +
                     std::to_string(maximo));
    valor = static_cast<int>(n);
    return true;
}

bool CamposJson::Booleano(const char* campo, bool& valor)
{
    const json* v = Campo(campo);
    if (v == nullptr) return false;
    if (!v->is_boolean()) return Falla(De(campo) + " ha de ser true o false");
    valor = v->get<bool>();
    return true;
}

bool CamposJson::Nombre(const char* campo, std::string& valor)
{
    const json* v = Campo(campo);
    if (v == nullptr) return false;
    if (!v->is_string()) return Falla(De(campo) + " ha de ser un texto");
    if (!NombreValido(v->get_ref<const std::string&>()))
        return Falla(De(campo) + " ha de tener de 1 a " + std::to_string(kLargoMaximoNombre) +
                     " caracteres, no solo blancos ni ninguno de control");
    valor = v->get<std::string>();
    return true;
}

bool CamposJson::Texto(const char* campo, std::size_t maximo, std::string& valor)
{
    const json* v = Campo(campo);
    if (v == nullptr) return false;
    if (!v->is_string()) return Falla(De(campo) + " ha de ser un texto");
    const std::string& texto = v->get_ref<const std::string&>();
    // The limit here is in bytes, unlike that of a name, so «ñ» takes two of them. An empty text
    // passes; a line break does not, since Invisible counts it as a control.
    const auto puntos = PuntosDeCodigo(texto);
    if (texto.size() > maximo || !puntos || std::any_of(puntos->begin(), puntos->end(), Invisible))
        return Falla(De(campo) + " ha de tener como mucho " + std::to_string(maximo) +
                     " bytes y ningún carácter de control");
    valor = texto;
    return true;
}

bool CamposJson::CodigoMesa(const char* campo, std::string& valor)
{
    const json* v = Campo(campo);
    if (v == nullptr) return false;
    // Anything but a string becomes an empty code and gets the same refusal as a wrong length. The
    // caller receives the uppercase copy, not the text as it came.
    std::string codigo = v->is_string() ? v->get<std::string>() : std::string();
    for (char& c : codigo)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool bien = codigo.size() == kLargoCodigoMesa &&
                      codigo.find_first_not_of(kAlfabetoCodigo) == std::string::npos;
    if (!bien)
        return Falla(De(campo) + " ha de ser un código de mesa de " +
                     std::to_string(kLargoCodigoMesa) + " letras y cifras");
    valor = codigo;
    return true;
}

bool CamposJson::Ficha(const char* campo, std::string& valor)
{
    const json* v = Campo(campo);
    if (v == nullptr) return false;
    const std::string ficha = v->is_string() ? v->get<std::string>() : std::string();
    // Only lowercase digits pass, and nothing is converted as in CodigoMesa: «A» is refused where
    // «a» is accepted.
    if (ficha.size() != kLargoFicha || ficha.find_first_not_of("0123456789abcdef") != ficha.npos)
        return Falla(De(campo) + " ha de ser la ficha del asiento, " + std::to_string(kLargoFicha) +
                     " cifras hexadecimales");
    valor = ficha;
    return true;
}

bool CamposJson::EnterosDistintos(const char* campo, std::size_t cuantosMin, std::size_t cuantosMax,
                                  int minimo, int maximo, std::vector<int>& valores)
{
    const json* v = Campo(campo);
    if (v == nullptr) return false;
    // One reason serves every fault of the list, so it is built once, ahead of the checks.
    const std::string regla = De(campo) + " ha de ser una lista de " + std::to_string(cuantosMin) +
                              " a " + std::to_string(cuantosMax) +
                              " números distintos, cada uno de " + std::to_string(minimo) + " a " +
                              std::to_string(maximo);
    if (!v->is_array() || v->size() < cuantosMin || v->size() > cuantosMax) return Falla(regla);
    // Gathered apart, so that valores changes only when the whole list is good: [3, 7, 3] fails at
    // the third number and leaves it untouched.
    std::vector<int> leidos;
    for (const json& e : *v) {
        if (!e.is_number_integer()) return Falla(regla);
        const long long n = e.is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(
                                                         e.get<std::uint64_t>(), 1ULL << 40))
                                                   : e.get<long long>();
        // The range comes first, so the cast to int in the search loses nothing.
        if (n < minimo || n > maximo ||
            std::find(leidos.begin(), leidos.end(), static_cast<int>(n)) != leidos.end())
            return Falla(regla);
        leidos.push_back(static_cast<int>(n));
    }
    valores = std::move(leidos);
    return true;
}

bool CamposJson::Objetos(const char* campo, std::size_t cuantosMax,
                         std::vector<CamposJson>& objetos)
{
    const json* v = Campo(campo);
    if (v == nullptr) return false;
    if (!v->is_array() || v->size() > cuantosMax)
        return Falla(De(campo) + " ha de ser una lista de hasta " + std::to_string(cuantosMax) +
                     " objetos");
    // From here on the caller's list is replaced even if an element fails: it then holds those
    // read so far, the bad one last.
    objetos.clear();
    for (std::size_t i = 0; i < v->size(); ++i) {
        objetos.emplace_back((*v)[i], "del elemento " + std::to_string(i) + " de «" + campo + "»");
        // Catches only an element that is not an object. Faults in its fields appear later, when
        // the caller reads them, and reach this reader only if the caller passes them through
        // Hereda.
        if (!Hereda(objetos.back())) return false;
    }
    return true;
}

bool CamposJson::Nombres(const char* campo, std::size_t cuantosMax,
                         std::vector<std::string>& nombres)
{
    const json* v = Campo(campo);
    if (v == nullptr) return false;
    const auto bueno = [](const json& e) {
        return e.is_string() && NombreValido(e.get_ref<const std::string&>());
    };
    // An empty list passes, and so do repeated names.
    if (!v->is_array() || v->size() > cuantosMax || !std::all_of(v->begin(), v->end(), bueno))
        return Falla(De(campo) + " ha de ser una lista de hasta " + std::to_string(cuantosMax) +
                     " nombres");
    nombres = v->get<std::vector<std::string>>();
    return true;
}

bool CamposJson::Cierra()
{
    if (rechazo_) return false;
    // The keys come in the sorted order nlohmann's json keeps them in, not that of the message:
    // with «b» and «a» both unread, «a» is the one named.
    for (const auto& [clave, _] : objeto_.items()) {
        if (std::find(leidos_.begin(), leidos_.end(), clave) == leidos_.end()) {
            const std::string enTipo =
                tipo_.empty() ? "el objeto " + donde_ : "un mensaje «" + tipo_ + "»";
            // The name is the client's: shown only when it is a plain name, so
            // that the answer stays a frame the client can read.
            const std::string campo =
                NombreValido(clave) ? "el campo " + Comillas(clave) : std::string("ese campo");
            return Falla(enTipo + " no lleva " + campo);
        }
    }
    return true;
}

}  // namespace Red
