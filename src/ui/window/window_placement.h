// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;
class SetupFile;

// The main window's position and size, kept in twips in the settings file
// under "MainLeft", "MainTop", "MainWidth" and "MainHeight".
namespace placement
{
// The stored rectangle in pixels as it was stored; a missing, unreadable or
// absurd value takes its default (left and top 0, the size of `fallback`).
QRect stored(const SetupFile& setup, const QSize& fallback);

// Places the rectangle on the available area (taskbars excluded) it overlaps
// most, or on the nearest one when it overlaps none: it is shrunk to fit and
// moved inside. With no area at all it stays as it is.
QRect fitOnScreens(const QRect& wanted, const QList<QRect>& availableAreas);

// The rectangle a start opens the window in: the stored one fitted on the
// screens, or the primary screen's available area on the first run.
QRect restore(const SetupFile& setup);
// Whether nothing of the placement is stored yet.
bool isFirstRun(const SetupFile& setup);
// Sizes and moves the window so that its frame, not only its inner area,
// fills `area`. Does nothing and gives false while the desktop has not told
// the frame's size (or draws none).
bool fitFrameTo(QWidget& window, const QRect& area);
// Stores the rectangle unless the window is minimised.
void store(SetupFile& setup, const QWidget& window);

// Earlier versions kept the placement in a settings store of its own, under
// the program title: moves those values into the settings file once.
void moveFromOldStore(SetupFile& setup, const QString& programTitle);
} // namespace placement
