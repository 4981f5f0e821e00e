// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

// A dark desktop theme: light text on dark windows, lists and buttons.
inline QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(49, 54, 59));
    palette.setColor(QPalette::Base, QColor(27, 30, 32));
    palette.setColor(QPalette::Button, QColor(49, 54, 59));
    palette.setColor(QPalette::Text, QColor(252, 252, 252));
    palette.setColor(QPalette::WindowText, QColor(252, 252, 252));
    palette.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    palette.setColor(QPalette::Dark, QColor(20, 22, 24));
    return palette;
}
