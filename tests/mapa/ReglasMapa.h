// The rules the source map keeps, checked on a source tree: which folders may
// include what, that no circle of files spans two folders, and that the Qt
// class drawing a core's view `VistaX` is `XQt`, in its own `qt/XQt.h`. Read
// from the #include lines and the class heads alone, so the check runs on any
// tree, a made-up one too.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Infraccion {
    std::string fichero;  // relative to the tree's root; for a circle, its files
    std::string regla;
};

std::vector<Infraccion> CompruebaMapa(const std::filesystem::path& raiz);
