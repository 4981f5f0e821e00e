// SPDX-License-Identifier: MIT
#pragma once

#include "ui/commands/action_table.h"

#include <QObject>
#include <QString>

#include <array>

class QAction;
class QWidget;

// The main window's actions, made from the action table and handed out by
// id. The menus and the grid's context menu show these same actions, and
// each toolbar button runs one of them, so a command's text, keys and
// availability are set once, on its action.
class ActionSet final : public QObject
{
public:
    explicit ActionSet(QObject* parent);

    QAction* get(ActionId id) const { return actions_[static_cast<std::size_t>(id)]; }
    // Gives the grid the actions whose keys work only while it has the focus.
    void addGridKeysTo(QWidget& grid) const;
    // A toolbar button for the action (which must have one in the table),
    // showing `icon`: it runs the action and is enabled when the action is.
    QAction* makeToolButton(ActionId id, const QIcon& icon, QObject* parent);
    // Once their texts are loaded: the tool buttons' tips name the command
    // without the dots of a menu item that opens a dialog, followed by its
    // key ("Save (Ctrl+S)"); assistive tools read the name alone.
    void finishToolTips();
    // Enables the actions that can act in the view and disables the others,
    // whose menu items and tool buttons then tell `reason`.
    void followChannelView(bool memoryChannels, const QString& reason);

private:
    std::array<QAction*, kActionCount> actions_ {};
    std::array<QAction*, kActionCount> buttons_ {};
    // What each tool button tells while its action can act.
    std::array<QString, kActionCount> buttonTips_ {};
};
