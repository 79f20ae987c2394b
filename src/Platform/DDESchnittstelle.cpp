#include "Platform/DDESchnittstelle.h"

const char* DDEMethodenName(TDDEMethode methode)
{
    for (const TDDEMethodenEintrag& eintrag : kDDEMethoden)
        if (eintrag.methode == methode)
            return eintrag.name;
    return "";
}

bool DDESignaturPasst(const TDDEMethodenEintrag& eintrag, std::string_view signatur)
{
    std::size_t anzahl = 0;
    for (const char* name : eintrag.eingaben)
        if (name)
            ++anzahl;
    return signatur.size() == anzahl && signatur.find_first_not_of('s') == std::string_view::npos;
}

std::string DDETopicSchnittstelle(std::string_view schnittstelle)
{
    std::string xml = "  <interface name=\"" + std::string(schnittstelle) + "\">\n";
    xml += "    <signal name=\"ItemChanged\">\n"
           "      <arg name=\"item\" type=\"s\" direction=\"out\"/>\n"
           "      <arg name=\"text\" type=\"s\" direction=\"out\"/>\n"
           "    </signal>\n";
    for (const TDDEMethodenEintrag& eintrag : kDDEMethoden) {
        xml += "    <method name=\"" + std::string(eintrag.name) + "\">\n";
        if (eintrag.antwortText)
            xml += "      <arg type=\"s\" direction=\"out\"/>\n";
        for (const char* name : eintrag.eingaben)
            if (name)
                xml +=
                    "      <arg name=\"" + std::string(name) + "\" type=\"s\" direction=\"in\"/>\n";
        xml += "    </method>\n";
    }
    return xml + "  </interface>\n";
}
