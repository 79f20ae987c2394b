// Checks the include structure of the sources: no file includes a layer above its own, and no
// cycle runs between files or between folders. Prints each fault and ends with 1 if there is one.
// Given the README, it also checks that the circles between units (a header and its source: two
// units that each include the other) are those the README lists as remaining, and that every
// header whose name names none of its classes has a line in its folder's overview header.
//
// schichten SRC_DIR [README]

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// The layers from the bottom up; a folder may include its own layer and those below.
const std::map<std::string, int> kSchicht = {
    {"Lib", 0},      {"Jahreswerte", 1}, {"MVCFrame", 2}, {"Platform", 3},     {"Options", 4},
    {"Engine", 5},   {"Gui", 6},         {"Print", 7},    {"TrayLauncher", 7}, {"Forms", 8},
};

std::string ObersterOrdner(const std::string& datei)
{
    return datei.substr(0, datei.find('/'));
}

std::string Ordner(const std::string& datei)
{
    return fs::path(datei).parent_path().string();
}

// A header and its source are one unit: "Gui/XoForm".
std::string Einheit(const std::string& datei)
{
    return fs::path(datei).replace_extension().string();
}

// The file a line includes by quotes ("Lib/StrLib.h"), or an empty string.
std::string Include(const std::string& zeile)
{
    std::size_t i = zeile.find_first_not_of(" \t");
    if (i == std::string::npos || zeile[i] != '#')
        return {};
    i = zeile.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || zeile.compare(i, 7, "include") != 0)
        return {};
    i = zeile.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || zeile[i] != '"')
        return {};
    const std::size_t ende = zeile.find('"', i + 1);
    return ende == std::string::npos ? std::string() : zeile.substr(i + 1, ende - i - 1);
}

Graph DateienLesen(const fs::path& src)
{
    Graph dateien;
    for (const auto& eintrag : fs::recursive_directory_iterator(src)) {
        const auto endung = eintrag.path().extension();
        if (!eintrag.is_regular_file() || (endung != ".h" && endung != ".cpp"))
            continue;
        auto& ziele = dateien[fs::relative(eintrag.path(), src).generic_string()];
        std::ifstream datei(eintrag.path());
        std::string zeile;
        while (std::getline(datei, zeile))
            if (std::string ziel = Include(zeile); !ziel.empty())
                ziele.insert(std::move(ziel));
    }
    return dateien;
}

// Depth-first search; reports each back edge as the cycle it closes.
class ZyklenSuche {
public:
    explicit ZyklenSuche(const Graph& graph) : m_graph(graph) {}

    std::vector<std::vector<std::string>> Zyklen()
    {
        for (const auto& [knoten, kanten] : m_graph)
            if (!m_farbe.contains(knoten))
                Besuchen(knoten);
        return m_zyklen;
    }

private:
    void Besuchen(const std::string& knoten)
    {
        m_farbe[knoten] = 1;
        m_pfad.push_back(knoten);
        if (const auto it = m_graph.find(knoten); it != m_graph.end()) {
            for (const auto& ziel : it->second) {
                if (m_farbe[ziel] == 1) {
                    auto anfang = std::find(m_pfad.begin(), m_pfad.end(), ziel);
                    m_zyklen.emplace_back(anfang, m_pfad.end());
                    m_zyklen.back().push_back(ziel);
                } else if (m_farbe[ziel] == 0) {
                    Besuchen(ziel);
                }
            }
        }
        m_pfad.pop_back();
        m_farbe[knoten] = 2;
    }

    const Graph& m_graph;
    std::map<std::string, int> m_farbe;
    std::vector<std::string> m_pfad;
    std::vector<std::vector<std::string>> m_zyklen;
};

