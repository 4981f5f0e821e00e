// SPDX-License-Identifier: MIT
#pragma once

#include "ui/grid_colours.h"

// Colours of cells that hold nothing editable: the cells of a broadcast
// channel that has no transmit settings, and the name and bank cells of the
// VFO, Home and P channels.
namespace shading {
inline QColor inactiveBackground(const QPalette& palette)
{
    return gridColour(GridColour::InactiveBackground, palette);
}
inline QColor greyText(const QPalette& palette)
{
    return gridColour(GridColour::InactiveText, palette);
}
} // namespace shading
