// SPDX-License-Identifier: MIT
#include "ui/grid/picture_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QStyleOptionSlider>
#include <QWidget>

namespace
{

// Pictures kept per kind before the oldest looks are let go (all at once:
// a grid shows far fewer looks than this).
constexpr qsizetype kMostPictures = 1024;

PictureStyle::ScrollBarLook lookOf(const QStyleOptionSlider& bar, qreal scale)
{
    return { bar.rect.width(), bar.rect.height(), scale, static_cast<int>(bar.orientation),
        bar.minimum, bar.maximum, bar.sliderPosition, bar.pageStep, bar.upsideDown,
        bar.state.toInt(), bar.subControls.toInt(), bar.activeSubControls.toInt(),
        static_cast<int>(bar.direction), bar.palette.cacheKey() };
}

PictureStyle::HeaderLook lookOf(const QStyleOptionHeader& section, const QFont& font, qreal scale)
{
    return { section.rect.width(), section.rect.height(), scale,
        static_cast<int>(section.orientation), static_cast<int>(section.position),
        static_cast<int>(section.selectedPosition), static_cast<int>(section.sortIndicator),
        section.textAlignment.toInt(), section.state.toInt(), static_cast<int>(section.direction),
        section.palette.cacheKey(), font, section.text };
}

} // namespace

size_t qHash(const PictureStyle::ScrollBarLook& look, size_t seed)
{
    return qHashMulti(seed, look.width, look.height, look.scale, look.orientation, look.minimum,
        look.maximum, look.position, look.pageStep, look.upsideDown, look.state,
        look.subControls, look.activeSubControls, look.direction, look.palette);
}

size_t qHash(const PictureStyle::HeaderLook& look, size_t seed)
{
    return qHashMulti(seed, look.width, look.height, look.scale, look.orientation, look.position,
        look.selectedPosition, look.sortIndicator, look.alignment, look.state, look.direction,
        look.palette, look.font, look.text);
}

PictureStyle::PictureStyle(QObject* parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

template <typename Look, typename Draw>
void PictureStyle::drawThroughPicture(QHash<Look, QPixmap>& pictures, const Look& look,
    const QRect& rect, QPainter& painter, Draw draw) const
{
    auto found = pictures.constFind(look);
    if (found == pictures.cend()) {
        if (pictures.size() >= kMostPictures)
            pictures.clear();
        QPixmap picture(QSize(look.width, look.height) * look.scale);
        picture.setDevicePixelRatio(look.scale);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        onPicture.setFont(painter.font());
        draw(onPicture);
        onPicture.end();
        found = pictures.insert(look, picture);
    }
    painter.drawPixmap(rect.topLeft(), *found);
}

void PictureStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || bar->rect.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider atOrigin = *bar;
    atOrigin.rect.moveTo(0, 0);
    drawThroughPicture(scrollBars_, lookOf(*bar, painter->device()->devicePixelRatio()),
        bar->rect, *painter, [&](QPainter& onPicture) {
            QProxyStyle::drawComplexControl(control, &atOrigin, &onPicture, widget);
        });
}

void PictureStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* section = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_Header || !section || section->rect.isEmpty() || !section->icon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionHeader atOrigin = *section;
    atOrigin.rect.moveTo(0, 0);
    drawThroughPicture(sections_,
        lookOf(*section, painter->font(), painter->device()->devicePixelRatio()), section->rect,
        *painter, [&](QPainter& onPicture) {
            QProxyStyle::drawControl(element, &atOrigin, &onPicture, widget);
        });
}

void drawFromPictures(std::initializer_list<QWidget*> widgets, QObject& owner)
{
    auto* style = new PictureStyle(&owner);
    for (QWidget* widget : widgets)
        widget->setStyle(style);
}
