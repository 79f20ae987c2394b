// The employee's social-insurance contributions of a payroll run and the employer's shares.
#include "Engine/Abrechnung/LohnLauf.h"

#include "Engine/Sozialversicherung/Beitrag.h"
#include "Engine/Sozialversicherung/Beitragssatz.h"
#include "Engine/Sozialversicherung/Bezugsgroesse.h"
#include "Engine/Sozialversicherung/Gleitzone.h"
#include "Lib/Betrag.h"

#include <algorithm>

void TLohnLauf::CalcSocialInsurance()
{
    const int jahr = m_e.jahr;
    const int monat = m_e.monat;
    const double bbgRV = m_e.grenzen.rv;
    const double bbgAV = m_e.grenzen.av;
    const double bbgKV = m_e.grenzen.kv;

    TBeitrag b(m_e.svTage, 0, m_e.tabellenstart, m_e.tabellenschritt, bbgKV, bbgRV,
               EuroFaktor(jahr));
    double lfdSV = m_summen[sLfdSV];
    double versorgung = m_summen[sVersorgungSV];
    if (!m_e.detailEntgelt) {
        // The gross of the plain statement holds its pensions; the pay is the rest.
        versorgung = std::clamp(versorgung, 0.0, std::max(lfdSV, 0.0));
        lfdSV -= versorgung;
    }
    b.SetEntgelt(lfdSV);
    b.SetEinmalzahlung(m_summen[sSonstSV]);
    b.SetWaehrungskurs(m_e.kurs);
    b.SetKeineBBG(m_e.keineBBG);
    b.SetEuroRundung(jahr > 2002);
    b.SetAndereAE(m_e.andereAECent);
    const bool gleitzone = m_e.gleitzone;
    b.SetGleitzone(gleitzone);
    // The switch is asked only where the old zone may be kept; a disabled switch reads off.
    const bool neueFormel =
        NeueGleitzonenregel(jahr, monat, m_e.neueGleitzonenFormel, b.ZonenentgeltEuroCent());
    b.SetGleitzonenParameter(jahr, monat, neueFormel);
    const std::size_t formel = neueFormel ? 1 : 0;
    if (!m_zonenfaktorGelesen[formel]) {
        m_zonenfaktor[formel] = Beitragssaetze().Gleitzonenfaktor(jahr, monat, neueFormel);
        m_zonenfaktorGelesen[formel] = true;
    }
    b.SetGleitzonenfaktor(m_zonenfaktor[formel]);
    m_beitragspflichtig = b.BeitragspflichtigeEinnahme();

    std::array<double, 5>& arbeitgeber = m_r.arbeitgeber;
    arbeitgeber.fill(0);
    m_r.arbeitgeberGesetzt = true;
    const auto anteile = [&arbeitgeber, &b](TCentBetrag& arbeitnehmer, TLohnZweig zweig) {
        arbeitnehmer.SetzenGanzeCent(b.GetBeitrag());
        arbeitgeber[static_cast<std::size_t>(zweig)] = b.GetArbeitgeberAnteil();
    };
    using Art = TBeitrag::TSatzArt;
    if (m_e.kv) {
        b.SetSatz(Art::kGesamt, m_e.kvSatz);
        anteile(m_r.kvBeitrag, TLohnZweig::kKV);
    }
    if (m_e.pv) {
        b.SetPVSachsen(m_e.pvSachsen);
        b.SetKinderPV(m_e.kinderPV);
        b.SetSatz(Art::kGesamt, m_e.pvSatz);
        anteile(m_r.pvBeitrag, TLohnZweig::kPV);
    }
    if (m_e.kvzb) {
        b.SetSatz(Art::kGesamt, m_e.kvzbSatz);
        if (!TBeitragssatz::ZusatzbeitragParitaetisch(jahr)) {
            b.SetSatz(Art::kArbeitgeber, 0);
            b.SetSatz(Art::kArbeitnehmer, m_e.kvzbSatz);
        }
        anteile(m_r.kvzbBeitrag, TLohnZweig::kKVZ);
    }
    if (m_e.pvkl) {
        b.SetNurArbeitnehmer(true);
        b.SetSatz(Art::kGesamt, 0);
        b.SetSatz(Art::kArbeitnehmer, m_e.pvklSatz);
        m_r.pvklBeitrag.SetzenGanzeCent(b.GetBeitrag());
        b.SetNurArbeitnehmer(false);
    }
    b.BBGTauschen();
    if (m_e.rv) {
        if (m_e.keineRVMinderung)
            b.SetGleitzone(false);
        b.SetSatz(Art::kGesamt, m_e.rvSatz);
        if (gleitzone && !neueFormel &&
            GleitzonenStand(jahr, monat) == TGleitzonenStand::kUebergang2022) {
            // Pay of 450.01 to 520 euro kept its other branches in the old zone, but is marginal
            // employment for the pension: the employer pays the flat rate, the employee the rest.
            b.SetGleitzone(false);
            const double gesamt = b.GetBeitrag() + b.GetArbeitgeberAnteil();
            b.SetSatz(Art::kArbeitgeber, Beitragssaetze().RVSatzPau(jahr, monat));
            m_r.rvBeitrag.SetzenGanzeCent(gesamt - b.GetArbeitgeberAnteil());
            arbeitgeber[static_cast<std::size_t>(TLohnZweig::kRV)] = b.GetArbeitgeberAnteil();
        } else {
            anteile(m_r.rvBeitrag, TLohnZweig::kRV);
        }
        b.SetGleitzone(gleitzone);
    }
    // The employer's half for an employee free of the branch is levied on the pay itself: the
    // reduced base of the transition zone belongs to the insured only.
    const auto nurArbeitgeber = [&](double satz, TLohnZweig zweig) {
        b.SetGleitzone(false);
        b.SetSatz(Art::kGesamt, satz);
        arbeitgeber[static_cast<std::size_t>(zweig)] = b.GetArbeitgeberAnteil();
        b.SetGleitzone(gleitzone);
    };
    if (m_e.rvNurArbeitgeber)
        nurArbeitgeber(m_e.rvSatz, TLohnZweig::kRV);
    if (m_e.av || m_e.avNurArbeitgeber) {
        b.SetAndereAE(0);
        b.SetBBG(bbgAV);
        if (m_e.av) {
            b.SetSatz(Art::kGesamt, m_e.avSatz);
            anteile(m_r.avBeitrag, TLohnZweig::kAV);
        } else {
            nurArbeitgeber(m_e.avSatz, TLohnZweig::kAV);
        }
    }
    VersorgungsbezugBeitraege(versorgung);
}

