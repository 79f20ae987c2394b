#pragma once
// The automation interface's methods, listed once: the server dispatches by this list and
// describes itself from it (introspection), the test client calls by its names, and a test holds
// the README and the manual to it. Every argument is a string.
#include <array>
#include <string>
#include <string_view>

enum class TDDEMethode { Connect, Disconnect, Request, Poke, Execute, StartAdvise, StopAdvise };

struct TDDEMethodenEintrag {
    const char* name;
    TDDEMethode methode;
    // The names of the arguments in, in order; nullptr after the last.
    std::array<const char*, 2> eingaben;
    // Whether the reply carries the item's text.
    bool antwortText;
};

inline constexpr TDDEMethodenEintrag kDDEMethoden[] = {
    {"Connect", TDDEMethode::Connect, {}, false},
    {"Disconnect", TDDEMethode::Disconnect, {}, false},
    {"Request", TDDEMethode::Request, {"item"}, true},
    {"Poke", TDDEMethode::Poke, {"item", "text"}, false},
    {"Execute", TDDEMethode::Execute, {"lines"}, false},
    {"StartAdvise", TDDEMethode::StartAdvise, {"item"}, false},
    {"StopAdvise", TDDEMethode::StopAdvise, {"item"}, false},
};

// The method's name on the bus.
const char* DDEMethodenName(TDDEMethode methode);
// Whether a call's bus signature fits the method's arguments in: one "s" for each.
bool DDESignaturPasst(const TDDEMethodenEintrag& eintrag, std::string_view signatur);
// The introspection text of the interface `schnittstelle`: its signal ItemChanged and the methods
// of the list.
std::string DDETopicSchnittstelle(std::string_view schnittstelle);