// The strongly connected parts of more than one node (Tarjan), each sorted.
class Kreise {
public:
    explicit Kreise(const Graph& graph) : m_graph(graph)
    {
        for (const auto& [knoten, kanten] : m_graph)
            if (!m_index.contains(knoten))
                Besuchen(knoten);
    }
    const std::set<std::set<std::string>>& Ergebnis() const { return m_kreise; }

private:
    void Besuchen(const std::string& knoten)
    {
        m_index[knoten] = m_tief[knoten] = m_zaehler++;
        m_stapel.push_back(knoten);
        m_aufStapel.insert(knoten);
        if (const auto it = m_graph.find(knoten); it != m_graph.end()) {
            for (const auto& ziel : it->second) {
                if (!m_index.contains(ziel)) {
                    Besuchen(ziel);
                    m_tief[knoten] = std::min(m_tief[knoten], m_tief[ziel]);
                } else if (m_aufStapel.contains(ziel)) {
                    m_tief[knoten] = std::min(m_tief[knoten], m_index[ziel]);
                }
            }
        }
        if (m_tief[knoten] != m_index[knoten])
            return;
        std::set<std::string> kreis;
        std::string oben;
        do {
            oben = m_stapel.back();
            m_stapel.pop_back();
            m_aufStapel.erase(oben);
            kreis.insert(oben);
        } while (oben != knoten);
        if (kreis.size() > 1)
            m_kreise.insert(std::move(kreis));
    }

    const Graph& m_graph;
    std::map<std::string, int> m_index;
    std::map<std::string, int> m_tief;
    int m_zaehler = 0;
    std::vector<std::string> m_stapel;
    std::set<std::string> m_aufStapel;
    std::set<std::set<std::string>> m_kreise;
};

// The README's list of the circles that remain: the items after the line that says so, each
// naming its units in backquotes ("- `Gui/BetragEdit` and `Gui/Rechner`: ..."), its lines after
// the first indented.
std::set<std::set<std::string>> ReadmeKreise(const fs::path& readme)
{
    std::vector<std::string> punkte;
    std::ifstream datei(readme);
    std::string zeile;
    bool gefunden = false;
    while (std::getline(datei, zeile)) {
        if (!gefunden) {
            gefunden = zeile.find("circles that remain") != std::string::npos;
        } else if (zeile.starts_with("- ")) {
            punkte.push_back(zeile);
        } else if (zeile.starts_with("  ") && !punkte.empty()) {
            punkte.back() += zeile;
        } else if (!punkte.empty()) {
            break;
        }
    }
    std::set<std::set<std::string>> kreise;
    const std::regex einheit("`([A-Za-z]+/[A-Za-z0-9_/]+)`");
    for (const auto& punkt : punkte) {
        std::set<std::string> kreis;
        for (std::sregex_iterator it(punkt.begin(), punkt.end(), einheit), ende; it != ende; ++it)
            kreis.insert((*it)[1]);
        kreise.insert(std::move(kreis));
    }
    return kreise;
}

std::string Liste(const std::set<std::string>& einheiten)
{
    std::string text;
    for (const auto& einheit : einheiten)
        text += ' ' + einheit;
    return text;
}

int KreiseMelden(const Graph& einheiten, const fs::path& readme)
{
    const auto gefunden = Kreise(einheiten).Ergebnis();
    const auto gelistet = ReadmeKreise(readme);
    int fehler = 0;
    for (const auto& kreis : gefunden)
        if (!gelistet.contains(kreis)) {
            std::cout << "Kreis nicht im README:" << Liste(kreis) << '\n';
            ++fehler;
        }
    for (const auto& kreis : gelistet)
        if (!gefunden.contains(kreis)) {
            std::cout << "Kreis im README, den es nicht gibt:" << Liste(kreis) << '\n';
            ++fehler;
        }
    return fehler;
}

// The overview header of each folder, which lists the headers that name none of their classes.
const std::map<std::string, std::string> kUebersicht = {
    {"Lib", "Lib/Lib.h"},
    {"Jahreswerte", "Jahreswerte/Jahreswerte.h"},
    {"MVCFrame", "MVCFrame/MVCFrame.h"},
    {"Options", "Options/Options.h"},
    {"Engine", "Engine/Engine.h"},
    {"Platform", "Platform/Platform.h"},
    {"Gui", "Gui/Gui.h"},
    {"Print", "Print/Print.h"},
    {"Forms", "Forms/Forms.h"},
    {"TrayLauncher", "TrayLauncher/TrayLauncher.h"},
};

