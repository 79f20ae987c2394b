#include "Options/OptionenVorgaben.h"

#include "Jahreswerte/Jahreswerte.h"
#include "Lib/Exception.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Child benefit per month; the fourth child's amount holds for each further child.
const TOptionenVorgabe kKindergeld[] = {
    {"1_Ki", 0, 1, kKindergeld1}, {"2_Ki", 0, 1, kKindergeld2},    {"3_Ki", 0, 1, kKindergeld3},
    {"4_Ki", 0, 1, kKindergeld4}, {"Weitere", 0, 1, kKindergeld4},
};

const TOptionenVorgabe kBBG[] = {
    {"BBG_RV_W", 0, 1, kBBGRVWest},   {"BBG_RV_O", 0, 1, kBBGRVOst},
    {"BBG_RVKn_W", 0, 1, kBBGKnWest}, {"BBG_RVKn_O", 0, 1, kBBGKnOst},
    {"BBG_KV", 2, 100, kBBGKVCent},
};

const TOptionenVorgabe kBeitragssaetze[] = {
    {"RVSatz", 1, 10, kRVSatz},
    {"AVSatz", 1, 10, kAVSatz},
    {"PVSatz", 2, 100, kPVSatz},
    {"PVSatzKinderlos", 2, 100, kPVSatzKinderlos},
    {"KVSatzF", 1, 10, kKVSatzF},
    {"KVSatzG", 1, 10, kKVSatzG},
    {"KVSatzZB", 2, 100, kKVSatzZB},
    {"KVSatzPau", 1, 10, kKVSatzPau},
    {"RVSatzPau", 1, 10, kRVSatzPau},
    {"KVSatzPauPri", 1, 10, kKVSatzPauPri},
    {"RVSatzPauPri", 1, 10, kRVSatzPauPri},
};

const TOptionenVorgabe kGleitzone[] = {
    {"GesamtSVSatz", 2, 100, kGesamtSVSatz},
};

// Bremen's exemption limit is held as the first cent assessed.
const TOptionenVorgabe kKammern[] = {
    {"BeitragssatzBr", 2, 100, kKammerSatzBr},
    {"FreigrenzeBr", 2, 100, kKammerFreigrenzeBrCent},
    {"BeitragssatzSL", 2, 100, kKammerSatzSL},
};

// The rates by their number, the order in which the contribution calculation asks for them.
const char* const kSatzNamen[] = {"AVSatz",       "KVSatzF",   "KVSatzG",     "KVSatzPau",
                                  "KVSatzPauPri", "KVSatzZB",  "PVSatz",      "PVSatzKinderlos",
                                  "RVSatz",       "RVSatzPau", "RVSatzPauPri"};

} // namespace

double VorgabeWert(const TOptionenVorgabe& vorgabe, int jahr)
{
    VT_ASSERT(jahr == kErstesOptionenJahr || jahr == kLetztesOptionenJahr,
              "Vorgaben gibt es nur für die Jahre der Optionen");
    const std::int32_t wert = WertImMonat(vorgabe.tabelle, jahr, 1);
    return static_cast<double>(wert) / static_cast<double>(vorgabe.teiler);
}

double VorgabeMaximum(const TOptionenVorgabe& vorgabe)
{
    const std::string_view name = vorgabe.name;
    const auto in = [name](std::span<const TOptionenVorgabe> liste) {
        return std::any_of(liste.begin(), liste.end(),
                           [name](const TOptionenVorgabe& v) { return name == v.name; });
    };
    return in(kKindergeld) || in(kBBG) || name == "FreigrenzeBr" ? kMaxBetrag : kMaxSatz;
}

const TOptionenVorgabe& FindeVorgabe(std::span<const TOptionenVorgabe> liste, std::string_view name)
{
    for (const TOptionenVorgabe& vorgabe : liste) {
        if (name == vorgabe.name)
            return vorgabe;
    }
    throw Exception("Unbekannte Vorgabe (" + std::string(name) + ")");
}

const char* BeitragssatzName(int index, const char* wer)
{
    if (index < 1 || index > static_cast<int>(std::size(kSatzNamen)))
        throw Exception("Unbekannter Eigenschaftsindex (" + std::string(wer) + ", " +
                        std::to_string(index) + ")");
    return kSatzNamen[index - 1];
}

std::span<const TOptionenVorgabe> KindergeldVorgaben()
{
    return kKindergeld;
}
std::span<const TOptionenVorgabe> BBGVorgaben()
{
    return kBBG;
}
std::span<const TOptionenVorgabe> BeitragssatzVorgaben()
{
    return kBeitragssaetze;
}
std::span<const TOptionenVorgabe> GleitzoneVorgaben()
{
    return kGleitzone;
}
std::span<const TOptionenVorgabe> KammernVorgaben()
{
    return kKammern;
}
