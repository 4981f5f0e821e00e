// SPDX-License-Identifier: MIT
#include "ui/window/toolbar_pictures.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPolygonF>

namespace
{

// Every picture is drawn on a 16 x 16 grid, scaled to the size asked for.
constexpr qreal kGrid = 16.0;

struct PictureColours {
    QColor line; // outlines, arrows and bars
    QColor paper; // the page, the disk's label, the connector's face
    QColor folder;
    QColor accent; // the disk, the transfer arrows, the chosen row, the pins, the About circle
    QColor mark; // the letter on the About circle
};

PictureColours coloursFor(QIcon::Mode mode)
{
    const QPalette palette = QGuiApplication::palette();
    if (mode == QIcon::Disabled) {
        const QColor grey = palette.color(QPalette::Disabled, QPalette::WindowText);
        const QColor paper = palette.color(QPalette::Disabled, QPalette::Base);
        return { grey, paper, paper, grey, paper };
    }
    return { palette.color(QPalette::Active, QPalette::WindowText),
        palette.color(QPalette::Active, QPalette::Base), QColor(0xe3, 0xb0, 0x3c),
        QColor(0x2f, 0x6c, 0xb5), Qt::white };
}

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

void fillShape(QPainter& painter, const QPolygonF& shape, const QColor& fill, const QColor& line)
{
    painter.setPen(QPen(line, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPolygon(shape);
}

void drawPage(QPainter& painter, const PictureColours& colours)
{
    fillShape(painter, polygon({ { 3, 1.5 }, { 9.5, 1.5 }, { 13, 5 }, { 13, 14.5 }, { 3, 14.5 } }),
        colours.paper, colours.line);
    painter.drawPolyline(polygon({ { 9.5, 1.5 }, { 9.5, 5 }, { 13, 5 } }));
}

void drawFolder(QPainter& painter, const PictureColours& colours)
{
    fillShape(painter,
        polygon(
            { { 1.5, 3 }, { 6, 3 }, { 7.5, 4.5 }, { 14.5, 4.5 }, { 14.5, 13.5 }, { 1.5, 13.5 } }),
        colours.folder.darker(115), colours.line);
    fillShape(painter, polygon({ { 1.5, 13.5 }, { 3.5, 7 }, { 15, 7 }, { 13, 13.5 } }),
        colours.folder, colours.line);
}

void drawDisk(QPainter& painter, const PictureColours& colours)
{
    painter.setPen(QPen(colours.line, 1.0));
    painter.setBrush(colours.accent);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    painter.setBrush(colours.paper);
    painter.drawRect(QRectF(4, 1.5, 8, 5.5));
    painter.drawRect(QRectF(4.5, 9.5, 7, 5));
}

// A bent arrow pointing left, for Undo; Redo draws it mirrored.
void drawBentArrow(QPainter& painter, const PictureColours& colours)
{
    QPainterPath bend;
    bend.moveTo(5.5, 6);
    bend.lineTo(9.5, 6);
    bend.cubicTo(15, 6, 15, 14, 9.5, 14);
    bend.lineTo(6, 14);
    painter.strokePath(bend, QPen(colours.line, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.line);
    painter.drawPolygon(polygon({ { 1.5, 6 }, { 6.5, 1.5 }, { 6.5, 10.5 } }));
}

// Rows of a list, the middle one chosen, with a thin arrow beside them
// pointing up, for Move Up; Move Down draws it flipped. Unlike the transfer
// arrows it is thin, drawn in the line colour and stands beside the rows.
void drawRowMove(QPainter& painter, const PictureColours& colours)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.line);
    painter.drawRect(QRectF(8.5, 1.5, 6.5, 2));
    painter.drawRect(QRectF(8.5, 12.5, 6.5, 2));
    painter.setPen(QPen(colours.line, 1.0));
    painter.setBrush(colours.accent);
    painter.drawRect(QRectF(8.5, 5.5, 6.5, 5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.line);
    painter.drawPolygon(polygon({ { 4, 1 }, { 7.5, 6 }, { 0.5, 6 } }));
    painter.drawRect(QRectF(3.25, 5.5, 1.5, 9.5));
}

void drawSort(QPainter& painter, const PictureColours& colours)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.line);
    painter.drawRect(QRectF(1.5, 2.5, 7, 2));
    painter.drawRect(QRectF(1.5, 7, 5, 2));
    painter.drawRect(QRectF(1.5, 11.5, 3, 2));
    painter.drawRect(QRectF(11.25, 1.5, 1.5, 10));
    painter.drawPolygon(polygon({ { 8.5, 10.5 }, { 15.5, 10.5 }, { 12, 14.5 } }));
}

// The tray the transfer arrows go into (Read) or come out of (Write).
void drawTray(QPainter& painter, const PictureColours& colours)
{
    painter.setPen(QPen(colours.line, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(
        polygon({ { 1.75, 10.5 }, { 1.75, 14.25 }, { 14.25, 14.25 }, { 14.25, 10.5 } }));
}

void drawRead(QPainter& painter, const PictureColours& colours)
{
    drawTray(painter, colours);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.accent);
    painter.drawPolygon(polygon(
        { { 8, 12 }, { 12.5, 7 }, { 10, 7 }, { 10, 1.5 }, { 6, 1.5 }, { 6, 7 }, { 3.5, 7 } }));
}

void drawWrite(QPainter& painter, const PictureColours& colours)
{
    drawTray(painter, colours);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.accent);
    painter.drawPolygon(polygon({ { 8, 1.5 }, { 12.5, 6.5 }, { 10, 6.5 }, { 10, 12 }, { 6, 12 },
        { 6, 6.5 }, { 3.5, 6.5 } }));
}

// A serial cable's plug, small in the corner, and the cable leaving it
// across the picture: thin lines, unlike the full shapes of the page, the
// disk and the About circle.
void drawPort(QPainter& painter, const PictureColours& colours)
{
    QPainterPath cable;
    cable.moveTo(5.5, 8.5);
    cable.cubicTo(5.5, 16, 14, 6, 14.5, 14.5);
    painter.strokePath(cable, QPen(colours.line, 1.75, Qt::SolidLine, Qt::RoundCap));
    painter.setPen(QPen(colours.line, 1.0));
    painter.setBrush(colours.line);
    painter.drawRect(QRectF(3.5, 6, 4, 3));
    fillShape(painter, polygon({ { 1, 1.5 }, { 10, 1.5 }, { 9, 6 }, { 2, 6 } }), colours.paper,
        colours.line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.accent);
    for (const qreal x : { 3.5, 5.5, 7.5 })
        painter.drawEllipse(QPointF(x, 3.25), 0.8, 0.8);
}

void drawAbout(QPainter& painter, const PictureColours& colours)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.accent);
    painter.drawEllipse(QPointF(8, 8), 6.75, 6.75);
    painter.setBrush(colours.mark);
    painter.drawEllipse(QPointF(8, 4.75), 1.1, 1.1);
    painter.drawRect(QRectF(7, 6.75, 2, 5.5));
}

