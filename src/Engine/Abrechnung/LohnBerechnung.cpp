#include "Engine/Abrechnung/LohnBerechnung.h"

#include "Engine/Abrechnung/Jahresbetraege.h"
#include "Engine/Sozialversicherung/Beitragssatz.h"
#include "Engine/Sozialversicherung/Kindergeld.h"
#include "Engine/Stammdaten/Kasse.h"
#include "Engine/Stammdaten/Waehrung.h"
#include "Lib/Betrag.h"
#include "Lib/IniFile.h"
#include "MVCFrame/BooleanValue.h"
#include "MVCFrame/StringValue.h"
#include "Options/OptionenVtrl.h"

#include <cmath>

TLohnBerechnung::~TLohnBerechnung() = default;

TDaten* TLohnBerechnung::CreateDaten()
{
    return CreateComponent<TLohnDaten>(this, Name());
}

TBerechnung* TLohnBerechnung::NewInstance(TComponent* owner, const std::string& name) const
{
    return CreateComponent<TLohnBerechnung>(owner, name);
}

TLohnDaten& TLohnBerechnung::LohnDatenOf() const
{
    // The data set is created once, in init, and kept for the calculation's life.
    if (m_lohnDaten == nullptr) {
        auto* daten = dynamic_cast<TLohnDaten*>(&Daten());
        VT_ASSERT(daten, "LohnDatenOf: kein TLohnDaten");
        m_lohnDaten = daten;
    }
    return *m_lohnDaten;
}

void TLohnBerechnung::init()
{
    TBerechnung::init();
    TLohnDaten& d = LohnDatenOf();
    m_jahrZuletzt = d.Jahr->GetDefault();
    m_rvZifferZuletzt = d.BGS->GetZiffer(2);
    d.Kasse().OnCalculated = [this](TBerechnung&) { KasseUebernehmen(); };
    ListenerAnmelden();
    BeitragssaetzeSetzen();
}

