// SPDX-License-Identifier: MIT
#pragma once

#include "ui/commands/action_table.h"

#include <QIcon>

// The desktop icon theme's icon of that name when the desktop has an icon
// theme of its own, else (or when the theme lacks it) the toolbar's own
// picture, drawn at whatever size and scale the toolbar asks for, in the
// colours of the application's palette.
QIcon toolbarIcon(const char* themeName, ToolbarPicture picture);
