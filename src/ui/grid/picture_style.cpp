// SPDX-License-Identifier: MIT
#include "ui/grid/picture_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QStyleOptionSlider>
#include <QWidget>

namespace
{

// Looks remembered per kind; past this many all are forgotten at once (a
// grid shows far fewer).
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
    // A header view passes the second version, with how to elide the title
    // and whether a dragged section would drop here.
    const auto* second = qstyleoption_cast<const QStyleOptionHeaderV2*>(&section);
    return { section.rect.width(), section.rect.height(), scale,
        static_cast<int>(section.orientation), static_cast<int>(section.position),
        static_cast<int>(section.selectedPosition), static_cast<int>(section.sortIndicator),
        section.textAlignment.toInt(), section.state.toInt(), static_cast<int>(section.direction),
        second ? static_cast<int>(second->textElideMode) : -1,
        second && second->isSectionDragTarget, section.palette.cacheKey(), font, section.text };
}

// A picture without a see-through pixel is kept without an alpha channel:
// drawing it is then a copy rather than a blend.
QPixmap withoutUnusedAlpha(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return picture;
        }
    }
    QPixmap opaque = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    opaque.setDevicePixelRatio(picture.devicePixelRatio());
    return opaque;
}

} // namespace

size_t qHash(const PictureStyle::ScrollBarLook& look, size_t seed)
{
    return qHashMulti(seed, look.width, look.height, look.scale, look.orientation, look.minimum,
        look.maximum, look.position, look.pageStep, look.upsideDown, look.state, look.subControls,
        look.activeSubControls, look.direction, look.palette);
}

size_t qHash(const PictureStyle::HeaderLook& look, size_t seed)
{
    return qHashMulti(seed, look.width, look.height, look.scale, look.orientation, look.position,
        look.selectedPosition, look.sortIndicator, look.alignment, look.state, look.direction,
        look.elideMode, look.dragTarget, look.palette, look.font, look.text);
}

PictureStyle::PictureStyle(QObject* parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

void PictureStyle::drawAtOrigin(
    const QStyleOptionHeader& section, QPainter& painter, const QWidget* widget) const
{
    // Copied as the version it is: a copy of the first version's part alone
    // would draw the title without the header's eliding.
    if (const auto* second = qstyleoption_cast<const QStyleOptionHeaderV2*>(&section)) {
        QStyleOptionHeaderV2 atOrigin = *second;
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawControl(CE_Header, &atOrigin, &painter, widget);
        return;
    }
    QStyleOptionHeader atOrigin = section;
    atOrigin.rect.moveTo(0, 0);
    QProxyStyle::drawControl(CE_Header, &atOrigin, &painter, widget);
}

template <typename Look, typename Draw>
const QPixmap* PictureStyle::pictureFor(
    QHash<Look, QPixmap>& pictures, const Look& look, const QFont& font, Draw draw) const
{
    auto found = pictures.find(look);
    if (found == pictures.end()) {
        // A look seen once is drawn straight (the window's first paint
        // shows each look once); a picture is kept when it comes again.
        if (pictures.size() >= kMostPictures)
            pictures.clear();
        pictures.insert(look, QPixmap());
        return nullptr;
    }
    if (found->isNull()) {
        QPixmap picture(QSize(look.width, look.height) * look.scale);
        picture.setDevicePixelRatio(look.scale);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        onPicture.setFont(font);
        draw(onPicture);
        onPicture.end();
        *found = withoutUnusedAlpha(picture);
    }
    return &*found;
}

void PictureStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const QPixmap* picture = control != CC_ScrollBar || !bar || bar->rect.isEmpty()
        ? nullptr
        : pictureFor(scrollBars_, lookOf(*bar, painter->device()->devicePixelRatio()),
            painter->font(), [&](QPainter& onPicture) {
                QStyleOptionSlider atOrigin = *bar;
                atOrigin.rect.moveTo(0, 0);
                QProxyStyle::drawComplexControl(control, &atOrigin, &onPicture, widget);
            });
    if (picture)
        painter->drawPixmap(bar->rect.topLeft(), *picture);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void PictureStyle::drawControl(ControlElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    const auto* section = qstyleoption_cast<const QStyleOptionHeader*>(option);
    const QPixmap* picture
        = element != CE_Header || !section || section->rect.isEmpty() || !section->icon.isNull()
        ? nullptr
        : pictureFor(sections_,
            lookOf(*section, painter->font(), painter->device()->devicePixelRatio()),
            painter->font(),
            [&](QPainter& onPicture) { drawAtOrigin(*section, onPicture, widget); });
    if (picture) {
        painter->drawPixmap(section->rect.topLeft(), *picture);
        return;
    }
    if (element != CE_Header || !section) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // A title wider than its section stops at the section's edge, as it
    // does in the section's picture.
    painter->save();
    painter->setClipRect(section->rect, Qt::IntersectClip);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
}

void drawFromPictures(std::initializer_list<QWidget*> widgets, QObject& owner)
{
    auto* style = new PictureStyle(&owner);
    for (QWidget* widget : widgets)
        widget->setStyle(style);
}
