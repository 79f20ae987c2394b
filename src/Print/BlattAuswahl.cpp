#include "Print/BlattAuswahl.h"

bool TBlattAuswahlCanvas::Gewaehlt(int blatt) const
{
    if (m_von == kKeines)
        return false;
    return blatt >= m_von && (m_bis == kAlle || blatt <= m_bis);
}

bool TBlattAuswahlCanvas::Beginnen()
{
    if (!Gewaehlt(m_blatt))
        return true;
    // The canvas below starts on a sheet of its own, which the first chosen sheet takes.
    if (m_begonnen && m_neueBlaetter && !m_ziel.NeueSeite())
        return false;
    m_begonnen = true;
    return true;
}

bool TBlattAuswahlCanvas::NeueKopie()
{
    m_blatt = 1;
    return Beginnen();
}

bool TBlattAuswahlCanvas::NeueSeite()
{
    ++m_blatt;
    return Beginnen();
}

void TBlattAuswahlCanvas::SetStiftBreite(int breite)
{
    if (m_von != kKeines)
        m_ziel.SetStiftBreite(breite);
}

void TBlattAuswahlCanvas::TextAus(int x, int y, const QString& text)
{
    if (Gewaehlt(m_blatt))
        m_ziel.TextAus(x, y, text);
}

void TBlattAuswahlCanvas::Linie(int x1, int y1, int x2, int y2)
{
    if (Gewaehlt(m_blatt))
        m_ziel.Linie(x1, y1, x2, y2);
}

void TBlattAuswahlCanvas::Fuellen(const QRect& rect, const QColor& farbe)
{
    if (Gewaehlt(m_blatt))
        m_ziel.Fuellen(rect, farbe);
}
