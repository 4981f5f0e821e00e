// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogs/shortcuts_dialog.h"

#include <array>

class ActionSet;
class LanguageTexts;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

// The menus of the menu bar, for the code that fills one further.
enum class MenuId { File, RecentFiles, Edit, ChannelViews, Settings, Radio, View, Help, Count };
inline constexpr int kMenuCount = static_cast<int>(MenuId::Count);

struct MenuBarMenus {
    std::array<QMenu*, kMenuCount> menus {};
    QMenu* get(MenuId id) const { return menus[static_cast<std::size_t>(id)]; }
};

// Where the actions stand (action_layout.cpp): these build the menu bar,
// the grid's context menu and the toolbar from it.
MenuBarMenus fillMenuBar(QMenuBar& bar, const ActionSet& actions);
// The row commands of the Edit menu, for the grid's context menu.
QMenu* makeGridMenu(const ActionSet& actions, QWidget* parent);
void fillToolBar(QToolBar& bar, ActionSet& actions);

// Every menu command that has keys, in menu order, with the keys and text
// its action has now.
QList<ShortcutRow> menuShortcuts(const ActionSet& actions, const LanguageTexts& texts);
