#pragma once
// Two programs on one settings file: each save writes what this program changed since it read
// the file and keeps what another program changed meanwhile.
//
//   TIniStand                 every key of an INI file with its value, as read at one moment
//                             (names compare case-insensitively, as the file's do)
//   FremdeAenderungenBehalten after a save's writes are collected (TIniFile::BeginUpdate), puts
//                             back each key this save leaves as it was read but another program
//                             changed since; a key both changed keeps this save's value, the
//                             later one, and is named in the result.
#include <map>
#include <string>
#include <vector>

class TIniFile;

struct TIniEintrag {
    std::string section;
    std::string key;
    std::string value;
};
// By section and key in capitals.
using TIniStand = std::map<std::string, TIniEintrag>;

// The keys as `ini` reads them now (with the changes it collects, while it does).
TIniStand IniStand(const TIniFile& ini);
// `gelesen`: the file as this program last read or wrote it; `aktuell`: the file as it is now,
// before the save's writes. Returns "section/key" of each key both programs changed.
std::vector<std::string> FremdeAenderungenBehalten(TIniFile& ini, const TIniStand& gelesen,
                                                   const TIniStand& aktuell);
