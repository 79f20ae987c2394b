#include "Engine/Abrechnung/BruttoSuche.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// No gross beyond two billion: the wage-tax search stops there too.
constexpr double kGrenze = 200000000000.0;
// The steps towards it; they take a dozen where the net rises at all.
constexpr int kSchritte = 500;

using A = TBruttoFund::TArt;

// A gross whose net falls short (`unten`) and one whose net reaches the wanted amount (`oben`).
struct TKlammer {
    double unten = 0;
    double nettoUnten = 0;
    double oben = 0;
    double nettoOben = 0;
};

// One search, step by step: bracket the wanted net, narrow the bracket to a cent, then search
// below the gross found and, where the net jumped over the amount, above it.
class TBruttoSuche {
public:
    TBruttoSuche(const TNettoFuer& nettoFuer, double ziel, const TNettoVerlauf& verlauf)
        : m_nettoFuer(nettoFuer), m_ziel(ziel), m_verlauf(verlauf)
    {
    }

    TBruttoFund Suchen(double start)
    {
        const double anfang = std::round(start);
        m_k.unten = anfang;
        m_k.nettoUnten = Netto(anfang);
        if (m_k.nettoUnten == m_ziel)
            return {A::kGefunden, anfang};
        // Net pay above the wanted one at the start: any smaller gross may give it; a start
        // below the net rules out every gross below it.
        const bool abwaerts = m_k.nettoUnten >= m_ziel;
        if (const std::optional<double> fehlt = abwaerts ? AbwaertsKlammern() : AufwaertsKlammern())
            return {A::kNichtGefunden, *fehlt};
        Eingrenzen();
        if (const std::optional<double> x = DarunterSuchen(abwaerts ? -kGrenze : anfang))
            return {A::kGefunden, *x};
        if (m_k.nettoOben == m_ziel)
            return {A::kGefunden, m_k.oben};
        if (const std::optional<double> x = DarueberSuchen())
            return {A::kGefunden, *x};
        return {A::kUebersprungen, m_k.oben};
    }

private:
    // Every gross is computed once: the search below and above comes back to the cents that
    // the halving tried.
    TNetto Wert(double brutto)
    {
        for (const auto& [x, n] : m_bekannt)
            if (x == brutto)
                return n;
        const TNetto n = m_nettoFuer(brutto);
        m_bekannt.emplace_back(brutto, n);
        return n;
    }
    double Netto(double brutto) { return Wert(brutto).netto; }

    // The net reaches the amount at the start: a lower bound by doubling steps down. The gross
    // where the search gave up when there is none.
    std::optional<double> AbwaertsKlammern()
    {
        for (double weite = 1; m_k.nettoUnten >= m_ziel; weite *= 2) {
            m_k.oben = m_k.unten;
            m_k.nettoOben = m_k.nettoUnten;
            m_k.unten -= weite;
            if (m_k.unten < -kGrenze)
                return m_k.unten;
            m_k.nettoUnten = Netto(m_k.unten);
        }
        return std::nullopt;
    }

    // The net falls short at the start: the first step adds the shortfall (the net rises by no
    // more than the gross); the next ones follow the slope seen, and a step that lands too high
    // closes the bracket. A net that hardly rises would take the steps to the limit one by one:
    // it is given up.
    std::optional<double> AufwaertsKlammern()
    {
        double x = m_k.unten + std::ceil(m_ziel - m_k.nettoUnten);
        double steigung = 1;
        for (int schritt = 0;; ++schritt) {
            if (x > kGrenze || schritt > kSchritte)
                return x;
            const double n = Netto(x);
            if (n >= m_ziel) {
                m_k.oben = x;
                m_k.nettoOben = n;
                return std::nullopt;
            }
            steigung = std::clamp((n - m_k.nettoUnten) / (x - m_k.unten), 0.01, 1.0);
            m_k.unten = x;
            m_k.nettoUnten = n;
            x += std::max(1.0, std::ceil((m_ziel - n) / steigung));
        }
    }

