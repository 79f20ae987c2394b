#pragma once
// The program's widget style: the platform's own, but the panel of a line edit (its background
// and frame) is drawn once per look and size and then copied. A page showing new results repaints
// a dozen fields per frame, and their antialiased rounded frames cost more than everything else
// on the page together.
#include <QProxyStyle>

class TFeldStil : public QProxyStyle {
    Q_OBJECT
public:
    // Over the application's style (nullptr) or the given one, which it then owns.
    explicit TFeldStil(QStyle* basis = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // Whether the panel of this field may come from the cache: a plain line edit, painted
    // without scaling.
    static bool Kopierbar(const QStyleOption& option, const QPainter& painter,
                          const QWidget* widget);
};