void TLohnBerechnung::ListenerAnmelden()
{
    TLohnDaten& d = LohnDatenOf();
    const auto direkt = [&d](TValue* wert, TValueOnChange::THandler handler) {
        d.AddValueOnChange(wert, std::move(handler)).SetDirect(true);
    };
    const auto detailAus = [&d] {
        if (d.DetailEntgelt->GetValue())
            d.DetailEntgelt->SetValue(false);
    };
    d.AddValueOnChange(d.Ausgangswert, [detailAus](TValue&) { detailAus(); });
    d.AddValueOnChange(d.BGS, [this, &d](TValue&) {
        // A new pension digit suggests its provision-allowance kind; a change of another digit
        // keeps the kind chosen (an exempted member of a professional scheme keeps the pension
        // part).
        const int rv = d.BGS->GetZiffer(2);
        if (rv != m_rvZifferZuletzt)
            d.MerkerVSP->SetValue(TLohnDaten::VSPMerkerNachSchluessel(rv, d.MerkerVSP->GetValue()));
        m_rvZifferZuletzt = rv;
        BeitragssaetzeSetzen();
    });
    d.AddValueOnChange(d.DetailEntgelt, [&d](TValue&) {
        if (d.DetailEntgelt->GetValue() && d.Ausgangswert->GetValue() != 0)
            d.Ausgangswert->SetValue(0);
    });
    const auto gegeben = [&d, detailAus](int ausgangswert) {
        return [&d, detailAus, ausgangswert](TValue&) {
            if (d.Ausgangswert->GetValue() != ausgangswert)
                d.Ausgangswert->SetValue(ausgangswert);
            detailAus();
        };
    };
    d.AddValueOnChange(d.Entgelt, gegeben(TLohnDaten::kAusEntgelt));
    d.AddValueOnChange(d.Lohnsteuer, gegeben(TLohnDaten::kAusLohnsteuer));
    d.AddValueOnChange(d.Nettoentgelt, gegeben(TLohnDaten::kAusNetto));
    d.AddValueOnChange(d.Versorgungsbezuege, [detailAus](TValue&) { detailAus(); });
    direkt(d.Jahr, [this](TValue&) { JahrGeaendert(); });
    direkt(d.Jahrliste, [this](TValue&) { JahrlisteGeaendert(); });
    d.AddValueOnChange(d.KasseName, [this](TValue&) { KasseLaden(); });
    d.AddValueOnChange(d.Kinder, [&d](TValue&) {
        d.Kindergeld_Ausz->SetValue(true);
        d.Kindergeld->SetValue(d.KindergeldBetrag(d.Waehrungskurs()->GetStoredValue()));
    });
    direkt(d.KVSatz, [&d](TValue&) {
        if (d.Jahr->GetValue() < 2009)
            d.KasseName->SetValue(std::string());
    });
    direkt(d.KVZBSatz, [&d](TValue&) {
        if (d.Jahr->GetValue() > 2014)
            d.KasseName->SetValue(std::string());
    });
    // A reduced allowance without a pension part leaves no room for statutory insurance; the
    // full one may go with the digit 0 of a member of a professional scheme.
    direkt(d.MerkerVSP, [&d](TValue&) {
        const int rv = d.BGS->GetZiffer(2);
        if (d.MerkerVSP->GetValue() == 1 && (rv == 1 || rv == 2))
            d.BGS->SetZiffer(2, 0);
    });
    direkt(d.Monat, [&d](TValue&) { d.Jahrliste->SetMonat(d.Monat->GetValue()); });
    d.AddValueOnChange(d.PLSt, [&d](TValue&) {
        if (d.PLSt->GetValue() && d.Ausgangswert->GetValue() == TLohnDaten::kAusLohnsteuer)
            d.Ausgangswert->SetValue(TLohnDaten::kAusEntgelt);
    });
    d.AddValueOnChange(d.WaehrungName, [this](TValue&) { WaehrungGeaendert(); });
    d.AddValueOnChange(d.Zeitraum, [&d](TValue&) {
        d.Kindergeld->SetValue(d.KindergeldBetrag(d.Waehrungskurs()->GetStoredValue()));
        d.Steuertage->SetValue(d.ZeitraumTage());
        d.SVTage->SetValue(d.ZeitraumTage());
    });
}

void TLohnBerechnung::JahrGeaendert()
{
    TLohnDaten& d = LohnDatenOf();
    TJahresbetraege& j = d.Jahresbetraege();
    const int jahr = d.Jahr->GetValue();
    d.Jahrliste->SetJahr(jahr);
    j.Euro->SetValue(EuroFaktor(jahr) == 1.0);
    // At the switch to the euro the allowances and ceilings change their currency with the year.
    const double alt = EuroFaktor(m_jahrZuletzt);
    const double neu = EuroFaktor(jahr);
    if (alt != neu) {
        for (TDouble* wert : {d.Freibetrag, d.Hinzurechnungsbetrag, j.Freibetrag,
                              j.Hinzurechnungsbetrag, j.BBGAV, j.BBGKV, j.BBGRV})
            wert->SetValue(::Dreisatz(true, static_cast<unsigned char>(wert->Decimals()),
                                      wert->GetStoredValue(), alt, neu));
    }
    BeitraegeFreigeben();
    m_jahrZuletzt = jahr;
}

void TLohnBerechnung::JahrlisteGeaendert()
{
    TLohnDaten& d = LohnDatenOf();
    const int von = d.Jahrliste->GetMonat();
    const int bis = d.Jahrliste->GetBisMonat();
    const int monat = d.Monat->GetValue();
    if (monat < von)
        d.Monat->SetValue(von);
    else if (monat > bis)
        d.Monat->SetValue(bis);
    d.Jahr->SetValue(d.Jahrliste->GetJahr());
    d.Kinder->SetFlag(TValue::vfEnabled, KindergeldAufAbrechnung(d.Jahr->GetValue()));
    d.Kindergeld->SetValue(d.KindergeldBetrag(d.Waehrungskurs()->GetStoredValue()));
    BeitragssaetzeSetzen();
}

