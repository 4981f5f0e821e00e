// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;
class SetupFile;

// The main window's position and size, kept in the settings file under
// "MainLeft", "MainTop", "MainWidth" and "MainHeight". A placement is the
// frame's top-left corner with the inner size, as QWidget::pos() and size()
// give them. It is stored in twips of the screen's own pixels (15 to a pixel
// at 96 dpi), so that a run with another scale factor finds the window as
// large on the screen as it was left.
namespace placement
{
// One screen: its area in the program's coordinates and how many of the
// screen's own pixels one of them takes.
struct ScreenScale {
    QRect area;
    double pixelRatio = 1.0;
};
// Between the program's coordinates and the screen's own pixels. Qt keeps a
// screen's corner where the screen has it and scales what lies within.
QRect toScreenPixels(const QRect& rect, const ScreenScale& screen);
QRect fromScreenPixels(const QRect& rect, const ScreenScale& screen);

// The stored placement in the screen's own pixels as it was stored; a
// missing, unreadable or absurd value takes its default (left and top 0, the
// size of `fallback`).
QRect stored(const SetupFile& setup, const QSize& fallback);

// Places the rectangle on the available area (taskbars excluded) it overlaps
// most, or on the nearest one when it overlaps none: it is shrunk to fit and
// moved inside. With no area at all it stays as it is.
QRect fitOnScreens(const QRect& wanted, const QList<QRect>& availableAreas);
// The same for a placement whose window is surrounded by `frame`.
QRect fitWithFrame(const QRect& placement, const QMargins& frame, const QList<QRect>& areas);

// Whether the platform lets a program place its windows. Wayland does not
// (nor does it tell where a window is): there only the size is restored.
bool placesWindows();
// The frame the desktop puts around the window: as the platform tells it
// once it knows, until then room for a title bar and borders.
QMargins expectedFrame(const QWidget& window);

// The placement a start opens the window with: the stored one fitted, frame
// and all, on the screens, or on the first run the primary screen's
// available area less the frame. Where the program cannot place its window,
// the desktop's panels are unknown to it: a window meant to fill the screen
// is then left to the desktop to fit (maximised), yet asks for a size that
// keeps room for a panel, as any other does, in case the desktop does not
// maximise it. A stored size below `minimum` is fitted as that minimum.
struct Restored {
    QRect placement;
    bool fillScreen = false;
};
Restored restore(const SetupFile& setup, const QMargins& frame, const QSize& minimum);
// The first run's placement on `area` (the frame left out), for a platform
// that places windows or one that does not.
QRect firstRunPlacement(const QRect& area, const QMargins& frame, bool placing);
// The area a first run fills.
QRect firstRunArea();
// Whether nothing of the placement is stored yet.
bool isFirstRun(const SetupFile& setup);
// Sizes and moves the window so that its frame, not only its inner area,
// fills `area`. Does nothing and gives false while the desktop has not told
// the frame's size (or draws none).
bool fitFrameTo(QWidget& window, const QRect& area);
// Stores the placement unless the window is minimised.
void store(SetupFile& setup, const QWidget& window);

// Earlier versions kept the placement in a settings store of its own, under
// the program title: moves those values into the settings file once.
void moveFromOldStore(SetupFile& setup, const QString& programTitle);
} // namespace placement
