// SPDX-License-Identifier: MIT
#include "ui/common/visible_check_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace
{

// Light text on a dark ground.
bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

constexpr int kEdgeAlpha = 170;

} // namespace

void VisibleCheckStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool checkBox
        = element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck;
    if (!checkBox || !isDark(option->palette))
        return;
    QColor edge = option->palette.color(QPalette::Text);
    edge.setAlpha(kEdgeAlpha);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(edge);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void useVisibleCheckStyle()
{
    QApplication::setStyle(
        new VisibleCheckStyle(QStyleFactory::create(QApplication::style()->name())));
}
