// The help pages' sources are plain Spanish text with a few marks: "# " the
// title, "## " a heading (an optional " {#ancla}" at its end), "- " and "1. "
// list items, a blank line between paragraphs, **bold**, [text](page.html)
// links, and a line "{{nombre}}" where a block made by the generator goes.
#pragma once

#include <map>
#include <string>
#include <vector>

struct PaginaHtml {
    std::string titulo;
    std::string html;                  // the whole page
    std::vector<std::string> enlaces;  // every link's target, as written
};

// Text with &, < and > made safe for HTML.
std::string EscapaHtml(const std::string& texto);

// The page for a source. `bloques` holds the HTML of each "{{nombre}}";
// `volver`, when not empty, is the page a link at the top leads back to.
// Throws std::runtime_error on a mark it does not know.
PaginaHtml MarcadoAHtml(const std::string& fuente,
                        const std::map<std::string, std::string>& bloques,
                        const std::string& volver);
