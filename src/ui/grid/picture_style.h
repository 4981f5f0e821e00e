// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

#include <initializer_list>

class QStyleOptionHeader;
class QWidget;

// Draws scroll bars and header sections from pictures the application's
// style drew once for each look they take again (size, range and position,
// text, hover and press, palette, font). The style fills both with gradients,
// which the raster engine hands out to worker threads in strips; the grid
// repaints its headers and shows or hides its scroll bar on every switch of
// view, and that cost more than repainting all of its cells.
class PictureStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    explicit PictureStyle(QObject* parent);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

    // What the style draws a scroll bar from, besides its place.
    struct ScrollBarLook {
        int width, height;
        qreal scale;
        int orientation, minimum, maximum, position, pageStep;
        bool upsideDown;
        unsigned state, subControls, activeSubControls;
        int direction;
        qint64 palette;
        bool operator==(const ScrollBarLook&) const = default;
    };
    // What the style draws a header section from, besides its place.
    struct HeaderLook {
        int width, height;
        qreal scale;
        int orientation, position, selectedPosition, sortIndicator;
        unsigned alignment, state;
        int direction, elideMode;
        bool dragTarget;
        qint64 palette;
        QFont font;
        QString text;
        bool operator==(const HeaderLook&) const = default;
    };

private:
    void drawAtOrigin(
        const QStyleOptionHeader& section, QPainter& painter, const QWidget* widget) const;
    // The picture kept for `look`, drawn by `draw` (a style call for a part
    // whose top left is 0,0) if need be; none the first time a look is
    // seen, when the part is drawn straight.
    template <typename Look, typename Draw>
    const QPixmap* pictureFor(
        QHash<Look, QPixmap>& pictures, const Look& look, const QFont& font, Draw draw) const;

    mutable QHash<ScrollBarLook, QPixmap> scrollBars_;
    mutable QHash<HeaderLook, QPixmap> sections_;
};

size_t qHash(const PictureStyle::ScrollBarLook& look, size_t seed = 0);
size_t qHash(const PictureStyle::HeaderLook& look, size_t seed = 0);

// Gives `widgets` one such style, owned by `owner`.
void drawFromPictures(std::initializer_list<QWidget*> widgets, QObject& owner);
