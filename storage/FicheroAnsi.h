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

// A log kept open for the run and written a line at a time: each line goes
// to the system in one write, with no buffer of ours, so it is in the file
// when the call returns and a crash of the program loses none. The first line
// opens the file; a new path, or a file deleted meanwhile, opens it again.
class FicheroAbierto {
  public:
    FicheroAbierto() = default;
    ~FicheroAbierto() { Cierra(); }
    FicheroAbierto(const FicheroAbierto&) = delete;
    FicheroAbierto& operator=(const FicheroAbierto&) = delete;

    // Appends one line; false when the file cannot be written.
    bool AnadeLinea(const std::string& ruta, std::string_view lineaUtf8);
    // Before the file is renamed or deleted: the next line starts a new one.
    void Cierra();

  private:
    std::string ruta_;
    int fd_ = -1;
};

// Called after each line written to a file being replaced; tests stop the
// program there to show that no moment of a write leaves a broken file.
using TrasCadaLinea = std::function<void(std::size_t linea)>;

struct ModoEscritura {
    // Waits until the new file and then its folder are on the disk, so that a
    // power cut too keeps the new file. The wait is most of a write's cost:
    // only the desktop program, whose files a player keeps, asks for it.
    bool durable = false;
    TrasCadaLinea trasCadaLinea;
};

// Replaces the whole file: writes the lines to a temporary name in the same
// folder and renames it over the old file, so a crash leaves either the old
// file or the new one. A file that already holds these bytes is left as it
// is. Throws ErrorBorinda on failure.
void EscribeFicheroAnsi(const std::string& ruta, const std::vector<std::string>& lineasUtf8,
                        const ModoEscritura& modo = {});

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> LeeBytes(const std::string& ruta);

// Splits Windows-1252 bytes into UTF-8 lines at CR LF, LF or CR; a last line
// without an end is kept.
std::vector<std::string> LineasAnsi(std::string_view bytes);
