#include "Lib/IniAbgleich.h"

#include "Lib/IniFile.h"

#include <optional>
#include <set>

namespace {

std::string Gross(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::optional<std::string> Wert(const TIniStand& stand, const std::string& id)
{
    const auto it = stand.find(id);
    return it == stand.end() ? std::nullopt : std::optional<std::string>(it->second.value);
}

const TIniEintrag& Eintrag(const TIniStand& a, const TIniStand& b, const TIniStand& c,
                           const std::string& id)
{
    for (const TIniStand* stand : {&a, &b}) {
        if (const auto it = stand->find(id); it != stand->end())
            return it->second;
    }
    return c.at(id);
}

} // namespace

TIniStand IniStand(const TIniFile& ini)
{
    TIniStand stand;
    for (const std::string& section : ini.ReadSections()) {
        for (const std::string& key : ini.ReadSection(section))
            stand[Gross(section) + '\n' + Gross(key)] = {section, key,
                                                         ini.ReadString(section, key, "")};
    }
    return stand;
}

std::vector<std::string> FremdeAenderungenBehalten(TIniFile& ini, const TIniStand& gelesen,
                                                   const TIniStand& aktuell)
{
    const TIniStand unser = IniStand(ini);
    std::set<std::string> ids;
    for (const TIniStand* stand : {&gelesen, &aktuell, &unser}) {
        for (const auto& [id, eintrag] : *stand)
            ids.insert(id);
    }
    std::vector<std::string> beide;
    for (const std::string& id : ids) {
        const std::optional<std::string> g = Wert(gelesen, id);
        const std::optional<std::string> a = Wert(aktuell, id);
        const std::optional<std::string> u = Wert(unser, id);
        if (a == g || a == u)
            continue;
        const TIniEintrag& e = Eintrag(aktuell, unser, gelesen, id);
        if (u != g) {
            beide.push_back(e.section + "/" + e.key);
        } else if (a) {
            ini.WriteString(e.section, e.key, *a);
        } else {
            ini.DeleteKey(e.section, e.key);
        }
    }
    return beide;
}
