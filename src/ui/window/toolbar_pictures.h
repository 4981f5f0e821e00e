// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The toolbar's own pictures, drawn at whatever size and scale the toolbar
// asks for, in the colours of the application's palette.
enum class ToolbarPicture {
    NewFile,
    OpenFile,
    SaveFile,
    Undo,
    Redo,
    MoveUp,
    MoveDown,
    Sort,
    Read,
    Port,
    Write,
    About,
};

// The desktop icon theme's icon of that name when the desktop has an icon
// theme of its own, else (or when the theme lacks it) the drawn picture.
QIcon toolbarIcon(const char* themeName, ToolbarPicture picture);