    // Narrowing on whole cents to the gross where the net first reaches the amount in the
    // bracket: by the slope across it, every other step by halves, so that it always shrinks.
    void Eingrenzen()
    {
        for (bool halbieren = false; m_k.oben - m_k.unten > 1; halbieren = !halbieren) {
            double mitte = std::floor((m_k.unten + m_k.oben) * 0.5);
            if (!halbieren && m_k.nettoOben > m_k.nettoUnten)
                mitte = std::clamp(
                    m_k.unten + std::ceil((m_ziel - m_k.nettoUnten) * (m_k.oben - m_k.unten) /
                                          (m_k.nettoOben - m_k.nettoUnten)),
                    m_k.unten + 1, m_k.oben - 1);
            const double n = Netto(mitte);
            if (n >= m_ziel) {
                m_k.oben = mitte;
                m_k.nettoOben = n;
            } else {
                m_k.unten = mitte;
                m_k.nettoUnten = n;
            }
        }
    }

    // How far the net strays near the gross found: the transition zone adds its own.
    double Zone() const { return m_k.oben <= m_verlauf.zoneBis ? m_verlauf.zone : 0; }
    double Spitze() const { return m_verlauf.spitze + Zone(); }
    double Fall() const { return m_verlauf.fall + Zone(); }

    // Below: where the net falls as the gross rises, a smaller gross may reach it. None can
    // below a gross whose net falls short by more than the net can fall (`Untergrenze`); from
    // there on, a gross whose net falls short by d rules out the next d - spitze cents. Not
    // below `boden`.
    std::optional<double> DarunterSuchen(double boden)
    {
        const auto [von, nettoVon] = Untergrenze(boden);
        return AufwaertsPruefen(von, nettoVon);
    }

    // The nearest gross tried so far whose net falls short by more than the net can fall, or
    // one found by doubling steps down from the bracket.
    std::pair<double, double> Untergrenze(double boden)
    {
        const double fall = Fall();
        double von = m_k.unten;
        double nettoVon = m_k.nettoUnten;
        for (const auto& [x, w] : m_bekannt) {
            const double n = w.netto;
            if (n < m_ziel - fall && x < m_k.unten && (nettoVon >= m_ziel - fall || x > von)) {
                von = x;
                nettoVon = n;
            }
        }
        for (double weite = std::max(1.0, std::ceil(fall));
             nettoVon >= m_ziel - fall && von > boden; weite *= 2) {
            von = std::max(boden, von - weite);
            nettoVon = Netto(von);
        }
        return {von, nettoVon};
    }

    // From `von` up to the bracket: where the gross d - zone cents on has the same mark, no dip
    // lies between and all those cents are ruled out; where it has another, the search halves
    // the way back to a gross of the same mark as long as that rules out more than d - spitze
    // cents.
    std::optional<double> AufwaertsPruefen(double von, double nettoVon)
    {
        const double zone = Zone();
        const double spitze = Spitze();
        for (double x = von, n = nettoVon; x < m_k.unten;) {
            const double weiter = x + std::max(1.0, std::floor(m_ziel - spitze - n));
            const double stand = Wert(x).stand;
            double ohneDelle =
                std::isnan(stand) ? weiter : std::min(m_k.unten, x + std::floor(m_ziel - zone - n));
            while (ohneDelle > weiter && Wert(ohneDelle).stand != stand)
                ohneDelle = x + std::floor((ohneDelle - x) * 0.5);
            x = std::max(weiter, ohneDelle);
            if (x >= m_k.unten)
                break;
            n = Netto(x);
            if (n == m_ziel)
                return x;
        }
        return std::nullopt;
    }

    // Above: the net jumped over the amount at the top of a dip and may reach it as it falls
    // back and rises again.
    std::optional<double> DarueberSuchen()
    {
        const double reichweite = 3 * std::ceil(Spitze() + Fall());
        for (double x = m_k.oben + 1; x <= m_k.oben + reichweite; ++x) {
            if (Netto(x) == m_ziel)
                return x;
        }
        return std::nullopt;
    }

    const TNettoFuer& m_nettoFuer;
    const double m_ziel;
    const TNettoVerlauf& m_verlauf;
    std::vector<std::pair<double, TNetto>> m_bekannt;
    TKlammer m_k;
};

} // namespace

TBruttoFund KleinstesBrutto(const TNettoFuer& netto, double ziel, double start,
                            const TNettoVerlauf& verlauf)
{
    return TBruttoSuche(netto, ziel, verlauf).Suchen(start);
}