std::string Lesen(const fs::path& pfad)
{
    std::ifstream datei(pfad);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// A header names a class when the class's name, as it stands or without its prefix (T, E, TFo),
// is the header's name or starts with it (TStKlVergleichDaten in StKlVergleich.h).
bool NenntEineKlasse(const std::string& name, const std::string& text)
{
    static const std::regex klasse(R"(^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{])",
                                   std::regex::ECMAScript | std::regex::multiline);
    for (std::sregex_iterator it(text.begin(), text.end(), klasse), ende; it != ende; ++it) {
        const std::string klassenname = (*it)[1];
        for (const char* praefix : {"", "T", "E", "TFo"})
            if (klassenname.starts_with(praefix + name))
                return true;
    }
    return false;
}

// Whether the overview's text names the header (" Seiten/X.h " or "X.h," in a list).
bool Genannt(const std::string& uebersicht, const std::string& kopf)
{
    for (auto i = uebersicht.find(kopf); i != std::string::npos; i = uebersicht.find(kopf, i + 1)) {
        const auto danach = i + kopf.size();
        if (i > 0 && uebersicht[i - 1] == ' ' &&
            (danach == uebersicht.size() ||
             std::string(" ,.\n").find(uebersicht[danach]) != std::string::npos))
            return true;
    }
    return false;
}

int UebersichtenPruefen(const fs::path& src, const Graph& dateien)
{
    int fehler = 0;
    for (const auto& [datei, ziele] : dateien) {
        const auto uebersicht = kUebersicht.find(ObersterOrdner(datei));
        if (!datei.ends_with(".h") || uebersicht == kUebersicht.end() ||
            datei == uebersicht->second)
            continue;
        const std::string name = fs::path(datei).stem().string();
        if (NenntEineKlasse(name, Lesen(src / datei)))
            continue;
        if (!Genannt(Lesen(src / uebersicht->second), datei.substr(datei.find('/') + 1))) {
            std::cout << "Nicht in " << uebersicht->second << ": " << datei << '\n';
            ++fehler;
        }
    }
    return fehler;
}

int ZyklenMelden(const Graph& graph, const char* art)
{
    const auto zyklen = ZyklenSuche(graph).Zyklen();
    for (const auto& zyklus : zyklen) {
        std::cout << "Zyklus zwischen " << art << ":";
        for (const auto& knoten : zyklus)
            std::cout << ' ' << knoten;
        std::cout << '\n';
    }
    return static_cast<int>(zyklen.size());
}

} // namespace

int main(int argc, char** argv)
{
    if ((argc != 2 && argc != 3) || !fs::is_directory(argv[1])) {
        std::cerr << "Aufruf: schichten SRC_DIR [README]\n";
        return 2;
    }
    const Graph dateien = DateienLesen(argv[1]);
    int fehler = 0;
    Graph dateiGraph;
    Graph ordnerGraph;
    Graph einheitGraph;
    for (const auto& [datei, ziele] : dateien) {
        for (const auto& ziel : ziele) {
            if (!dateien.contains(ziel))
                continue; // a system or Qt header
            dateiGraph[datei].insert(ziel);
            if (Einheit(ziel) != Einheit(datei))
                einheitGraph[Einheit(datei)].insert(Einheit(ziel));
            if (Ordner(ziel) != Ordner(datei))
                ordnerGraph[Ordner(datei)].insert(Ordner(ziel));
            const auto von = kSchicht.find(ObersterOrdner(datei));
            const auto nach = kSchicht.find(ObersterOrdner(ziel));
            if (von == kSchicht.end() || nach == kSchicht.end()) {
                std::cout << "Ordner ohne Schicht: " << datei << " -> " << ziel << '\n';
                ++fehler;
            } else if (nach->second > von->second) {
                std::cout << "Aufwaerts: " << datei << " -> " << ziel << '\n';
                ++fehler;
            }
        }
    }
    fehler += ZyklenMelden(dateiGraph, "Dateien");
    fehler += ZyklenMelden(ordnerGraph, "Ordnern");
    if (argc == 3) {
        fehler += KreiseMelden(einheitGraph, argv[2]);
        fehler += UebersichtenPruefen(argv[1], dateien);
    }
    return fehler == 0 ? 0 : 1;
}
