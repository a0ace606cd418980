// The key=value files of the program are read field by field, the way a
// comma-delimited list reader takes one item at a time: a line that holds
// commas yields several fields and only the first carries the key. The
// functions here are pure (bytes in, values out), so every reader can be
// fuzzed without touching the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fields of Windows-1252 bytes, still in Windows-1252. Leading blanks are
// skipped; a field that begins with a double quote ends at the next quote (or
// at the line end when there is none) and loses its quotes, and whatever
// follows up to the next comma is dropped; any other field ends at the first
// comma or at the line end.
std::vector<std::string> CamposDelimitados(std::string_view bytes);

struct ClaveValor {
    std::string clave;  // Windows-1252, exact as written
    std::string valor;  // Windows-1252, at most the chosen number of characters
};

// Splits a field at its first "="; nothing when there is none or it is the
// first character. The value is cut to its first `tope` characters.
std::optional<ClaveValor> SeparaClave(std::string_view campo, std::size_t tope);

// The leading decimal number of a value, blanks ignored anywhere; 0 when the
// value does not begin with one. Nothing when it is too large for a double.
std::optional<double> ValorDeCampo(std::string_view valor);

// The leading decimal number of a value, blanks ignored anywhere, as the
// nearest whole number with halves to the even neighbour. A value with no
// leading number gives 0. Nothing when the number does not fit in
// minimo..maximo: that is the one way a conversion fails.
std::optional<std::int64_t> NumeroDeCampo(std::string_view valor, std::int64_t minimo,
                                          std::int64_t maximo);

std::optional<std::int16_t> Entero16DeCampo(std::string_view valor);
std::optional<std::int32_t> Entero32DeCampo(std::string_view valor);
// Any number other than zero is true.
std::optional<bool> BooleanoDeCampo(std::string_view valor);

// Letter-case-blind comparison of ASCII keys ("Fecha" is read in any case).
bool MismaClaveSinMayusculas(std::string_view a, std::string_view b);
