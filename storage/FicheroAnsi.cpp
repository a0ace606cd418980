#include "storage/FicheroAnsi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/ErrorBorinda.h"

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> kAltos = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Below 0x80 and from 0xA0 to 0xFF the byte equals the code point; anything else must be found in
// kAltos, where the index gives the byte. U+20AC is at index 0 and becomes 0x80.
char ByteDe(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kAltos.size(); ++i) {
        if (kAltos[i] == c && c != 0) return static_cast<char>(0x80 + i);
    }
    return '?';
}

bool EscribeTodo(int fd, std::string_view datos)
{
    std::size_t hecho = 0;
    while (hecho < datos.size()) {
        const ssize_t n = ::write(fd, datos.data() + hecho, datos.size() - hecho);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        hecho += static_cast<std::size_t>(n);
    }
    return true;
}

// What stands where a file is to be written.
struct Destino {
    bool fichero = false;  // a regular file (or a link to one)
    bool mismosBytes = false;
};

Destino MiraDestino(const std::string& ruta, std::string_view datos)
{
    // Without blocking: a pipe standing there would wait for a writer.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat estado {};
    Destino destino;
    destino.fichero = ::fstat(fd, &estado) == 0 && S_ISREG(estado.st_mode);
    bool iguales = destino.fichero && static_cast<std::size_t>(estado.st_size) == datos.size();
    std::string leidos(iguales ? datos.size() : 0, '\0');
    std::size_t hecho = 0;
    while (iguales && hecho < leidos.size()) {
        const ssize_t n = ::read(fd, leidos.data() + hecho, leidos.size() - hecho);
        if (n < 0 && errno == EINTR) continue;
        iguales = n > 0;
        if (iguales) hecho += static_cast<std::size_t>(n);
    }
    ::close(fd);
    destino.mismosBytes = iguales && leidos == datos;
    return destino;
}

// Puts the temporary file in the old one's place in one step. A durable
// write renames it over the old file. Otherwise the two names are exchanged
// and the old file, now under the temporary name, is deleted: ext4 starts
// writing a file out to the disk as soon as it is renamed over another (its
// guard for programs that never sync), a wait at every write that nobody
// asked for. Where exchanging is not possible, the plain rename.
bool PonEnSuSitio(const std::string& temporal, const std::string& ruta, bool durable,
                  const Destino& destino)
{
    if (!durable && destino.fichero &&
        ::renameat2(AT_FDCWD, temporal.c_str(), AT_FDCWD, ruta.c_str(), RENAME_EXCHANGE) == 0) {
        ::unlink(temporal.c_str());
        return true;
    }
    return std::rename(temporal.c_str(), ruta.c_str()) == 0;
}

// The rename lives in the folder: without this a power cut may bring back
// the old name, or none. A folder that cannot be synced still holds the new
// file for this run, so that is not a failed write.
void SincronizaCarpeta(const std::string& ruta)
{
    const std::size_t barra = ruta.rfind('/');
    const std::string carpeta = barra == std::string::npos ? "." : ruta.substr(0, barra + 1);
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void AnadeUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf8ACp1252(std::string_view utf8)
{
    std::string salida;
    salida.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            salida += static_cast<char>(b);
            ++i;
            continue;
        }
        // The lead byte gives the length. A stray continuation byte (0x80 to 0xBF) gets length 1,
        // which the next check treats as invalid. For "ñ", C3 B1, the lead leaves 3, and 3 << 6 |
        // 0x31 gives 0xF1.
        int largo = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t c = largo == 4 ? (b & 0x07) : largo == 3 ? (b & 0x0F) : (b & 0x1F);
        bool valido = largo > 1 && i + largo <= utf8.size();
        for (int k = 1; valido && k < largo; ++k) {
            const auto sig = static_cast<unsigned char>(utf8[i + k]);
            if ((sig & 0xC0) != 0x80) valido = false;
            c = (c << 6) | (sig & 0x3F);
        }
        salida += valido ? ByteDe(c) : '?';
        // After a bad sequence only one byte is skipped, so a good character right behind a broken
        // lead byte is still read.
        i += valido ? largo : 1;
    }
    return salida;
}

