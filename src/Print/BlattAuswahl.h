#pragma once
// A printout's sheets chosen: the drawing of the sheets `von` to `bis` (counted from 1 in each
// copy) goes on to the canvas below, that of the others is dropped. Every new sheet is granted,
// so that the printout runs to its end and its sheets are counted. With `neueBlaetter`, each
// sheet passed on after the first starts a new sheet of the canvas below (printer and PDF);
// without, they all draw on its one sheet (the preview shows one sheet at a time).
#include "Print/DruckCanvas.h"

class TBlattAuswahlCanvas : public TDruckCanvas {
public:
    // Every sheet.
    static constexpr int kAlle = 0;
    // No sheet: the printout is laid out and measured only.
    static constexpr int kKeines = -1;

    TBlattAuswahlCanvas(TDruckCanvas& ziel, int von, int bis, bool neueBlaetter)
        : m_ziel(ziel), m_von(von), m_bis(bis), m_neueBlaetter(neueBlaetter),
          m_begonnen(Gewaehlt(1))
    {
    }

    // The sheets of the copy so far.
    int Blaetter() const { return m_blatt; }
    // The next copy starts on its first sheet; false when the canvas below has no new sheet.
    bool NeueKopie();

    QRect ClipRect() const override { return m_ziel.ClipRect(); }
    QSize PageSize() const override { return m_ziel.PageSize(); }
    int PixelProZoll() const override { return m_ziel.PixelProZoll(); }
    // Fonts and pens are set on every sheet, as widths are measured with them.
    void SetSchrift(const TDruckSchrift& schrift) override { m_ziel.SetSchrift(schrift); }
    int TextBreite(const QString& text) const override { return m_ziel.TextBreite(text); }
    void SetStiftBreite(int breite) override;
    void TextAus(int x, int y, const QString& text) override;
    void Linie(int x1, int y1, int x2, int y2) override;
    void Fuellen(const QRect& rect, const QColor& farbe) override;
    bool NeueSeite() override;

private:
    bool Gewaehlt(int blatt) const;
    // The sheet `m_blatt` now begins; false when the canvas below has no new sheet for it.
    bool Beginnen();

    TDruckCanvas& m_ziel;
    int m_von;
    int m_bis;
    bool m_neueBlaetter;
    int m_blatt = 1;
    // A sheet of the canvas below carries a chosen sheet already.
    bool m_begonnen;
};