void mirrorLeftRight(QPainter& painter)
{
    painter.translate(kGrid, 0);
    painter.scale(-1, 1);
}

void mirrorTopBottom(QPainter& painter)
{
    painter.translate(0, kGrid);
    painter.scale(1, -1);
}

void drawPicture(QPainter& painter, const QRectF& rect, ToolbarPicture picture, QIcon::Mode mode)
{
    const PictureColours colours = coloursFor(mode);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / kGrid, rect.height() / kGrid);
    switch (picture) {
    case ToolbarPicture::NewFile:
        drawPage(painter, colours);
        break;
    case ToolbarPicture::OpenFile:
        drawFolder(painter, colours);
        break;
    case ToolbarPicture::SaveFile:
        drawDisk(painter, colours);
        break;
    case ToolbarPicture::Undo:
        drawBentArrow(painter, colours);
        break;
    case ToolbarPicture::Redo:
        mirrorLeftRight(painter);
        drawBentArrow(painter, colours);
        break;
    case ToolbarPicture::MoveUp:
        drawRowMove(painter, colours);
        break;
    case ToolbarPicture::MoveDown:
        mirrorTopBottom(painter);
        drawRowMove(painter, colours);
        break;
    case ToolbarPicture::Sort:
        drawSort(painter, colours);
        break;
    case ToolbarPicture::Read:
        drawRead(painter, colours);
        break;
    case ToolbarPicture::Port:
        drawPort(painter, colours);
        break;
    case ToolbarPicture::Write:
        drawWrite(painter, colours);
        break;
    case ToolbarPicture::About:
        drawAbout(painter, colours);
        break;
    }
    painter.restore();
}

class DrawnIconEngine final : public QIconEngine
{
public:
    explicit DrawnIconEngine(ToolbarPicture picture)
        : picture_(picture)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        drawPicture(*painter, QRectF(rect), picture_, mode);
    }

    // On a dense screen Qt asks for the size in the screen's own pixels, so
    // the picture is drawn sharp rather than enlarged.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(picture_); }

private:
    ToolbarPicture picture_;
};

// Without an icon theme of the desktop's own, Qt names its fallback theme,
// which holds programs' icons, not pictures of actions: looking an action up
// there first reads that theme's whole index (over a thousand folders) only
// to find nothing.
bool desktopHasIconTheme()
{
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QIcon::fallbackThemeName();
}

} // namespace

QIcon toolbarIcon(const char* themeName, ToolbarPicture picture)
{
    QIcon drawn(new DrawnIconEngine(picture));
    if (!desktopHasIconTheme())
        return drawn;
    return QIcon::fromTheme(QString::fromLatin1(themeName), drawn);
}
