// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

#include <functional>

class QWidget;

// The fixed colours of the channel grid, each with a counterpart for a dark
// desktop palette that keeps its meaning and stays readable on the grid.
enum class GridColour {
    HeaderText, // column captions: dark blue
    LabelText, // channel labels of the row headers: blue
    InactiveBackground, // cells that hold nothing editable (broadcast grey)
    InactiveText,
};

// True when the palette draws light text on dark ground.
bool isDarkPalette(const QPalette& palette);
QColor gridColour(GridColour role, const QPalette& palette);

// Runs `apply` whenever the widget's palette has changed (the desktop switched
// between light and dark), once the widget has its new palette.
void followPaletteChanges(QWidget* widget, std::function<void()> apply);
