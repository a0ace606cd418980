/*
 * Runs CompruebaMapa on two trees: the project's own sources, where no finding is accepted, and a
 * small tree written to a temporary folder, where the findings must match a fixed list. The second
 * shows that the rules do report, so an empty result on the first means something.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ComunPruebas.h"
#include "ReglasMapa.h"

namespace fs = std::filesystem;

namespace {

// One finding per line, used as the message when an expectation fails.
std::string Lista(const std::vector<Infraccion>& fallos)
{
    std::string texto;
    for (const Infraccion& f : fallos)
        texto += f.fichero + ": " + f.regla + "\n";
    return texto;
}

TEST(Mapa, ElCodigoCumpleSusReglas)
{
    const auto fallos = CompruebaMapa(BORINDA_FUENTES);
    EXPECT_TRUE(fallos.empty()) << Lista(fallos);
}

// A made-up tree that breaks each rule once, beside files that keep them.
TEST(Mapa, CadaReglaRotaSeVe)
{
    const fs::path raiz = CarpetaNuevaTemporal("borinda-mapa-");
    // The folders are made first, since std::ofstream creates none. The stream is a temporary that
    // closes at the end of the statement, so the text is on disk before the check reads it.
    auto escribe = [&](const std::string& ruta, const std::string& texto) {
        fs::create_directories((raiz / ruta).parent_path());
        std::ofstream(raiz / ruta) << texto;
    };
    // Only <QString> is a breach here; the unit's own header makes no circle.
    escribe("rules/Mus.cpp", "#include \"rules/Mus.h\"\n#include <QString>\n");
    escribe("presentation/qt/Mesa.cpp", "#include <QWidget>\n#include \"base/Juego.h\"\n");
    escribe("shell/Menu.cpp", "#include \"presentation/qt/Mesa.h\"\n");
    escribe("human/Panel.cpp", "#include \"headless/PoliticasHumano.h\"\n");
    // Allowed by itself, but with human/Panel.cpp it closes a circle, so the pair yields two
    // findings.
    escribe("headless/PoliticasHumano.cpp", "#include \"human/Panel.h\"\n");
    escribe("storage/FicheroAnsi.cpp", "#include \"base/Juego.h\"\n");
    escribe("base/Pausa.cpp", "#include \"players/Senas.h\"\n#include \"base/Juego.h\"\n");
    // Quiet although it reaches into players/, and although players/Senas.cpp includes it back:
    // base/Juego is exempt from both rules.
    escribe("base/Juego.h", "#include \"players/Senas.h\"\n");
    escribe("storage/Salvar.cpp", "#include \"rules/Partida.h\"\n");
    escribe("rules/Partida.cpp", "#include \"storage/Salvar.h\"\n");
    escribe("players/Senas.cpp", "#include \"base/Juego.h\"\n");
    escribe("rules/Lances.cpp", "#include \"base/Juego.h\"\n#include \"presentation/Habla.h\"\n");
    escribe("base/Errores.h", "#include \"plataforma/RelojYSistema.h\"\n");
    escribe("plataforma/VistaMesa.h", "#include \"presentation/MesaDibujada.h\"\n");
    // The head is broken over two lines and the view is the second base, so the match has to cross
    // the line break.
    escribe("shell/qt/VentanaMenu.h",
            "class VentanaMenu : public VentanaPrograma,\n    public VistaMenu {\n};\n");
    escribe("shell/qt/RecordsQt.h", "class RecordsQt : public VistaRecords {\n};\n");
    // The class name is right and only the file name is wrong.
    escribe("shell/qt/Ayudas.h", "class AyudaQt : public VistaAyuda {};\n");

    const auto fallos = CompruebaMapa(raiz);
    fs::remove_all(raiz);
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"rules/Mus.cpp", "incluye Qt (<QString>) fuera de qt/"},
        {"shell/Menu.cpp", "incluye presentation/qt/Mesa.h fuera de qt/"},
        {"human/Panel.cpp",
         "el juego incluye headless/PoliticasHumano.h, que solo existe para pruebas y simulador"},
        {"storage/FicheroAnsi.cpp", "un formato o una tabla incluye base/Juego.h"},
        {"base/Pausa.cpp", "base/ incluye players/Senas.h"},
        {"plataforma/VistaMesa.h", "la costura incluye presentation/MesaDibujada.h"},
        {"rules/Lances.cpp", "rules/ incluye presentation/Habla.h"},
        {"rules/Partida.cpp", "rules/ incluye storage/Salvar.h"},
        {"shell/qt/VentanaMenu.h", "la vista VistaMenu se dibuja en MenuQt, en qt/MenuQt.h"},
        {"shell/qt/Ayudas.h", "la vista VistaAyuda se dibuja en AyudaQt, en qt/AyudaQt.h"},
        {"headless/PoliticasHumano human/Panel", "círculo de ficheros entre carpetas"},
        {"rules/Partida storage/Salvar", "círculo de ficheros entre carpetas"},
    };
    // The expected pairs are all different, so an equal count plus each pair found leaves no room
    // for an extra finding. The order is not checked.
    EXPECT_EQ(fallos.size(), esperados.size()) << Lista(fallos);
    for (const auto& esperado : esperados) {
        const bool visto = std::any_of(fallos.begin(), fallos.end(), [&](const Infraccion& f) {
            return f.fichero == esperado.first && f.regla == esperado.second;
        });
        EXPECT_TRUE(visto) << esperado.first << ": " << esperado.second << "\n" << Lista(fallos);
    }
}

}  // namespace
