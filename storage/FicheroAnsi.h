// Every file of the program is Windows-1252 text with CR LF line ends. Inside
// the program texts are UTF-8; this module is the one place that converts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Characters Windows-1252 cannot hold become "?".
std::string Utf8ACp1252(std::string_view utf8);
std::string Cp1252AUtf8(std::string_view cp1252);
// Appends the UTF-8 bytes of one code point.
void AnadeUtf8(std::string& s, char32_t c);

// Opens the file for appending, writes one line and closes it, so the line is
// on disk when the call returns. False when the file cannot be written.
bool AnadeLineaAnsi(const std::string& ruta, std::string_view lineaUtf8);

// Called after each line written to a file being replaced; tests stop the
// program there to show that no moment of a write leaves a broken file.
using TrasCadaLinea = std::function<void(std::size_t linea)>;

// Replaces the whole file: writes the lines to a temporary name in the same
// folder, flushes it to disk and renames it over the old file, so a crash
// leaves either the old file or the new one. Throws ErrorBorinda on failure.
void EscribeFicheroAnsi(const std::string& ruta, const std::vector<std::string>& lineasUtf8,
                        const TrasCadaLinea& trasCadaLinea = {});

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> LeeBytes(const std::string& ruta);

// Splits Windows-1252 bytes into UTF-8 lines at CR LF, LF or CR; a last line
// without an end is kept.
std::vector<std::string> LineasAnsi(std::string_view bytes);