void TLohnBerechnung::WaehrungGeaendert()
{
    TLohnDaten& d = LohnDatenOf();
    auto waehrung = MakeComponent<TWaehrung>(nullptr, std::string());
    waehrung->Laden(d.WaehrungName->GetValue());
    const TWaehrungDaten& w = waehrung->WaehrungDaten();
    const double kurs = w.Kurs().GetStoredValue();
    if (kurs <= 0)
        return; // a currency without a rate would turn every amount into nothing
    WaehrungUmrechnen(w.Kuerzel().GetStoredString(), d.Umrechnen->GetValue(), kurs);
}

void TLohnBerechnung::WaehrungUmrechnen(const std::string& newName, bool convert, double newRate)
{
    TLohnDaten& d = LohnDatenOf();
    const bool gezeigt = LohnsteuerGezeigt();
    const double alterKurs = d.Waehrungskurs()->GetStoredValue();
    TBerechnung::WaehrungUmrechnen(newName, convert, newRate);
    // The wage tax given changes its currency with the tax shown.
    if (gezeigt && convert) {
        m_lohnsteuer.gegeben =
            ::Dreisatz(true, static_cast<unsigned char>(d.Lohnsteuer->Decimals()),
                       m_lohnsteuer.gegeben, alterKurs, newRate);
        m_lohnsteuer.gezeigt = d.Lohnsteuer->GetValue();
    }
}

namespace {

// Marks settings whose provision-allowance kind counts in every year.
constexpr const char* kVSPJedesJahr = "MerkerVSPJedesJahr";

std::string Abschnitt(const TLohnDaten& d, const std::string& section)
{
    return section.empty() ? d.Name() : section;
}

} // namespace

void TLohnBerechnung::SaveToIni(TXIniFile& ini, const std::string& section) const
{
    TBerechnung::SaveToIni(ini, section);
    const TLohnDaten& d = LohnDatenOf();
    ini.WriteString(Abschnitt(d, section), kVSPJedesJahr, "Ja");
    const TDouble& lohnsteuer = *d.Lohnsteuer;
    if (LohnsteuerGezeigt())
        ini.WriteString(Abschnitt(d, section), lohnsteuer.Name(),
                        FloatToBetragStr(static_cast<unsigned char>(lohnsteuer.Decimals()),
                                         m_lohnsteuer.gegeben),
                        lohnsteuer.GetDefaultAsString());
}

void TLohnBerechnung::LoadFromIni(const TXIniFile& ini, const std::string& section)
{
    // The loaded "Lohnsteuer" is the amount given, whatever the statement showed before.
    m_lohnsteuer = TLohnsteuerVorgabe{};
    TBerechnung::LoadFromIni(ini, section);
    TLohnDaten& d = LohnDatenOf();
    // Settings saved while the kind counted before 2010 only took the pension digit alone from
    // 2010: such a statement keeps its allowance, the kind follows its key.
    const int rv = d.BGS->GetZiffer(2);
    if (!ini.ValueExists(Abschnitt(d, section), kVSPJedesJahr) && d.Jahr->GetValue() >= 2010 &&
        rv != 1 && rv != 2 && d.MerkerVSP->GetValue() == 0) {
        const TUpdateGuard update(d);
        d.MerkerVSP->SetValue(TLohnDaten::VSPMerkerNachSchluessel(rv, 0));
    }
    // The loaded amounts are in the loaded year's currency.
    m_jahrZuletzt = d.Jahr->GetValue();
    m_rvZifferZuletzt = d.BGS->GetZiffer(2);
    KasseLaden();
    if (ini.ReadString("MainForm", "Version", "") != "5.01") {
        // Settings of older versions held the amounts of the year before.
        m_jahrZuletzt = d.Jahr->GetValue() - 1;
        JahrGeaendert();
        JahrlisteGeaendert();
    }
}

