#include "Print/Druckdienst.h"

#include <cups/cups.h>

#include <algorithm>
#include <memory>

namespace {

struct TIppFrei {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using TIpp = std::unique_ptr<ipp_t, TIppFrei>;

std::string Anfuehren(const std::string& name)
{
    return "„" + name + "“";
}

// The queue without its instance ("Buero/entwurf" prints on "Buero").
std::string Warteschlange(const std::string& drucker)
{
    return drucker.substr(0, drucker.find('/'));
}

bool Unerreichbar(ipp_status_t status)
{
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL;
}

std::string UnerreichbarText()
{
    return "Der Druckdienst ist nicht erreichbar: " + std::string(cupsLastErrorString());
}

} // namespace

std::string DruckerAbweisung(const std::string& drucker)
{
    const std::string queue = Warteschlange(drucker);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue.c_str());
    ipp_t* anfrage = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kMerkmale[] = {"printer-is-accepting-jobs", "printer-state-message"};
    ippAddStrings(anfrage, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kMerkmale)), nullptr, kMerkmale);
    const TIpp antwort(cupsDoRequest(CUPS_HTTP_DEFAULT, anfrage, "/"));
    const ipp_status_t status = cupsLastError();
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return "Der Drucker " + Anfuehren(drucker) + " ist nicht mehr eingerichtet.";
    if (Unerreichbar(status))
        return UnerreichbarText();
    if (!antwort || status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    ipp_attribute_t* annehmend =
        ippFindAttribute(antwort.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (!annehmend || ippGetBoolean(annehmend, 0))
        return {};
    ipp_attribute_t* meldung =
        ippFindAttribute(antwort.get(), "printer-state-message", IPP_TAG_TEXT);
    const char* grund = meldung ? ippGetString(meldung, 0, nullptr) : nullptr;
    return "Der Drucker " + Anfuehren(drucker) + " nimmt keine Aufträge an" +
           (grund && *grund ? ": " + std::string(grund) : std::string("."));
}

int LetzterAuftrag(const std::string& drucker)
{
    cups_job_t* auftraege = nullptr;
    const int anzahl = cupsGetJobs2(CUPS_HTTP_DEFAULT, &auftraege, Warteschlange(drucker).c_str(),
                                    1, CUPS_WHICHJOBS_ALL);
    int letzter = 0;
    for (int i = 0; i < anzahl; ++i)
        letzter = std::max(letzter, auftraege[i].id);
    cupsFreeJobs(anzahl, auftraege);
    return letzter;
}

std::string AuftragsAbweisung(const std::string& drucker, int vorher)
{
    // The hand-over's own answer, read before any further request replaces it.
    const ipp_status_t uebergabe = cupsLastError();
    const std::string uebergabeText = cupsLastErrorString();
    if (uebergabe <= IPP_STATUS_OK_EVENTS_COMPLETE && LetzterAuftrag(drucker) > vorher)
        return {};
    if (std::string abweisung = DruckerAbweisung(drucker); !abweisung.empty())
        return abweisung;
    if (uebergabe <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    return "Der Drucker " + Anfuehren(drucker) + " hat den Auftrag abgelehnt: " + uebergabeText;
}