std::string Cp1252AUtf8(std::string_view cp1252)
{
    std::string salida;
    salida.reserve(cp1252.size() + cp1252.size() / 8);
    for (const char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            salida += ch;
        } else if (b < 0xA0) {
            const char32_t c = kAltos[b - 0x80];
            // An undefined byte becomes U+FFFD, which ByteDe turns into "?" if the text is written
            // again: such a byte does not survive a round trip.
            AnadeUtf8(salida, c == 0 ? char32_t{0xFFFD} : c);
        } else {
            AnadeUtf8(salida, b);
        }
    }
    return salida;
}

bool FicheroAbierto::AnadeLinea(const std::string& ruta, std::string_view lineaUtf8)
{
    struct stat estado {};
    if (fd_ >= 0 && (ruta != ruta_ || ::fstat(fd_, &estado) != 0 || estado.st_nlink == 0)) Cierra();
    if (fd_ < 0) {
        fd_ = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd_ < 0) return false;
        ruta_ = ruta;
    }
    return EscribeTodo(fd_, Utf8ACp1252(lineaUtf8) + "\r\n");
}

void FicheroAbierto::Cierra()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ruta_.clear();
}

void EscribeFicheroAnsi(const std::string& ruta, const std::vector<std::string>& lineasUtf8,
                        const ModoEscritura& modo)
{
    std::string datos;
    std::vector<std::size_t> finDeLinea;
    for (const auto& linea : lineasUtf8) {
        datos += Utf8ACp1252(linea) + "\r\n";
        finDeLinea.push_back(datos.size());
    }
    const Destino destino = MiraDestino(ruta, datos);
    if (destino.mismosBytes) return;
    const std::string temporal = ruta + ".tmp";
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw ErrorBorinda(75, "Fichero", "No se puede crear " + temporal);
    // The new file keeps the old one's permissions: a read-only file stays so.
    struct stat anterior {};
    if (::stat(ruta.c_str(), &anterior) == 0) ::fchmod(fd, anterior.st_mode & 07777);
    bool escrito = true;
    if (modo.trasCadaLinea) {
        std::size_t desde = 0;
        for (std::size_t i = 0; i < finDeLinea.size() && escrito; ++i) {
            escrito = EscribeTodo(fd, std::string_view(datos).substr(desde, finDeLinea[i] - desde));
            desde = finDeLinea[i];
            modo.trasCadaLinea(i);
        }
    } else {
        escrito = EscribeTodo(fd, datos);
    }
    escrito = escrito && (!modo.durable || ::fsync(fd) == 0);
    if (::close(fd) != 0 || !escrito) {
        ::unlink(temporal.c_str());
        throw ErrorBorinda(61, "Fichero", "No se puede escribir " + temporal);
    }
    if (!PonEnSuSitio(temporal, ruta, modo.durable, destino)) {
        ::unlink(temporal.c_str());
        throw ErrorBorinda(75, "Fichero", "No se puede reemplazar " + ruta);
    }
    if (modo.durable) SincronizaCarpeta(ruta);
}

std::optional<std::string> LeeBytes(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    // An empty file sets the failure flag on s, not the bad flag on f, so it returns an empty
    // string and not nullopt.
    if (f.bad()) return std::nullopt;
    return s.str();
}

std::vector<std::string> LineasAnsi(std::string_view bytes)
{
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Blank lines are kept: "a", CR LF, CR LF, "b" gives "a", "" and "b". An end of line at
        // the very end adds no extra empty line.
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lineas.push_back(Cp1252AUtf8(bytes.substr(inicio, i - inicio)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    if (inicio < bytes.size()) lineas.push_back(Cp1252AUtf8(bytes.substr(inicio)));
    return lineas;
}
