#include "Jahreswerte/Jahreswerte.h"

namespace {

const TJahreswertTabelle kAlle[] = {
    {"AVSatz", kAVSatz},
    {"KVSatzF", kKVSatzF},
    {"KVSatzG", kKVSatzG},
    {"KVSatzPau", kKVSatzPau},
    {"KVSatzPauPri", kKVSatzPauPri},
    {"KVSatzZB", kKVSatzZB},
    {"PVSatz", kPVSatz},
    {"PVSatzKinderlos", kPVSatzKinderlos},
    {"RVSatz", kRVSatz},
    {"RVSatzPau", kRVSatzPau},
    {"RVSatzPauPri", kRVSatzPauPri},
    {"GesamtSVSatz", kGesamtSVSatz},
    {"BBG_RV_W", kBBGRVWest},
    {"BBG_RV_O", kBBGRVOst},
    {"BBG_RVKn_W", kBBGKnWest},
    {"BBG_RVKn_O", kBBGKnOst},
    {"BBG_KV", kBBGKVCent},
    {"1_Ki", kKindergeld1},
    {"2_Ki", kKindergeld2},
    {"3_Ki", kKindergeld3},
    {"4_Ki", kKindergeld4},
    {"BeitragssatzBr", kKammerSatzBr},
    {"FreigrenzeBr", kKammerFreigrenzeBrCent},
    {"BeitragssatzSL", kKammerSatzSL},
    {"BezugsgroesseWest", kBezugsgroesseWest},
    {"BezugsgroesseOst", kBezugsgroesseOst},
};

} // namespace

std::span<const TJahreswertTabelle> AlleJahreswerte()
{
    return kAlle;
}