void TLohnBerechnung::Assign(const TBerechnung& source)
{
    m_lohnsteuer = TLohnsteuerVorgabe{};
    if (const auto* lohn = dynamic_cast<const TLohnBerechnung*>(&source))
        m_lohnsteuer = lohn->m_lohnsteuer;
    TBerechnung::Assign(source);
    m_jahrZuletzt = LohnDatenOf().Jahr->GetValue();
    m_rvZifferZuletzt = LohnDatenOf().BGS->GetZiffer(2);
}

bool TLohnBerechnung::LohnsteuerGezeigt() const
{
    const TLohnDaten& d = LohnDatenOf();
    return d.Ausgangswert->GetValue() == TLohnDaten::kAusLohnsteuer &&
           d.Lohnsteuer->GetValue() == m_lohnsteuer.gezeigt;
}

double TLohnBerechnung::LohnsteuerVorgabe() const
{
    return LohnsteuerGezeigt() ? m_lohnsteuer.gegeben : LohnDatenOf().Lohnsteuer->GetValue();
}

void TLohnBerechnung::LohnsteuerVorgabeMerken(double vorgabe, bool gelungen)
{
    const TLohnDaten& d = LohnDatenOf();
    const double gezeigt = d.Lohnsteuer->GetValue();
    m_lohnsteuer = {vorgabe, gezeigt};
    if (!gelungen || std::round(gezeigt * 100) == std::round(vorgabe * 100))
        return;
    const std::string waehrung = " " + d.WaehrungName->GetValue();
    const auto betrag = [&](double x) { return FloatToBetragStr(2, x) + waehrung; };
    if (!m_hinweis.empty())
        m_hinweis += ' ';
    m_hinweis += "Zu " + betrag(vorgabe) + " Lohnsteuer gibt es kein Entgelt; " +
                betrag(d.Entgelt->GetValue()) + " Entgelt ergeben " + betrag(gezeigt) +
                " Lohnsteuer.";
}

void TLohnBerechnung::KasseLaden()
{
    LohnDatenOf().Kasse().LoadKasse(LohnDatenOf().KasseName->GetValue());
}

double TLohnBerechnung::KasseKVSatz(int ziffer) const
{
    const TKasseDaten& k = LohnDatenOf().Kasse().KasseDaten();
    switch (ziffer) {
    case 1:
        return k.BeitragssatzG().GetStoredValue();
    case 2:
        return k.BeitragssatzH().GetStoredValue();
    case 3:
        return k.BeitragssatzF().GetStoredValue();
    default:
        return 0;
    }
}

void TLohnBerechnung::KasseUebernehmen()
{
    TLohnDaten& d = LohnDatenOf();
    if (d.KasseName->GetValue().empty() || !d.Kasse().Geladen())
        return;
    {
        const TUpdateGuard update(d);
        const int jahr = d.Jahr->GetValue();
        if (jahr < 2009)
            d.KVSatz->SetValue(KasseKVSatz(d.BGS->GetZiffer(1)));
        const TKasseDaten& k = d.Kasse().KasseDaten();
        if (jahr > 2014)
            d.KVZBSatz->SetValue(k.Zusatzbeitragssatz().GetStoredValue());
        d.OstBBGKV->SetValue(k.BBGOstKV().GetStoredString() == "Ja");
        d.OstBBGRV->SetValue(k.BBGOstRV().GetStoredString() == "Ja");
        d.PVSachsen->SetValue(k.PVSachsen().GetStoredString() == "Ja");
    }
    d.Changed();
}

void TLohnBerechnung::BeitragssaetzeSetzen()
{
    TLohnDaten& d = LohnDatenOf();
    {
        const TUpdateGuard update(d);
        const int jahr = d.Jahr->GetValue();
        const int monat = d.Monat->GetValue();
        const TBeitragssatz& s = Beitragssaetze();
        const int kv = d.BGS->GetZiffer(1);
        const bool kasse = !d.KasseName->GetValue().empty() && d.Kasse().Geladen();
        if (jahr >= 2009) {
            if (kv == 1)
                d.KVSatz->SetValue(s.KVSatzG(jahr, monat));
            else if (kv == 2 || kv == 3)
                d.KVSatz->SetValue(s.KVSatzF(jahr, monat));
        } else if (kasse) {
            d.KVSatz->SetValue(KasseKVSatz(kv));
        }
        d.PVSatz->SetValue(s.PVSatz(jahr, monat));
        d.KVZBSatz->SetValue(kasse && jahr >= 2015
                                 ? d.Kasse().KasseDaten().Zusatzbeitragssatz().GetStoredValue()
                                 : s.KVSatzZB(jahr, monat));
        d.PVKLSatz->SetValue(s.PVSatzKinderlos(jahr, monat));
        d.RVSatz->SetValue(s.RVSatz(jahr, monat));
        d.AVSatz->SetValue(s.AVSatz(jahr, monat));
    }
    d.Changed();
}

