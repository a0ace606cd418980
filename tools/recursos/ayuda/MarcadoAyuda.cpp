/*
 * Turns one marked-up source into a whole HTML page, reading it line by line with at most one
 * paragraph or list open at a time. Text lines gather in the paragraph until another kind of line
 * closes it, and only then are bold and links looked for, so these may run over a line break. Text
 * is escaped before its marks become tags; the other order would escape the tags too. Each link's
 * target is gathered on the way, so that the caller can check that its page exists. Bad marks
 * throw, and no page is returned.
 */
#include "tools/recursos/ayuda/MarcadoAyuda.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

constexpr const char* kEstilo =
    "body{font-family:'DejaVu Sans',sans-serif;background:#f4efe1;color:#222;margin:0}"
    "main{max-width:46em;margin:0 auto;padding:1em 2em 3em;background:#fffdf6;"
    "border-left:6px solid #7a1f1f;border-right:6px solid #7a1f1f;min-height:100vh}"
    "h1{color:#7a1f1f;border-bottom:2px solid #c9a227;padding-bottom:.3em}"
    "h2{color:#1f5a2e;margin-top:1.6em}h3{color:#333;margin-bottom:.2em}"
    "a{color:#1f4f7a}p,li{line-height:1.5}nav{font-size:.9em;margin-bottom:1em}";

// **bold** and [text](target) inside text already escaped.
std::string EnLinea(const std::string& texto, std::vector<std::string>& enlaces)
{
    std::string salida;
    bool negrita = false;
    for (std::size_t i = 0; i < texto.size();) {
        // Each pair of asterisks switches bold on or off, so an odd number of them leaves it open
        // and throws at the end.
        if (texto.compare(i, 2, "**") == 0) {
            salida += negrita ? "</strong>" : "<strong>";
            negrita = !negrita;
            i += 2;
            continue;
        }
        if (texto[i] == '[') {
            // A bracket that lacks its "](" or its ")" is copied as plain text. The label is
            // copied whole, so bold marks inside it stay as asterisks.
            const auto cierre = texto.find("](", i);
            const auto fin = cierre == std::string::npos ? cierre : texto.find(')', cierre);
            if (fin != std::string::npos) {
                const std::string rotulo = texto.substr(i + 1, cierre - i - 1);
                const std::string destino = texto.substr(cierre + 2, fin - cierre - 2);
                enlaces.push_back(destino);
                salida += "<a href=\"" + destino + "\">" + rotulo + "</a>";
                i = fin + 1;
                continue;
            }
        }
        salida += texto[i++];
    }
    if (negrita) throw std::runtime_error("negrita sin cerrar: " + texto);
    return salida;
}

}  // namespace

// Must run just once on a text: a second pass would turn "&amp;" into "&amp;amp;".
std::string EscapaHtml(const std::string& texto)
{
    std::string salida;
    for (char c : texto) {
        if (c == '&')
            salida += "&amp;";
        else if (c == '<')
            salida += "&lt;";
        else if (c == '>')
            salida += "&gt;";
        else
            salida += c;
    }
    return salida;
}

PaginaHtml MarcadoAHtml(const std::string& fuente,
                        const std::map<std::string, std::string>& bloques,
                        const std::string& volver)
{
    PaginaHtml pagina;
    std::string cuerpo;
    std::string parrafo;
    std::string lista;  // "ul" or "ol" while one is open
    // Ends whatever is open and does nothing when nothing is, so any line that starts a new block
    // may call it first.
    const auto cierra = [&] {
        if (!parrafo.empty()) cuerpo += "<p>" + EnLinea(parrafo, pagina.enlaces) + "</p>\n";
        parrafo.clear();
        if (!lista.empty()) cuerpo += "</" + lista + ">\n";
        lista.clear();
    };
    const auto elemento = [&](const std::string& tipo, const std::string& texto) {
        // An item of the same kind goes on in the open list; a paragraph or the other kind of list
        // is closed first.
        if (!parrafo.empty() || lista != tipo) cierra();
        if (lista.empty()) cuerpo += "<" + tipo + ">\n";
        lista = tipo;
        cuerpo += "<li>" + EnLinea(EscapaHtml(texto), pagina.enlaces) + "</li>\n";
    };
    std::istringstream lineas(fuente);
    std::string linea;
    while (std::getline(lineas, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (linea.empty()) {
            cierra();
        } else if (linea.rfind("# ", 0) == 0) {
            cierra();
            pagina.titulo = linea.substr(2);
            cuerpo += "<h1>" + EscapaHtml(pagina.titulo) + "</h1>\n";
        } else if (linea.rfind("## ", 0) == 0) {
            cierra();
            std::string titulo = linea.substr(3);
            std::string ancla;
            // In "Mus {#mus}" the mark starts at 3 and the size is 10, so 3 letters from position
            // 6 give the id "mus", and the heading is cut back to "Mus".
            if (const auto a = titulo.rfind(" {#");
                a != std::string::npos && titulo.back() == '}') {
                ancla = " id=\"" + titulo.substr(a + 3, titulo.size() - a - 4) + "\"";
                titulo.erase(a);
            }
            cuerpo += "<h2" + ancla + ">" + EnLinea(EscapaHtml(titulo), pagina.enlaces) + "</h2>\n";
        } else if (linea.rfind("- ", 0) == 0) {
            // The number is looked for as one digit and then dropped: the browser counts the
            // items, starting again at 1 in each new list.
            elemento("ul", linea.substr(2));
        } else if (linea.size() > 3 && std::isdigit(static_cast<unsigned char>(linea[0])) &&
                   linea.compare(1, 2, ". ") == 0) {
            elemento("ol", linea.substr(3));
        } else if (linea.rfind("{{", 0) == 0) {
            cierra();
            // Takes off two characters at each end. On a line shorter than four the count wraps
            // round and substr takes what is left; the size test below then throws.
            const auto b = bloques.find(linea.substr(2, linea.size() - 4));
            if (linea.size() < 4 || b == bloques.end())
                throw std::runtime_error("bloque desconocido: " + linea);
            // The block goes in unescaped, and links inside it are not added to the page's list.
            cuerpo += b->second;
        } else {
            if (!lista.empty()) cierra();
            parrafo += (parrafo.empty() ? "" : " ") + EscapaHtml(linea);
        }
    }
    cierra();
    if (pagina.titulo.empty()) throw std::runtime_error("página sin título");
    const std::string navegacion =
        volver.empty() ? "" : "<nav><a href=\"" + volver + "\">Ayuda del Borinda</a></nav>\n";
    // The link back is listed too, so a missing index is caught like any other broken link.
    if (!volver.empty()) pagina.enlaces.push_back(volver);
    pagina.html = "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                  EscapaHtml(pagina.titulo) + "</title>\n<style>" + kEstilo +
                  "</style>\n</head>\n<body>\n<main>\n" + navegacion + cuerpo +
                  "</main>\n</body>\n</html>\n";
    return pagina;
}
