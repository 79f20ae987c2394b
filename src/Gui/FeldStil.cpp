#include "Gui/FeldStil.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

TFeldStil::TFeldStil(QStyle* basis) : QProxyStyle(basis) {}

bool TFeldStil::Kopierbar(const QStyleOption& option, const QPainter& painter,
                          const QWidget* widget)
{
    // A line edit inside a spin box or combo box is drawn by its owner's style code.
    const QWidget* eltern = widget ? widget->parentWidget() : nullptr;
    return qobject_cast<const QLineEdit*>(widget) &&
           !qobject_cast<const QAbstractSpinBox*>(eltern) &&
           !qobject_cast<const QComboBox*>(eltern) &&
           qstyleoption_cast<const QStyleOptionFrame*>(&option) && painter.device() &&
           painter.worldTransform().type() <= QTransform::TxTranslate &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.opacity() == 1.0 && !option.rect.isEmpty();
}

void TFeldStil::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const
{
    if (element != PE_PanelLineEdit || !option || !painter ||
        !Kopierbar(*option, *painter, widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto& feld = *qstyleoption_cast<const QStyleOptionFrame*>(option);
    const qreal dpr = painter->device()->devicePixelRatio();
    // Everything the panel's look depends on: size, state, colours, frame and direction.
    const QString schluessel = QStringLiteral("vt-feld-%1-%2x%3-%4-%5-%6-%7-%8-%9")
                                   .arg(reinterpret_cast<quintptr>(this))
                                   .arg(feld.rect.width())
                                   .arg(feld.rect.height())
                                   .arg(static_cast<uint>(feld.state))
                                   .arg(feld.palette.cacheKey())
                                   .arg(feld.lineWidth)
                                   .arg(feld.midLineWidth)
                                   .arg(static_cast<int>(feld.features))
                                   .arg(static_cast<int>(feld.direction))
                                   .append(QStringLiteral("-%1").arg(dpr));
    QPixmap bild;
    if (!QPixmapCache::find(schluessel, &bild)) {
        bild = QPixmap(feld.rect.size() * dpr);
        bild.setDevicePixelRatio(dpr);
        bild.fill(Qt::transparent);
        QStyleOptionFrame amUrsprung = feld;
        amUrsprung.rect.moveTo(0, 0);
        QPainter maler(&bild);
        QProxyStyle::drawPrimitive(element, &amUrsprung, &maler, widget);
        maler.end();
        QPixmapCache::insert(schluessel, bild);
    }
    painter->drawPixmap(feld.rect.topLeft(), bild);
}