void TLohnLauf::VersorgungsbezugBeitraege(double versorgung)
{
    const int jahr = m_e.jahr;
    const int monat = m_e.monat;
    const double euroFaktor = EuroFaktor(jahr);
    // The limit of a month, for the statement's days, in cents of the display currency.
    const auto anzeige = [&](double cent) { return Dreisatz(true, 0, cent, euroFaktor, m_e.kurs); };
    const double grenze = anzeige(Abschneiden(VersorgungsbezugGrenzeCent(jahr) * m_e.svTage / 30));
    // Pensions up to a twentieth of the reference value bear nothing (SGB V section 226 (2)).
    if (versorgung <= grenze || versorgung <= 0)
        return;
    // They count up to the ceiling the pay left (SGB V section 230): the pay first.
    double rest = versorgung;
    if (!m_e.keineBBG) {
        const double kvGrenze = anzeige(Abschneiden((1.0 / 360.0) * m_e.grenzen.kv * m_e.svTage));
        rest = kvGrenze - std::clamp(m_beitragspflichtig, 0.0, kvGrenze);
    }
    const double pvBasis = std::min(versorgung, rest);
    // From 2020 a company pension is relieved of the limit in health insurance only.
    const double kvBasis =
        std::min(VersorgungsbezugFreibetragKV(jahr) ? versorgung - grenze : versorgung, rest);

    // The member pays the whole contribution, the employer nothing (SGB V section 250 (1),
    // SGB XI section 59 (1)).
    TBeitrag b(m_e.svTage, 0, 1.0, 1.0, 0, 0, euroFaktor);
    b.SetKeineBBG(true);
    b.SetWaehrungskurs(m_e.kurs);
    b.SetEuroRundung(jahr > 2002);
    b.SetNurArbeitnehmer(true);
    const auto beitrag = [&b](TCentBetrag& summe, double basis, double satz) {
        b.SetEntgelt(basis);
        b.SetSatz(TBeitrag::TSatzArt::kArbeitnehmer, satz);
        summe.SetzenGanzeCent(summe.Cent() + b.GetBeitrag());
    };
    if (m_e.kv) {
        // The general rate, before 2004 half of it (SGB V section 248); the fund's before 2009.
        double satz = jahr >= 2009 ? Beitragssaetze().KVSatzG(jahr, monat) : m_e.kvSatz;
        if (jahr < 2004)
            satz *= 0.5;
        beitrag(m_r.kvBeitrag, kvBasis, satz);
    }
    if (m_e.kvzb)
        beitrag(m_r.kvzbBeitrag, kvBasis, m_e.kvzbSatz);
    if (m_e.pv) {
        const double abschlag = TBeitragssatz::PVKinderabschlag(jahr, monat)
                                    ? TBeitrag::KinderabschlagSatz(m_e.kinderPV)
                                    : 0.0;
        beitrag(m_r.pvBeitrag, pvBasis, m_e.pvSatz - abschlag);
    }
    if (m_e.pvkl)
        beitrag(m_r.pvklBeitrag, pvBasis, m_e.pvklSatz);
}
