// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>

class QSettings;
class QWidget;

// The main window's position and size, kept in the user's settings in twips
// under the program title, section "Settings".
namespace placement {
// Where the settings live: the program title without its mnemonic markers.
QString applicationName(const QString& programTitle);

// The stored rectangle in pixels; a missing or unreadable value takes its
// default (left 0, top 0, the screen's width and height).
QRect load(QSettings& settings, const QSize& screenSize);
// Stores the rectangle unless the window is minimised.
void store(QSettings& settings, const QWidget& window);
} // namespace placement