TLohnBerechnung::TSVGrenzen TLohnBerechnung::SVGrenzenCent() const
{
    return SVGrenzenAus(LohnDatenOf());
}

void TLohnBerechnung::BeitraegeFreigeben()
{
    TLohnDaten& d = LohnDatenOf();
    const int jahr = d.Jahr->GetValue();
    const int kv = d.BGS->GetZiffer(1);
    const int rv = d.BGS->GetZiffer(2);
    const int av = d.BGS->GetZiffer(3);
    const int pv = d.BGS->GetZiffer(4);
    const bool kinderlos = d.Kinderlos->GetValue();
    const auto frei = [](TValue* wert, bool an) { wert->SetFlag(TValue::vfEnabled, an); };
    frei(d.AVBeitrag, av == 1);
    const bool kvPflicht = kv >= 1 && kv <= 3;
    frei(d.KVBeitrag, kvPflicht);
    frei(d.KVZBBeitrag, kvPflicht && jahr >= 2005);
    frei(d.KVZBSatz, jahr >= 2005);
    frei(d.PVSatz, jahr >= 1995);
    frei(d.PVSachsen, jahr >= 1995);
    frei(d.PVBeitrag, pv == 1 && jahr >= 1995);
    frei(d.PVKLSatz, kinderlos);
    frei(d.PVKLBeitrag, pv == 1 && kinderlos);
    frei(d.RVBeitrag, rv == 1 || rv == 2);
}

void TarifEingabenSetzen(TLStTabBase& t, const TLohnDaten& d)
{
    TarifEingabenSetzen(t, TarifEingabenAus(d));
}

void TLohnBerechnung::Calculate()
{
    TLohnDaten& d = LohnDatenOf();
    d.UpdateEnabled();
    BeitraegeFreigeben();
    if (d.Kammer->GetValue())
        d.Kammerbezeichnung->SetValue(d.KammerLand->GetValue() == 0
                                          ? OptionenVtrl().KammernAllgDaten().BezeichnungBr()
                                          : OptionenVtrl().KammernAllgDaten().BezeichnungSL());
    else
        d.Kammerbezeichnung->SetValue(std::string());

    m_fehlermeldung.clear();
    m_hinweis.clear();
    const int jahr = d.Jahr->GetValue();
    TLohnEingaben eingaben = LohnEingabenAus(d);
    const double vorgabe = LohnsteuerVorgabe();
    eingaben.lohnsteuerCent = Abschneiden(vorgabe * 100);
    const TLohnErgebnisse ergebnisse = LohnRechnen(eingaben);
    LohnErgebnisseSchreiben(eingaben, ergebnisse, d);
    m_fehlermeldung = ergebnisse.meldung;
    m_hinweis = ergebnisse.hinweis;
    m_lohnsteuer = TLohnsteuerVorgabe{};
    if (eingaben.ausgangswert == TLohnDaten::kAusLohnsteuer)
        LohnsteuerVorgabeMerken(vorgabe, ergebnisse.fehler == TLohnErgebnisse::TFehler::kKeiner);
    if (ergebnisse.summenGesetzt)
        m_summen = ergebnisse.summen;
    if (ergebnisse.arbeitgeberGesetzt)
        m_arbeitgeber = ergebnisse.arbeitgeber;
    d.VersorgungFreigeben();
    m_jahrZuletzt = jahr;
}
