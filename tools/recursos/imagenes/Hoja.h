// The contact sheet: every picture, labelled with its name, on a few PNG pages,
// so that the whole set can be reviewed at once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Writes the pages as `hoja` ("hoja.png"), then "hoja-2.png", "hoja-3.png"...
void DibujaHoja(const std::filesystem::path& carpeta, const std::vector<std::string>& nombres,
                const std::filesystem::path& hoja);
