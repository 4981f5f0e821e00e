// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

// Colours of cells that hold nothing editable: the cells of a broadcast
// channel that has no transmit settings, and the name and bank cells of the
// VFO, Home and P channels.
namespace shading {
inline QColor inactiveBackground(const QPalette& palette)
{
    return palette.color(QPalette::Window).darker(112);
}
inline QColor greyText(const QPalette& palette)
{
    return palette.color(QPalette::Dark);
}
} // namespace shading
